#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace oona {

/// An effect that a widget plays: one of its clips, at random.
class WidgetSound : public Component {
 public:
  static void Describe(Type<WidgetSound>& type);

 protected:
  void Validate(const Validator& check) const override;
  void Play() const;

 private:
  /// The first clip's name when left empty.
  std::string soundCode;
  std::vector<std::string> soundName;
};

/// Sounds each click of its object's button.
class ButtonSound final : public WidgetSound {
 public:
  static void Describe(Type<ButtonSound>& type) { type.Extends<WidgetSound>(); }

 private:
  void Validate(const Validator& check) const override;
  void OnCreate() override;
};

/// Sounds each press on its object's toggle while that is on.
class ToggleSound final : public WidgetSound, public PressHandler {
 public:
  static void Describe(Type<ToggleSound>& type) { type.Extends<WidgetSound>(); }

  void OnPointerDown(const PointerEvent& event) override;

 private:
  void Validate(const Validator& check) const override;
};

}  // namespace oona
