/*
 * Checks how switches, a slider and a tab bar change state, and when they report it. The fixture
 * spawns two switches, of which Main names Linked as the one to sync, and both report to the same
 * requester as "on" or "off". Reports come when the knob's glide ends, so tests wait 0.3 seconds
 * before reading them. The last two tests build their own scenes.
 */
#include "app/ui/toggle_setter.h"
#include "app/ui/ui_test.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SwitchTest : public UiTest {
 protected:
  SwitchTest() {
    Spawn(R"(
children:
  - {use: Prefabs/UI/Switch, name: Main, at: [0, 200], ToggleSetter: {syncOnToggles: Linked}}
  - {use: Prefabs/UI/Switch, name: Linked}
)");
    for (const char* name : {"Main", "Linked"}) The<ToggleSetter>(name).Init(name, requester, "Switched");
  }

  // The knob rests at 77 when the switch is on and at -77 when it is off.
  static float KnobX(const char* name) { return Named(name).FindDescendant("Knob")->AnchoredPosition().x; }
};

TEST_F(SwitchTest, SettingIsSilentAndAClickReportsWhenTheKnobArrives) {
  The<ToggleSetter>("Main").SetToggle(true);
  Wait(0.3F);
  EXPECT_EQ(KnobX("Main"), 77);
  Tap("Main");
  // This covers two things at once: SetToggle has reported nothing, and the tap has not reported
  // before its glide ends.
  EXPECT_THAT(Heard(), IsEmpty());
  Wait(0.3F);
  EXPECT_EQ(KnobX("Main"), -77);
  EXPECT_THAT(Heard(), ElementsAre("off"));
}

TEST_F(SwitchTest, AClickDuringASilentGlideReports) {
  The<ToggleSetter>("Main").SetToggle(true);
  // The tap comes while the knob still glides from SetToggle. The silence of that first change
  // must not carry over to the click.
  Tap("Main");
  Wait(0.3F);
  EXPECT_THAT(Heard(), ElementsAre("off"));
}

// Switching Main on takes Linked along, which gives two reports. Switching Main off leaves Linked
// on and gives one.
TEST_F(SwitchTest, ALinkedSwitchFollowsOneWayAndReportsToo) {
  Tap("Main");
  Wait(0.3F);
  EXPECT_THAT(Heard(), ElementsAre("on", "on"));
  Tap("Main");
  Wait(0.3F);
  EXPECT_THAT(Heard(), ElementsAre("off"));
  EXPECT_TRUE(The<ToggleSetter>("Linked").IsOn());
}

// Linked is tapped directly, and the single "on" at the end shows that Main does not follow it.
// The glide stands still while the object is inactive, and its report is kept until it finishes.
TEST_F(SwitchTest, AnInterruptedGlideEndsAfterReEnabling) {
  Tap("Linked");
  Named("Linked").SetActive(false);
  Wait(0.3F);
  EXPECT_THAT(Heard(), IsEmpty());
  Named("Linked").SetActive(true);
  Wait(0.3F);
  EXPECT_THAT(Heard(), ElementsAre("on"));
}

TEST_F(UiTest, ASliderBlendsAndReportsOnlyChanges) {
  SceneObject& slider = Spawn("{Image: {}, Answers: {}, ToggleSlider: {targetGraphic: ., onValueChanged: Switched}}");
  Step();
  EXPECT_EQ(slider.Require<Image>().color.a, 0);
  Tap(slider);
  // The tap has already set the value to true, so this message changes nothing and must not add a
  // second "on".
  slider.Send("ChangeValue", true);
  Wait(0.3F);
  EXPECT_EQ(slider.Require<Image>().color.a, 1);
  EXPECT_THAT(slider.Require<Answers>().heard, ElementsAre("on"));
}

TEST_F(UiTest, TabsShowOnePanelAndReturnToTheDefaultWhenEnabled) {
  SceneObject& bar = Spawn(R"(
TabUI: {defaultTabIndex: 1, tabs: [{button: A, panels: PanelA}, {toggle: B, panels: PanelB}]}
children:
  - {name: A, size: 200, at: [-200, 0], Image: {}, Button: {}}
  - {name: B, size: 200, at: [200, 0], Image: {}, Toggle: {}}
  - {name: PanelA}
  - {name: PanelB}
)");
  const auto expectSelected = [](const std::string& selected) {
    for (const std::string tab : {"A", "B"}) {
      EXPECT_EQ(Named("Panel" + tab).IsActive(), tab == selected) << tab;
      EXPECT_EQ(The<Button>(tab).interactable, tab != selected) << tab;
    }
  };
  expectSelected("B");
  // The round ends on A so that the return to B, the tab at default index 1, is visible after the
  // bar is enabled again.
  for (const char* tab : {"A", "B", "A"}) {
    Tap(tab);
    expectSelected(tab);
  }
  bar.SetActive(false);
  bar.SetActive(true);
  expectSelected("B");
}

}  // namespace
}  // namespace oona
