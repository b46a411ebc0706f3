#pragma once

#include "engine/scene/component.h"

namespace oona {

/// Switches its object off a fixed time after each enabling: a short-lived input blocker.
class EventBlocker final : public Component {
 public:
  static void Describe(Type<EventBlocker>& type) { type.Field("timer", &EventBlocker::timer); }

 private:
  void OnEnable() override { Restart(coTimer, SwitchOffLater()); }

  Routine SwitchOffLater() {
    co_await Seconds(timer);
    Object().SetActive(false);
  }

  float timer = 0;
  RoutineHandle coTimer;
};

}  // namespace oona
