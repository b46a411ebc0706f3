/*
 * Keeps a rewarded ad for each placement and reports its outcome to the requester. Init loads the
 * empty slots; ShowAds mutes the game and shows the ad, whose events come back through
 * HandleRewardedAdEvent. Closing leads through MessageSander to DelaySanedMessage, which answers
 * and then restores the sound. In each slot isInUse keeps ShowAds from replacing an ad that is
 * still busy, and earnResult tells the closing event whether the reward was earned.
 */
#include "app/services/ad_mob_manager.h"

#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "data/global.h"
#include "engine/device/devices.h"
#include "engine/resources/resources.h"

namespace oona {
namespace {

const Node& AdSetting(std::string_view key) {
  const Node& settings = Resources::Get().Config("ads");
  const Node* setting = settings.Find(key);
  if (setting) return *setting;
  Resources::Get().ReportDamage(fmt::format("config.yaml has no ad setting named {}", key));
  // The caller still gets a valid node to read, while the reported damage makes
  // FaultNotices::Watch give up.
  return settings;
}

/// Of whatever the player has not switched off.
void SetGameVolume(float volume) {
  // A channel that is switched off is left alone, or restoring the volume after an ad would make
  // it sound again.
  if (Global::bgmVal == 1) SoundManager::Instance().SetVolume(SoundManager::SoundType::BGM, volume);
  if (Global::sfxVal == 1) SoundManager::Instance().SetVolume(SoundManager::SoundType::SFX, volume);
}

}  // namespace

void AdMobManager::Init() {
  for (size_t i = 0; i < slots.size(); ++i) {
    // Init runs on every handshake, so a slot that already has an ad keeps it.
    if (!slots[i].targetAd) Reset(static_cast<AdPlacement>(i));
  }
  if (!std::exchange(isFirstInit, true)) Device().ads.SetMediationConsent(true);
}

void AdMobManager::ShowAds(AdPlacement placement, SceneObject* target, std::string_view callback) {
  Slot& slot = SlotOf(placement);
  slot.requester = {target, std::string(callback)};
  // With nobody to answer, no ad is shown.
  if (!slot.requester.IsSet()) return;

  if (!slot.targetAd || !slot.targetAd->IsLoaded()) {
    // An ad that failed, or was shown to a requester that is gone, would otherwise never be replaced.
    if (!slot.isInUse) Reset(placement);
    // The answer does not wait for a load; an ad that is still loading can only serve a later
    // request.
    return slot.requester.Send(AdMobResult::NotLoaded);
  }
  Global::isAdsOn = true;
  SetGameVolume(0);
  slot.isInUse = true;
  slot.targetAd->Show();
  FirebaseManager::Instance().AdsView(InfoOf(placement).viewPosition);
}

void AdMobManager::Reset(AdPlacement placement) {
  Slot& slot = SlotOf(placement);
  slot.targetAd = CreateRewardedAds(placement);
  // Loading counts as use too, so another ShowAds does not start a second load over this one.
  slot.isInUse = true;
}

std::shared_ptr<RewardedAd> AdMobManager::CreateRewardedAds(AdPlacement placement) {
  // In test mode all placements share one ad unit; otherwise each has its own key.
  AdRequest request{.adUnit = AdSetting(Global::isTestAdMob ? "adsID_Test" : InfoOf(placement).unitKey).Text()};
  if (Global::isTestAdMob) {
    for (const Node* device : AdSetting("testDevices").Items()) request.testDevices.push_back(device->Text());
  }
  // The event itself does not name its placement, so the handler captures it.
  return Device().ads.Load(request, [this, placement](AdEvent event) { HandleRewardedAdEvent(placement, event); });
}

void AdMobManager::HandleRewardedAdEvent(AdPlacement placement, AdEvent event) {
  switch (event) {
    case AdEvent::Loaded:
      return HandleRewardedAdLoaded(placement);
    case AdEvent::FailedToLoad:
      return HandleRewardedAdFailedToLoad(placement);
    case AdEvent::Opening:
      return HandleRewardedAdOpening(placement);
    case AdEvent::FailedToShow:
      return HandleRewardedAdFailedToShow(placement);
    case AdEvent::EarnedReward:
      return HandleUserEarnedReward(placement);
    case AdEvent::Closed:
      return HandleRewardedAdClosed(placement);
  }
}

void AdMobManager::HandleRewardedAdOpening(AdPlacement placement) {
  DebugLog("the ad of {} opens", InfoOf(placement).unitKey);
}

void AdMobManager::HandleRewardedAdClosed(AdPlacement placement) {
  // The reward is reported only on closing: an earned one gives Clear, and an ad closed early
  // gives Closed.
  const bool isEarned = SlotOf(placement).earnResult == AdMobResult::Clear;
  MessageSander(placement, isEarned ? AdMobResult::Clear : AdMobResult::Closed);
}

void AdMobManager::MessageSander(AdPlacement placement, AdMobResult curruntResult) {
  SlotOf(placement).isInUse = false;
  StartRoutine(DelaySanedMessage(placement, curruntResult));
}

Routine AdMobManager::DelaySanedMessage(AdPlacement placement, AdMobResult result) {
  // Lets the ad's own event return before the requester acts on the result.
  co_await EndOfFrame();
  Slot& slot = SlotOf(placement);
  // A popup that has been closed is switched off for a moment before it is destroyed.
  if (slot.requester.IsSet() && slot.requester.target->IsActiveInHierarchy()) slot.requester.Send(result);
  // Cleared after the answer, so the next ad in this slot starts unearned.
  slot.earnResult = AdMobResult::None;
  // Also reached when the requester is gone, so the game does not stay muted.
  Global::isAdsOn = false;
  SetGameVolume(1);
}

}  // namespace oona
