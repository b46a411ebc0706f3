/*
 * Fills the popup of one collected cat from its save row and the content tables, then adds a row
 * per action. Init must run first, because it stores the callback target, the save row and the
 * list of action rows that the later steps read. When a row reports a learned action,
 * CallbackClickedLearn rereads the save, updates the coin display, the marbles and each row, and
 * then answers the popup's own caller.
 */
#include "meta/collection/cat_info_pop_setter.h"

#include "app/sound/sound_manager.h"
#include "app/utility.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "data/db_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/collection/album_parts.h"
#include "meta/collection/cat_info_pop_item_setter.h"

namespace oona {
namespace {

/// The empty bar is as wide as its two round ends.
constexpr int kBarEnds = 74;
// Added to kBarEnds: the bar is 74 wide when empty, 314 at half of the limit and 554 when full.
constexpr int kBarTravel = 480;

}  // namespace

void CatInfoPopSetter::Describe(Type<CatInfoPopSetter>& type) {
  type.Extends<AlbumPopup>();
  type.Field("boardImgs", &CatInfoPopSetter::boardImgs).Required();
  type.Field("gradeImgs", &CatInfoPopSetter::gradeImgs).Required();
  type.Field("marbleImgs", &CatInfoPopSetter::marbleImgs).Required();
  type.Field("popupParent", &CatInfoPopSetter::popupParent).Required();
  type.Field("prefItem", &CatInfoPopSetter::prefItem).Required();
  type.Field("title", &CatInfoPopSetter::title).Required();
  type.Field("boardObj", &CatInfoPopSetter::boardObj).Required();
  type.Field("gradeObj", &CatInfoPopSetter::gradeObj).Required();
  type.Field("catObj", &CatInfoPopSetter::catObj).Required();
  type.Field("marbles", &CatInfoPopSetter::marbles).Required();
  type.Field("bar", &CatInfoPopSetter::bar).Required();
  type.Field("level", &CatInfoPopSetter::level).Required();
  type.Field("expCounter", &CatInfoPopSetter::expCounter).Required();
  type.Field("actionText", &CatInfoPopSetter::actionText).Required();
  type.Field("coin", &CatInfoPopSetter::coin).Required();
  // CreateIdleItem hands this method to the rows by name, so the two strings have to match.
  type.Method("CallbackClickedLearn", &CatInfoPopSetter::CallbackClickedLearn);
}

void CatInfoPopSetter::Init(SceneObject* target, std::string stringCallback, const NewCats& row) {
  PlaySfx(SoundCode::SFX_4);
  SetCallback(target, std::move(stringCallback));
  data = row;
  // Without an entry in the content tables the picture, name and comment stay as they are, and the
  // rest is still filled in.
  if (const auto info = DBManager::Instance().GetCatInfoData(data.CatID)) {
    ShowThumb(*catObj, *info);
    title->text = info->Name;
    comment->text = info->Comment;
  }
  ShowRarity(*boardObj, boardImgs, data.Rare);
  ShowRarity(*gradeObj, gradeImgs, data.Rare);
  RefreshMables();
  ShowAffection();

  const int coins = BoxManager::Instance().GetHavings(HaveID::Coin);
  actionText->text = UIText("Action");
  coin->text = std::to_string(coins);
  // Forgets the rows of an earlier Init, or CallbackClickedLearn would go on refreshing them.
  popItems.clear();
  Utility::ClearActiveChilds(*popupParent);
  // An action's slot is its position in this list, counted from 0.
  for (int idx = 0; const CatIdleData& action : DBManager::Instance().GetCatIdleDataList(data.CatID)) {
    CreateIdleItem(action, idx++, coins);
  }
}

// The multiplication comes before the integer division: 10 of 40 gives 10 * 480 / 40 = 120, so the
// bar is 194 wide. With 50 of 40 the counter reads 50/40 while the bar stops at full width. A
// limit of 0 leaves the bar empty instead of dividing by zero.
void CatInfoPopSetter::ShowAffection() const {
  const int limit = DBManager::Instance().GetCatDearLimit(data.CatType, data.DearLv);
  level->text = std::to_string(data.DearLv);
  expCounter->text = fmt::format("{}/{}", data.DearExp, limit);
  // A stroke gains one level at most, so what it leaves over may exceed the next limit.
  const int travelled = limit > 0 ? std::min(data.DearExp, limit) * kBarTravel / limit : 0;
  bar->SetSize({kBarEnds + travelled, bar->Size().y});
}

void CatInfoPopSetter::RefreshMables() const { ShowMarbles(marbles, marbleImgs, data); }

void CatInfoPopSetter::CreateIdleItem(const CatIdleData& action, int idx, int coins) {
  auto& item = AddItem<CatInfoPopItemSetter>(*prefItem, popupParent, fmt::format("{}{}", data.CatID, action.IdleID));
  item.Init(idx, &Object(), "CallbackClickedLearn", data, action, coins);
  popItems.emplace_back(item);
}

void CatInfoPopSetter::CallbackClickedLearn() {
  const int coins = BoxManager::Instance().GetHavings(HaveID::Coin);
  coin->text = std::to_string(coins);
  // The copy taken in Init is out of date by now and has to be replaced before the marbles are
  // drawn from it. The cat must still have a row in the save.
  data = BoxManager::Instance().GetNewCats(data.CatID).value();
  RefreshMables();
  for (const auto& item : popItems) item->RefreshUI(coins);
  Answer();
}

}  // namespace oona
