/*
 * Draws the album's two kinds of group and the cat tiles inside them. Each Init fills its object
 * from a record or from the save; the theme header and the tile also keep a copy of their record
 * and a callback, through which a press sends an id to the target. A theme header starts with no
 * cats and is counted up from outside as its tiles are added, while a rarity page takes its count
 * and its height from the save in one go.
 */
#include "meta/collection/cat_box_items.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/core/text_util.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/collection/album_parts.h"

namespace oona {
namespace {

// The position of a name here is the index of its picture in iconImgs, so the two orders have to
// match.
constexpr std::array<std::string_view, 4> kBonusItems{"Catfood", "Coin", "Cat", "SPCat"};

constexpr int kTilesPerRow = 3;
// From the top of one row to the top of the next, so it includes the gap.
constexpr int kRowPitch = 430;
constexpr int kRowGap = 40;
/// What a rarity's page needs above and below its tiles.
constexpr int kPageMargins = 190;

/// The tints of a cat that is still to be found, and of its board.
constexpr Color kMissingCat{0.3F, 0.28F, 0.31F, 0.6F};
constexpr Color kMissingBoard{0.86F, 0.84F, 0.85F, 0.7F};

// Changes the height alone; the width stays as it was.
void SetHeight(SceneObject& object, int height) { object.SetSize({object.Size().x, height}); }

}  // namespace

void CatBoxPopItem_ThemeSetter::Describe(Type<CatBoxPopItem_ThemeSetter>& type) {
  using Self = CatBoxPopItem_ThemeSetter;
  type.Field("bonusBtnImgs", &Self::bonusBtnImgs).Required();
  type.Field("iconImgs", &Self::iconImgs).Required();
  type.Field("title", &Self::title).Required();
  type.Field("btnBonus", &Self::btnBonus).Required();
  type.Field("bonusIcon", &Self::bonusIcon).Required();
  type.Field("bonusCount", &Self::bonusCount).Required();
  type.Field("readyMark", &Self::readyMark).Required();
  type.Field("claimedMark", &Self::claimedMark).Required();
  type.Field("objRoot", &Self::objRoot).Required();
  type.Method("ClickedBonus", &Self::ClickedBonus);
}

void CatBoxPopItem_ThemeSetter::Init(const CatThemePriceData& row, SceneObject* target, std::string stringCallback) {
  data = row;
  callback = {target, std::move(stringCallback)};
  const auto* const item = std::ranges::find(kBonusItems, data.Item);
  // An item that is not in the list keeps the picture that the icon already has.
  if (item != kBonusItems.end()) bonusIcon->sprite = iconImgs.at(item - kBonusItems.begin());
  bonusCount->text = std::to_string(data.EA);
  // Draws the header with a count of 0; each CountUp then draws it again, so the button turns
  // ready as soon as the count reaches NeedCat.
  Refresh();
}

void CatBoxPopItem_ThemeSetter::CountUp() {
  ++itemCount;
  Refresh();
}

void CatBoxPopItem_ThemeSetter::ClickedBonus() {
  // Asks again at the press, because the button's look dates from the last Refresh.
  if (!callback.IsSet() || !IsReady()) return;
  PlaySfx(SoundCode::SFX_2);
  callback.Send(data.ThemeID);
  // Once the receiver has recorded the claim, IsReady is false, so this turns the button off and
  // shows the claimed mark. After a refused claim the button stays ready.
  Refresh();
}

bool CatBoxPopItem_ThemeSetter::IsClaimed() const {
  return BoxManager::Instance().GetUserPriced(data.ThemeID).has_value();
}

void CatBoxPopItem_ThemeSetter::Refresh() const {
  const bool isReady = IsReady();
  title->text = fmt::format("{}<size=40>\n({}/{})", data.Comment, itemCount, data.NeedCat);
  btnBonus->sprite = bonusBtnImgs.at(isReady ? 1 : 0);
  // The button takes presses only while the bonus can be claimed.
  btnBonus->raycastTarget = isReady;
  SetLit(*bonusIcon, isReady);
  SetLit(*bonusCount, isReady);
  readyMark->SetActive(isReady);
  claimedMark->SetActive(IsClaimed());
}

void CatBoxPopItem_RareSetter::Describe(Type<CatBoxPopItem_RareSetter>& type) {
  type.Field("gradeImgs", &CatBoxPopItem_RareSetter::gradeImgs).Required();
  type.Field("counter", &CatBoxPopItem_RareSetter::counter).Required();
  type.Field("gradeObj", &CatBoxPopItem_RareSetter::gradeObj).Required();
  type.Field("bg", &CatBoxPopItem_RareSetter::bg).Required();
  type.Field("objRoot", &CatBoxPopItem_RareSetter::objRoot).Required();
}

void CatBoxPopItem_RareSetter::Init(int rare) const {
  BoxManager& box = BoxManager::Instance();
  const int cats = static_cast<int>(box.GetNewCats_ListRare(rare).size());
  counter->text = fmt::format("({}/{})", box.GetNewCats_List_RareInHome(rare).size(), cats);
  ShowRarity(*gradeObj, gradeImgs, rare);

  // Rounds up to whole rows and drops the gap after the last one: 7 cats make (7 + 2) / 3 = 3
  // rows, 3 * 430 - 40 = 1250 high, and the page with its margins is 1440.
  const int listHeight = (cats + kTilesPerRow - 1) / kTilesPerRow * kRowPitch - kRowGap;
  SetHeight(Object(), listHeight + kPageMargins);
  SetHeight(*bg, listHeight + kPageMargins);
  SetHeight(*objRoot, listHeight);
}

void CatBoxPopObjSetter::Describe(Type<CatBoxPopObjSetter>& type) {
  type.Field("boardImgs", &CatBoxPopObjSetter::boardImgs).Required();
  type.Field("gradeImgs", &CatBoxPopObjSetter::gradeImgs).Required();
  type.Field("marbleImgs", &CatBoxPopObjSetter::marbleImgs).Required();
  type.Field("heartImgs", &CatBoxPopObjSetter::heartImgs).Required();
  type.Field("board", &CatBoxPopObjSetter::board).Required();
  type.Field("cat", &CatBoxPopObjSetter::cat).Required();
  type.Field("grade", &CatBoxPopObjSetter::grade).Required();
  type.Field("marbles", &CatBoxPopObjSetter::marbles).Required();
  type.Field("heart", &CatBoxPopObjSetter::heart).Required();
  type.Field("catLevel", &CatBoxPopObjSetter::catLevel).Required();
  type.Field("catName", &CatBoxPopObjSetter::catName).Required();
  type.Method("ClickedBtnObject", &CatBoxPopObjSetter::ClickedBtnObject);
}

void CatBoxPopObjSetter::Init(int idx, SceneObject* target, std::string stringCallback, const NewCats& row,
                              bool isOnGrade) {
  data = row;
  callback = {target, std::move(stringCallback)};
  ShowRarity(*board, boardImgs, data.Rare);
  ShowRarity(*grade, gradeImgs, data.Rare);
  // ShowRarity leaves the image alone for a rarity below 1, so the badge is hidden rather than
  // left with a picture that says nothing about this cat.
  grade->Object().SetActive(isOnGrade && data.Rare >= 1);
  board->color = grade->color = IsCollected() ? kWhite : kMissingBoard;
  heart->sprite = heartImgs.at(IsCollected() ? 1 : 0);
  catLevel->text = IsCollected() ? std::to_string(data.DearLv) : "";
  ShowMarbles(marbles, marbleImgs, data);
  // The picture and the name come later; all that needs only the save's record is drawn by now.
  StartRoutine(DelayLoad(idx));
}

Routine CatBoxPopObjSetter::DelayLoad(int idx) {
  // A millisecond for each place in the list: tile 200 waits 0.2 seconds.
  co_await Seconds(static_cast<float>(idx) * 0.001F);
  const auto info = DBManager::Instance().GetCatInfoData(data.CatID);
  // A cat without a content record keeps the picture and name of its prefab.
  if (!info) co_return;
  cat->sprite = ThumbOf(*info);
  cat->color = IsCollected() ? kWhite : kMissingCat;
  // A name of four characters puts the heart at -27 * 4 - 35 = -143. A cat that is not collected
  // has an empty name, which puts it at -35.
  catName->text = IsCollected() ? info->Name : "";
  // The name is centred, and the heart stands in front of it.
  heart->Object().SetAnchoredX(static_cast<float>(-27 * CountCharacters(catName->text) - 35));
}

void CatBoxPopObjSetter::ClickedBtnObject() {
  if (!callback.IsSet()) return;
  PlaySfx(SoundCode::SFX_2);
  callback.Send(data.CatID);
}

}  // namespace oona
