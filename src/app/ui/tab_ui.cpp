/*
 * Drives a tab bar: a press on a tab's button or toggle, or the enabling of the component, runs
 * OnTabSwitching, which sets every tab's controls and panels and then raises onTab.
 */
#include "app/ui/tab_ui.h"

#include "engine/resources/validator.h"
#include "engine/ui/toggle.h"

namespace oona {

void TabUI::TabData::Describe(Type<TabData>& type) {
  type.Field("button", &TabData::button);
  type.Field("toggle", &TabData::toggle);
  type.Field("panels", &TabData::panels);
}

void TabUI::Describe(Type<TabUI>& type) {
  type.Field("tabs", &TabUI::tabs);
  type.Field("defaultTabIndex", &TabUI::defaultTabIndex);
  type.Field("onTab", &TabUI::onTab);
}

void TabUI::Validate(const Validator& check) const {
  // An empty list fails too, since no index is below a size of 0.
  check.That(defaultTabIndex >= 0 && defaultTabIndex < std::ssize(tabs), "there is no tab at defaultTabIndex");
}

void TabUI::OnCreate() {
  for (const TabData& tab : tabs) {
    // The listener keeps a reference to an element of `tabs`, so the vector must not be resized or
    // replaced afterwards.
    const auto select = [this, &tab](const Value& /*none*/) {
      if (Object().IsActiveInHierarchy()) OnTabSwitching(tab);
    };
    if (tab.button) tab.button->onClick.Listen(*this, select);
    if (tab.toggle) tab.toggle->onClick.Listen(*this, select);
  }
}

void TabUI::OnTabSwitching(const TabData& tabData) {
  for (const TabData& tab : tabs) {
    // Tabs are told apart by address: a copy of a tab passed in here would match none and switch
    // all panels off.
    const bool isSelected = &tab == &tabData;
    if (tab.button) tab.button->interactable = !isSelected;
    if (tab.toggle) {
      tab.toggle->interactable = !isSelected;
      tab.toggle->SetOn(isSelected);
    }
    for (const auto& panel : tab.panels) panel->SetActive(isSelected);
  }
  onTab.Raise();
}

}  // namespace oona
