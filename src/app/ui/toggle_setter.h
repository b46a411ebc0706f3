#pragma once

#include <string>
#include <vector>

#include "engine/scene/message.h"

namespace oona {

class Text;

/// The ON/OFF switch of the settings: its knob glides to an end, and then it reports.
class ToggleSetter final : public Component {
 public:
  static void Describe(Type<ToggleSetter>& type);

  /// After each click `stringCallback` is sent to `target` with the new state.
  void Init(std::string title_txt, SceneObject* target, std::string stringCallback);
  /// Changes the state without a report.
  void SetToggle(bool is_on);
  void ClickedToggle();

  /// The settled state, which lags until the knob has arrived.
  bool IsOn() const { return isOn; }

 private:
  /// The knob's distance from the middle at either end.
  static constexpr float kTravel = 77;

  void OnEnable() override;
  void Validate(const Validator& check) const override;

  void SetToggleOn() { AimAt(kTravel, "On"); }
  void SetToggleOff() { AimAt(-kTravel, "Off"); }
  void AimAt(float x, std::string_view state);
  bool HasArrived() const;
  Routine StartToggleMove();

  Ref<Text> title;
  Ref<Text> onText;
  Ref<Text> offText;
  Ref<SceneObject> toggle;
  /// Switches that follow this one when it is turned on, or off. They must form no cycle.
  std::vector<Ref<ToggleSetter>> syncOnToggles;
  std::vector<Ref<ToggleSetter>> syncOffToggles;

  bool isOn = false;
  Callback callback;
  Vec2 targetPos{-kTravel, -1};
  RoutineHandle coToggleMove;
  bool isSkip = false;
};

}  // namespace oona
