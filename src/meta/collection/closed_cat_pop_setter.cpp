/*
 * Shows a cat that has not been found yet, with one row for each condition of meeting it. Init
 * draws the cat, adds a row for winning a game that depends on the cat's type, and then walks
 * kConditions for the rest. The needed amounts and the player's progress are both NewCats records,
 * so one member pointer reads the two sides of each comparison.
 */
#include "meta/collection/closed_cat_pop_setter.h"

#include "app/utility.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "data/db_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/collection/album_parts.h"

namespace oona {
namespace {

using Icon = ClosedCatPopSetter::Icon;

// Ties a field of NewCats to the icon and the text that present it.
struct Condition {
  int NewCats::*requirement;
  Icon icon;
  std::string_view textKey;
};

// The rows appear in this order. A further requirement needs just an entry here, provided that the
// progress record fills the same field.
constexpr Condition kConditions[] = {
    {&NewCats::Rescued, Icon::Puzzle, "GetCatRescued"},      {&NewCats::MoreIQ, Icon::IQ, "GetCatMoreIQ"},
    {&NewCats::Failed, Icon::Puzzle, "GetCatFailed"},        {&NewCats::Challenges, Icon::Puzzle, "GetCatChallenges"},
    {&NewCats::ClearLv, Icon::Puzzle, "GetCatClearLv"},      {&NewCats::DearExps, Icon::Affection, "GetCatDearExps"},
    {&NewCats::Spends, Icon::Coin, "GetCatSpends"},          {&NewCats::MiniPlays, Icon::BonusGame, "GetCatMiniPlays"},
    {&NewCats::MiniWins, Icon::BonusGame, "GetCatMiniWins"},
};

}  // namespace

void ClosedCatPopSetter::Describe(Type<ClosedCatPopSetter>& type) {
  type.Extends<AlbumPopup>();
  type.Field("popupParent", &ClosedCatPopSetter::popupParent).Required();
  type.Field("prefItem", &ClosedCatPopSetter::prefItem).Required();
  type.Field("boardImgs", &ClosedCatPopSetter::boardImgs).Required();
  type.Field("gradeImgs", &ClosedCatPopSetter::gradeImgs).Required();
  type.Field("iconImgs", &ClosedCatPopSetter::iconImgs).Required();
  type.Field("board", &ClosedCatPopSetter::board).Required();
  type.Field("cat", &ClosedCatPopSetter::cat).Required();
  type.Field("grade", &ClosedCatPopSetter::grade).Required();
  type.Field("howTo", &ClosedCatPopSetter::howTo).Required();
}

void ClosedCatPopSetter::Init(const NewCats& data) const {
  ShowRarity(*board, boardImgs, data.Rare);
  ShowRarity(*grade, gradeImgs, data.Rare);
  if (const auto pictures = DBManager::Instance().GetCatInfoData(data.CatID)) ShowThumb(*cat, *pictures);
  comment->text = UIText("NotExistCat");
  howTo->text = UIText("HowToRescue");

  Utility::ClearActiveChilds(*popupParent);
  // The type picks the icon and the text. This first row is lit without a look at the progress.
  if (data.CatType == "Fixed") {
    CreateClosedCatPopItem(data, Icon::Puzzle, UIText("GetCatGameWin"), true);
  } else {
    CreateClosedCatPopItem(data, Icon::BonusGame, UIText("GetCatRPSWin"), true);
  }
  const NewCats progress = BoxManager::Instance().GetUnlockProgress();
  for (const auto& [requirement, icon, textKey] : kConditions) {
    // A requirement of 0 adds no row. If 10 are needed and the progress is 7, the row names 10 and
    // is dimmed; from 10 on it is lit.
    const int needed = data.*requirement;
    if (needed > 0) CreateClosedCatPopItem(data, icon, UIText(textKey, needed), progress.*requirement >= needed);
  }
}

// The enumerator's value is the index into iconImgs: Coin is 4, so five sprites are needed. With
// fewer, at() throws for the icons beyond the end.
void ClosedCatPopSetter::CreateClosedCatPopItem(const NewCats& data, Icon icon, std::string text, bool isOn) const {
  AddItem<ClosedCatPopItemSetter>(*prefItem, popupParent, data.ThemeID)
      .Init(iconImgs.at(static_cast<size_t>(icon)), std::move(text), isOn);
}

void ClosedCatPopItemSetter::Describe(Type<ClosedCatPopItemSetter>& type) {
  type.Field("icon", &ClosedCatPopItemSetter::icon).Required();
  type.Field("comment", &ClosedCatPopItemSetter::comment).Required();
}

void ClosedCatPopItemSetter::Init(Sprite icon_sprite, std::string comment_str, bool isOn) const {
  icon->sprite = icon_sprite;
  comment->text = std::move(comment_str);
  SetLit(*icon, isOn);
  SetLit(*comment, isOn);
}

}  // namespace oona
