#pragma once

#include "blocks/wiring.h"
#include "data/global.h"
#include "engine/ui/image.h"

namespace oona {

class ContactColiderChecker;
class PlayAction;

// Figures whose face shows what they make of something that is held near them.

/// A baby that cries at a contact, and whose mother comes once it has cried long enough in one go.
class BabyRaiderSetter final : public Component {
 public:
  static void Describe(Type<BabyRaiderSetter>& type);

 private:
  void OnStart() override { StartRoutine(Watch()); }
  Routine Watch();
  void CallbackContactCheck(bool isContact);

  Ref<ContactColiderChecker> coliderChecker;
  Sprite normalBaby;
  Sprite cryBaby;
  float checkTimeGap = 0;
  float cryTimeLimit = 0;
  Ref<PlayAction> babyAndMom;
  Ref<SceneObject> babyArea;
  float cryTime = 0;
};

/// A cat that likes one of "Candle1" to "Candle4", and shows which after a good sniff.
class CandleCatRaiderSetter final : public Component {
 public:
  static void Describe(Type<CandleCatRaiderSetter>& type);

 private:
  void OnStart() override;
  Routine Watch();
  std::string NearCandle() const;
  void Sniff();
  /// The candle with that number has been lit.
  void SetCandleOn(const std::string& msg);
  void CallbackContactCheckName(const std::string& msg) { DebugLog("-----CallbackContactCheckName msg = {}", msg); }

  std::vector<Ref<ContactColiderChecker>> coliderCheckers;
  Ref<SceneObject> hateCatAni;
  Ref<SceneObject> goodCatAni;
  Sprite normalCat;
  Sprite hateCat;
  Sprite goodCat;
  float checkTimeGap = 0;
  float actTimeLimit = 0;
  float actTime = 0;
  std::string contactName;
  std::string correctCandle = "Candle1";
};

}  // namespace oona
