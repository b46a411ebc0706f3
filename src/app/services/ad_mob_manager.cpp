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
  if (!setting) settings.Fail(fmt::format("the ad settings lack {}", key));
  return *setting;
}

/// Of whatever the player has not switched off.
void SetGameVolume(float volume) {
  if (Global::bgmVal == 1) SoundManager::Instance().SetVolume(SoundManager::SoundType::BGM, volume);
  if (Global::sfxVal == 1) SoundManager::Instance().SetVolume(SoundManager::SoundType::SFX, volume);
}

}  // namespace

void AdMobManager::Init() {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i].targetAd) Reset(static_cast<AdPlacement>(i));
  }
  if (!std::exchange(isFirstInit, true)) Device().ads.SetMediationConsent(true);
}

void AdMobManager::ShowAds(AdPlacement placement, SceneObject* target, std::string_view callback) {
  Slot& slot = SlotOf(placement);
  slot.requester = {target, std::string(callback)};
  if (!slot.requester.IsSet()) return;

  if (!slot.targetAd || !slot.targetAd->IsLoaded()) {
    // An ad that failed, or was shown to a requester that is gone, would otherwise never be replaced.
    if (!slot.isInUse) Reset(placement);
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
  slot.isInUse = true;
}

std::shared_ptr<RewardedAd> AdMobManager::CreateRewardedAds(AdPlacement placement) {
  AdRequest request{.adUnit = AdSetting(Global::isTestAdMob ? "adsID_Test" : InfoOf(placement).unitKey).Text()};
  if (Global::isTestAdMob) {
    for (const Node* device : AdSetting("testDevices").Items()) request.testDevices.push_back(device->Text());
  }
  return Device().ads.Load(request, [this, placement](AdEvent event) { HandleRewardedAdEvent(placement, event); });
}

void AdMobManager::HandleRewardedAdEvent(AdPlacement placement, AdEvent event) {
  DebugLog("ad event {} of {}", static_cast<int>(event), InfoOf(placement).unitKey);
  Slot& slot = SlotOf(placement);
  switch (event) {
    case AdEvent::Loaded:
      slot.isInUse = false;
      break;
    case AdEvent::Opening:
      break;
    case AdEvent::EarnedReward:
      slot.isRewardEarned = true;
      break;
    case AdEvent::FailedToLoad:
      MessageSander(placement, AdMobResult::LoadFail);
      break;
    case AdEvent::FailedToShow:
      MessageSander(placement, AdMobResult::ShowFail);
      break;
    case AdEvent::Closed:
      MessageSander(placement, slot.isRewardEarned ? AdMobResult::Clear : AdMobResult::Closed);
      break;
  }
}

void AdMobManager::MessageSander(AdPlacement placement, AdMobResult result) {
  SlotOf(placement).isInUse = false;
  StartRoutine(DelaySanedMessage(placement, result));
}

Routine AdMobManager::DelaySanedMessage(AdPlacement placement, AdMobResult result) {
  co_await EndOfFrame();
  Slot& slot = SlotOf(placement);
  // A popup that has been closed is switched off for a moment before it is destroyed.
  if (slot.requester.IsSet() && slot.requester.target->IsActiveInHierarchy()) slot.requester.Send(result);
  slot.isRewardEarned = false;
  Global::isAdsOn = false;
  SetGameVolume(1);
}

}  // namespace oona
