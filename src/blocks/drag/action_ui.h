#pragma once

#include <array>

#include "engine/scene/component.h"

namespace oona {

enum class UIAction { Satan, Home, Retry, Hint };
constexpr auto NamesOf(UIAction /*tag*/) { return std::array{"Satan", "Home", "Retry", "Hint"}; }

/// Lets a click on an object of the stage press one of the HUD's buttons.
class ActionUI final : public Component {
 public:
  static void Describe(Type<ActionUI>& type);

  void SetAction(std::string_view key) const;

 private:
  std::string eventKey;
  UIAction targetAction = UIAction::Satan;
};

}  // namespace oona
