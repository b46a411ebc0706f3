#pragma once

#include <vector>

#include "engine/scene/message.h"

namespace oona {

class Button;
class Toggle;

/// A tab bar: shows the panels of the tab pressed last, and those of the default tab when enabled.
class TabUI final : public Component {
 public:
  struct TabData {
    Ref<Button> button;
    Ref<Toggle> toggle;
    std::vector<Ref<SceneObject>> panels;

    static void Describe(Type<TabData>& type);
  };

  static void Describe(Type<TabUI>& type);

  Event onTab;

 private:
  void OnCreate() override;
  void OnEnable() override { OnTabSwitching(tabs.at(defaultTabIndex)); }
  void Validate(const Validator& check) const override;

  void OnTabSwitching(const TabData& tabData);

  std::vector<TabData> tabs;
  int defaultTabIndex = 0;
};

}  // namespace oona
