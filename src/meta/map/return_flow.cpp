// MainSceneManager: back from a stage, the review prompt, the walk to the next stage and its gift.

#include "app/sound/sound_manager.h"
#include "app/utility.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "data/global.h"
#include "engine/device/devices.h"
#include "meta/map/gift_event_pop_setter.h"
#include "meta/map/gift_pop_setters.h"
#include "meta/map/main_scene_manager.h"
#include "meta/map/map_stage_setter.h"
#include "meta/map/oona_setter.h"
#include "meta/map/review_pop_setter.h"

namespace oona {
namespace {

/// A review popup's template and the keys of its texts.
struct ReviewPage {
  const char* prefab;
  const char* comment;
  const char* left;
  const char* right;
};

ReviewPage ReviewPageOf(std::string_view id) {
  if (id == "1") return {"ReviewPop1", "Review1", "Its_Fun", "TooBad"};
  if (id == "2") return {"ReviewPop2", "Review2", "ILikeIt", "DoLater"};
  return {"ReviewPop3", "Review3", "Review", "DoLater"};
}

/// The stage `behind` the first closed one. With every stage passed the save names stage 1 as that,
/// and the last won stage takes its place.
int StageAtFront(int behind) {
  auto& box = BoxManager::Instance();
  const int firstClosed = box.GetStages_FirstClosedStageID();
  return firstClosed == 1 ? box.GetStages_LastWinStageID() : firstClosed - behind;
}

/// Offers the gift that a stage still holds, unless Oona has just been sent there: her arrival offers it.
void OfferGiftLeftBehind(const MainSceneManager& map, const SceneObject& oona, SceneObject* node) {
  if (node && oona.Parent() != node && node->Require<MapStageSetter>().HasGift()) map.CreateGiftEventPop(*node);
}

}  // namespace

void MainSceneManager::StartedGame() {
  if (!std::exchange(Global::isReviewOn, false)) return NextOonaAction();
  CreateReviewPop("1", Global::currentStageID);
  Global::currentStageID = StageAtFront(1);
  SetOonaPosition(Global::currentStageID);
}

void MainSceneManager::NextOonaAction() {
  auto& box = BoxManager::Instance();
  const auto next = box.GetStages(box.GetStages_NextStageID(Global::currentStageID));
  // The flag is also set when the cleared stage was not Oona's own: one skipped earlier, or one entered
  // before she got there.
  const bool isWalkDue = IsPassed(Global::currentStageID) && !(next && next->Win != 0);
  const bool isMoveDue = std::exchange(Global::isNextMove, false);
  if (!isMoveDue || !isWalkDue) {
    Global::currentStageID = StageAtFront(0);
    SetOonaPosition(Global::currentStageID);
  } else if (!next) {
    Global::currentStageID = box.GetStages_LastWinStageID();
    oona->RefresfPos(FindNode(Global::currentStageID));
    oona->PlayNormal();
  } else if (next->Ads != 0) {
    Global::currentStageID = box.GetStages_FirstClosedStageID();
    oona->RefresfPos(FindNode(next->Parent));
    oona->PlayRollFeet();
  } else {
    MoveOona(Global::currentStageID, next->StageID);
  }
  // A stage entered while she was on her way, or as she got there, is passed before its gift was
  // answered, and she will not stand on it again.
  if (isMoveDue && IsPassed(Global::selectedStageID)) {
    OfferGiftLeftBehind(*this, oona->Object(), FindNode(Global::selectedStageID));
  }
}

void MainSceneManager::SetOonaPosition(int stage) const {
  const auto row = BoxManager::Instance().GetStages(stage);
  if (row && row->Ads != 0 && IsNone(row->Gift)) {
    oona->RefresfPos(FindNode(row->Parent));
    oona->PlayRollFeet();
  } else {
    oona->RefresfPos(FindNode(stage));
    oona->PlayNormal();
  }
}

void MainSceneManager::MoveOona(int cur_stage, int next_stage) const {
  oona->Move(FindNode(cur_stage), FindNode(next_stage));
  oona->PlayNormal();
}

void MainSceneManager::CreateReviewPop(const std::string& pop_id, int stage_id) const {
  const ReviewPage page = ReviewPageOf(pop_id);
  OpenPopup<ReviewPopSetter>(Utility::GetPrefabs_MainPopup(page.prefab), popupParent, pop_id, stage_id,
                             UIText(page.comment), UIText(page.left), UIText(page.right))
      .SetCallback(&Object(), "CallbackReviewPopLeftBtn", "CallbackReviewPopRightBtn");
}

void MainSceneManager::CallbackReviewPopLeftBtn(const std::string& msg) {
  if (msg == "1") return CreateReviewPop("2", Global::currentStageID);
  NextOonaAction();
  Device().system.OpenLink(msg == "2" ? Global::MARKET_URL : Global::REVIEW_URL);
}

void MainSceneManager::CallbackReviewPopRightBtn(const std::string& msg) {
  if (msg == "1") return CreateReviewPop("3", Global::currentStageID);
  NextOonaAction();
}

void MainSceneManager::CreateGiftEventPop(SceneObject& stage_obj) const {
  // Arriving again while its gift is still offered, as closing another gift's prize does, offers nothing new.
  for (const SceneObject* popup : popupParent->Children()) {
    const auto* event = popup->Get<GiftEventPopSetter>();
    if (event && event->Offers(stage_obj)) return;
  }
  // Shown before it is filled, so that it can close itself over a gift that it does not know.
  SceneObject& popup = CreatePopup(Utility::GetPrefabs_MainPopup("GiftEventPop"), popupParent);
  ShowPopup(popup);
  auto& event = popup.Require<GiftEventPopSetter>();
  event.Init(stage_obj);
  event.SetCallback(&Object(), "ClosedGiftEventPop");
}

void MainSceneManager::ClosedGiftEventPop(const std::string& msg) {
  if (IsNone(msg)) return;
  PlaySfx(SoundCode::SFX_29);
  CreateGiftPop("Catfood", Global::GIFT_CATFOOD);
}

void MainSceneManager::CreateGiftPop(const std::string& item_code, int count) const {
  OpenPopup<GiftPopSetter>(Utility::GetPrefabs_Public("GiftPop"), popupParent, item_code, count)
      .SetCallback(&Object(), "ClosedGiftPop");
}

}  // namespace oona
