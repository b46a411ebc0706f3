#pragma once

#include "blocks/wiring.h"

namespace oona {

/// One step of an `ObjectTimer`'s row.
class ObjectTimerItem final : public Component {
 public:
  static void Describe(Type<ObjectTimerItem>& type);

  void SetActive(bool isBool);
  /// The timer moves past this item when that many seconds are left.
  float Time() const { return time; }

 private:
  /// Its first switch is its last.
  bool isEndedSleep = false;
  float time = 0;
  /// Fired when it is switched on.
  std::string keyID;
  bool isEnded = false;
};

/// A countdown that shows a row of objects one after the other. It does not mind the stage's pause.
class ObjectTimer final : public Component {
 public:
  static void Describe(Type<ObjectTimer>& type);

 private:
  void Validate(const Validator& check) const override;
  void OnEnable() override;
  Routine CountDown();
  void MoveOn();

  float startTime = 0;
  float gapTime = 0;
  std::vector<Ref<ObjectTimerItem>> timeLines;
  bool isTimerResult = false;
  /// Enabling it again starts the countdown anew, from the item it has reached.
  bool isAwakeRefresh = false;

  RoutineHandle coObjTimer;
  /// The row is walked from its last item to its first.
  bool isDesc = false;
  int curruntIdx = 0;
};

}  // namespace oona
