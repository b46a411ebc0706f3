/*
 * Runs the popup that offers a stage's gift. Init ties it to a map node and looks up the link for
 * the gift's key; accepting opens that link and pays Catfood shortly after, while rejecting clears
 * the gift unpaid. The two buttons share isAnswered, so the first tap decides, and isOffering
 * tells others whether the node's gift is still open. Init has to run before either button is
 * used.
 */
#include "meta/map/gift_event_pop_setter.h"

#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "app/ui/notice_pop.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "data/global.h"
#include "engine/core/text_util.h"
#include "engine/device/devices.h"
#include "engine/ui/text.h"
#include "meta/map/main_scene_manager.h"
#include "meta/map/map_stage_setter.h"

namespace oona {
namespace {

/// A gift's key is also the key of the interface text that invites to its link.
constexpr std::pair<std::string_view, const std::string*> kGiftLinks[]{
    {"Insta_Oona", &Global::INSTA_OONA_URL},
    {"Brisklane", &Global::BRISKLANE_URL},
    {"Ka_OonaEmo", &Global::KAKAO_OONA_EMOTICON_URL},
    {"Tov_Store", &Global::TOV_STORE_URL},
    {"Quillet_Store", &Global::LINK_QUILLET_URL},
    {"Insta_Rufflin", &Global::LINK_INSTA_RUFFLIN_URL},
    {"Insta_Tovaroplay", &Global::LINK_INSTA_TOVAROGAMES_URL},
};

// The match is exact, which is why Init trims the key. Null means that there is nothing to offer.
const std::string* LinkOf(std::string_view gift) {
  for (const auto& [key, link] : kGiftLinks) {
    if (key == gift) return link;
  }
  return nullptr;
}

}  // namespace

void GiftEventPopSetter::Describe(Type<GiftEventPopSetter>& type) {
  type.Field("comment", &GiftEventPopSetter::comment).Required();
  type.Field("accept", &GiftEventPopSetter::accept).Required();
  type.Field("reject", &GiftEventPopSetter::reject).Required();
  type.Method("ClickedAccept", &GiftEventPopSetter::ClickedAccept);
  type.Method("ClickedReject", &GiftEventPopSetter::ClickedReject);
}

void GiftEventPopSetter::Init(const SceneObject& stage_obj) {
  PlaySfx(SoundCode::SFX_4);
  targetStage = stage_obj.Require<MapStageSetter>();
  if (const auto& data = targetStage->GetStageData()) {
    stageID = data->StageID;
    giftKey = Trim(data->Gift);
  }
  // Without stage data the key stays empty and ends here too. isOffering is still false, so Offers
  // denies the node.
  if (!LinkOf(giftKey)) return Object().Require<NoticePop>().ClosePopup();
  comment->text = UIText(giftKey);
  accept->text = UIText("Accept");
  reject->text = UIText("Reject");
  isOffering = true;
}

bool GiftEventPopSetter::Offers(const SceneObject& stage_obj) const {
  // Compares the object itself, not the stage number.
  return isOffering && targetStage && &targetStage->Object() == &stage_obj;
}

void GiftEventPopSetter::ClickedAccept() {
  if (std::exchange(isAnswered, true)) return;
  PlaySfx(SoundCode::SFX_2);
  // The grant runs on its own after a delay, and does not depend on whether the link opens.
  StartRoutine(GrantLater());
  if (const std::string* link = LinkOf(giftKey)) Device().system.OpenLink(*link);
}

Routine GiftEventPopSetter::GrantLater() {
  co_await Seconds(0.5F);
  PlaySfx(SoundCode::SFX_5);

  // From here on Offers says no, whichever way the grant ends.
  isOffering = false;
  auto& box = BoxManager::Instance();
  SaveTransaction transaction;
  // Paid only while the save still holds it: once taken it is not paid again.
  const auto row = box.GetStages(stageID);
  // The gift is already gone from the save, so the node is only brought up to date and nothing is
  // paid.
  if (!row || IsNone(row->Gift)) {
    RemoveFromNode();
    co_return Finish();
  }
  // The payment and the clearing of the gift share one transaction, so that neither is meant to be
  // saved without the other.
  const int catfood = box.AddHavings(HaveID::Catfood, Global::GIFT_CATFOOD);
  box.SetStages_Gift(stageID);
  // Counter, node and answer are touched only after a successful commit, so the map does not show
  // Catfood that was not saved.
  if (!transaction.Commit()) co_return Finish();

  MainSceneManager::Live().RefreshCatFood(catfood);
  RemoveFromNode();
  AnswerAndFinish(giftKey);
  FirebaseManager::Instance().AddCatfood(FormatText("Gift_{0}", Global::GIFT_CATFOOD));
}

void GiftEventPopSetter::ClickedReject() {
  if (std::exchange(isAnswered, true)) return;
  isOffering = false;
  // Clears the gift in the save without adding Catfood, so it is not offered again.
  BoxManager::Instance().SetStages_Gift(stageID);
  RemoveFromNode();
  Object().Require<NoticePop>().OnCancel();
}

void GiftEventPopSetter::RemoveFromNode() const {
  // The gift is taken off first, so that the refresh draws the node without it.
  targetStage->RemoveGift();
  targetStage->RefreshUI(true);
}

}  // namespace oona
