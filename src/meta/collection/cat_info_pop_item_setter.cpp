/*
 * Shows one action of a cat and sells it for coins. Init copies the cat's and the action's records
 * and draws the row, and DelayLoad adds the moving thumbnail a little later. RefreshUI takes the
 * current coins and picks the button to show; a press on it either buys the action in a
 * transaction and reports its id, or opens the notice that says what is lacking. The flag
 * isExistIdle is the row's own record of whether the action is learned.
 */
#include "meta/collection/cat_info_pop_item_setter.h"

#include "app/sound/sound_manager.h"
#include "app/utility.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/collection/album_notices.h"
#include "meta/collection/album_parts.h"
#include "meta/home/home_cat_setter.h"

namespace oona {

void CatInfoPopItemSetter::Describe(Type<CatInfoPopItemSetter>& type) {
  using Self = CatInfoPopItemSetter;
  type.Field("prefDearLvLow", &Self::prefDearLvLow).Required();
  type.Field("prefLowCoin", &Self::prefLowCoin).Required();
  type.Field("marbleImgs", &Self::marbleImgs).Required();
  type.Field("cat", &Self::cat).Required();
  type.Field("marble", &Self::marble).Required();
  type.Field("actName", &Self::actName).Required();
  type.Field("condition", &Self::condition).Required();
  type.Field("btnLearned", &Self::btnLearned).Required();
  type.Field("btnLearnBlock", &Self::btnLearnBlock).Required();
  type.Field("btnLearn", &Self::btnLearn).Required();
  type.Field("learnedText", &Self::learnedText).Required();
  type.Field("learnBlockText", &Self::learnBlockText).Required();
  type.Field("learnText", &Self::learnText).Required();
  type.Field("learnBlockCost", &Self::learnBlockCost).Required();
  type.Field("learnCost", &Self::learnCost).Required();
  type.Field("onLearned", &Self::onLearned);
  type.Method("ClickedBtnLearn", &Self::ClickedBtnLearn);
  type.Method("ClickedBtnLearnBlocked", &Self::ClickedBtnLearnBlocked);
}

void CatInfoPopItemSetter::Init(int idx, SceneObject* target, std::string stringCallback, const NewCats& cat_data,
                                const CatIdleData& action, int coin) {
  itemIdx = idx;
  callback = {target, std::move(stringCallback)};
  data = action;
  catData = cat_data;
  // A colour of 0 marks an empty slot. The range is tested first, so ColorOf is not asked about a
  // slot that does not exist.
  isExistIdle = idx < NewCats::kIdleSlots && catData.ColorOf(idx) != 0;

  actName->text = data.IdleName;
  condition->text = UIText("NeedLevel", data.DearLv);
  marble->sprite = marbleImgs.at(data.Color);
  learnedText->text = UIText("Learned");
  learnBlockText->text = learnText->text = UIText("Learn");
  learnBlockCost->text = learnCost->text = fmt::format("<sprite=0>-{}", data.Cost);
  RefreshUI(coin);
  StartRoutine(DelayLoad());
}

Routine CatInfoPopItemSetter::DelayLoad() {
  // Spreads the thumbnails out by a millisecond for each row, so row 5 waits 0.005 seconds.
  co_await Seconds(static_cast<float>(itemIdx) * 0.001F);
  const Ref<SceneObject> homeCat = Utility::GetPrefabs("Home/" + data.CatID);
  auto& thumb = AddItem<HomeCatSetter>(*homeCat, cat, data.CatID);
  thumb.InitThumb(data);
  thumbObj = thumb.Object();
  // Reads the flag now and not at Init, so an action learned during the wait counts.
  thumbObj->Require<Image>().raycastTarget = isExistIdle;
}

void CatInfoPopItemSetter::RefreshUI(int coin) const {
  const bool canLearn = CanLearn(coin);
  // CanLearn is false for a learned action, so exactly one of the three buttons is shown: learned,
  // learn or blocked.
  const bool isWithinReach = isExistIdle || canLearn;
  btnLearned->SetActive(isExistIdle);
  btnLearn->SetActive(canLearn);
  btnLearnBlock->SetActive(!isWithinReach);
  SetLit(*marble, isWithinReach);
  SetLit(*actName, isWithinReach);
  SetLit(*condition, isWithinReach);
  // The thumbnail is not there until DelayLoad has run, and Init refreshes before that.
  if (thumbObj) thumbObj->Require<Image>().raycastTarget = isExistIdle;
}

bool CatInfoPopItemSetter::CanLearn(int coin) const {
  // The save has no place for an action beyond the last slot, so none is sold.
  return !isExistIdle && itemIdx < NewCats::kIdleSlots && catData.DearLv >= data.DearLv && coin >= data.Cost;
}

void CatInfoPopItemSetter::ClickedBtnLearn() {
  BoxManager& box = BoxManager::Instance();
  // Reads the coins afresh, since the button was drawn with the amount of the last RefreshUI and
  // other rows spend from the same purse.
  if (!callback.IsSet() || !CanLearn(box.GetHavings(HaveID::Coin))) return;
  PlaySfx(SoundCode::SFX_2);

  // The action, its price and the count of coins spent are committed together, so a refused save
  // neither teaches nor charges.
  SaveTransaction lesson;
  box.SetNewCats_Idle(data.CatID, itemIdx, data.Color);
  box.AddHavings(HaveID::Coin, -data.Cost);
  box.AddUserAction(UserActionID::Spends, data.Cost);
  if (!lesson.Commit()) return PlaySfx(SoundCode::SFX_9);

  // Set by hand, because catData is a copy from Init and does not see the new slot. It comes
  // before the callback, so a receiver that refreshes this row finds the action learned and cannot
  // sell it twice.
  isExistIdle = true;
  callback.Send(data.IdleID);
  onLearned.Raise();
}

void CatInfoPopItemSetter::ClickedBtnLearnBlocked() {
  PlaySfx(SoundCode::SFX_2);
  // Coins are looked at first: with 50 coins, a cost of 100 and too low a level, the player reads
  // about the coins.
  if (BoxManager::Instance().GetHavings(HaveID::Coin) < data.Cost) {
    OpenNotice<LowCoinNoticePopSetter>(prefLowCoin, "LowCoin");
  } else {
    OpenNotice<DearLvLowPopSetter>(prefDearLvLow);
  }
}

}  // namespace oona
