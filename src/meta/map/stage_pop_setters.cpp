/*
 * Supplies the parts of two popups that are their own: the terms, the save write and the balance
 * display for the offer on a blocked stage, and the two texts of the coming-soon notice.
 */
#include "meta/map/stage_pop_setters.h"

#include "data/box_manager.h"
#include "data/content_text.h"
#include "data/global.h"
#include "engine/ui/text.h"
#include "meta/map/main_scene_manager.h"

namespace oona {

OfferPopup::Terms BlockedStagePopSetter::GetTerms() const {
  return {.textKey = "BlockedStage",
          .price = Global::OPEN_STAGE_CATFOOD,
          .rewardedPosition = "UnLockStage",
          .hasRewardSound = false};
}

// Must be stored before CompleteBlockedAds runs, since that rereads the row to redraw the node.
void BlockedStagePopSetter::Store(int stage_id) { BoxManager::Instance().SetStages_AdsComplete(stage_id); }

void BlockedStagePopSetter::ShowBalance(int catfood) { MainSceneManager::Live().RefreshCatFood(catfood); }

void ComingSoonPopSetter::Describe(Type<ComingSoonPopSetter>& type) {
  type.Field("title", &ComingSoonPopSetter::title).Required();
  type.Field("comment", &ComingSoonPopSetter::comment).Required();
}

void ComingSoonPopSetter::Init() const {
  title->text = UIText("ComingSoon");
  comment->text = UIText("ComingSoon2");
}

}  // namespace oona
