/*
 * Watches content and save for failures and tells the player. Watch runs on each late update of
 * the hub: damaged content leads to GiveUp, and the run is aborted once that notice's routine is
 * over, while new save failures only raise a toast. No toast appears before WatchSave has set the
 * first count.
 */
#include "app/fault_notices.h"

#include "app/services/ads_notice_pop_setter.h"
#include "app/ui/notice_pop.h"
#include "app/ui/toast_pop_setter.h"
#include "app/utility.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"

namespace oona {
namespace {

constexpr float kToastSeconds = 6;
/// Between the counters and an open popup.
constexpr float kToastY = 960;

int SaveFailures() { return BoxManager::Instance().Database().FailureCount(); }

bool HaveTextsFailed() { return DBManager::Existing() && DBManager::Existing()->Database().FailureCount() > 0; }

}  // namespace

Routine FaultNotices::Tell(std::string text_id) {
  SceneObject* prefab = Utility::GetPrefabs_Public("AdsNoticePop");
  // Without the prefab or readable texts the routine ends at once, so GiveUp then ends the run
  // with no notice.
  if (!prefab || !DBManager::Existing() || HaveTextsFailed()) co_return;

  const Ref<NoticePop> notice = OpenPopup<AdsNoticePopSetter>(prefab, nullptr, text_id).Object().Require<NoticePop>();
  notice->Object().KeepAcrossScenes();
  while (notice && notice->IsOpend()) co_await NextFrame();
}

void FaultNotices::GiveUp(std::string text_id) {
  // The first reason wins: Watch calls this again each step while the damage lasts, and the handle
  // keeps a second notice from opening.
  if (!coGiveUp) coGiveUp = hub.StartRoutine(Tell(std::move(text_id)));
}

void FaultNotices::CarryOn(std::string text_id) {
  // Otherwise the next Watch would take the same damage as a reason to give up.
  Resources::Get().ForgetDamage();
  hub.StartRoutine(Tell(std::move(text_id)));
}

void FaultNotices::WatchSave() {
  if (!toldSaveFailures) toldSaveFailures = SaveFailures();
}

void FaultNotices::Watch() {
  // Also when the notice itself has failed.
  if (coGiveUp && !coGiveUp.IsRunning()) return Engine::Get().Abort();
  if (Resources::Get().IsDamaged() || HaveTextsFailed()) return GiveUp("ContentDamaged");
  // The exchange returns the old count and stores the new one. With 2 told and 3 counted, 2
  // differs from 3 and a toast appears; the next step compares 3 with 3. Several failures within
  // one step share a toast.
  if (toldSaveFailures && std::exchange(*toldSaveFailures, SaveFailures()) != SaveFailures()) ShowNotSaved();
}

// Not a popup: the game stays playable, and every step of it may fail anew.
void FaultNotices::ShowNotSaved() {
  if (toast) toast->Object().Destroy();
  toast = CreatePopup(Utility::GetPrefabs_Public("ToastPop"), nullptr).Require<ToastPopSetter>();
  toast->Object().KeepAcrossScenes();
  toast->Object().SetAnchoredY(kToastY);
  toast->Init(UIText("NotSaved"), kToastSeconds);
}

}  // namespace oona
