/*
 * Drives buttons, toggles, event triggers, sliders and input fields with simulated touches and
 * keys, then checks what they report, hold and draw. Each control is spawned from inline content
 * under a panel whose Listener records the handler calls that the content binds. The panel is a
 * button too, so a tap that leaks through a control shows up as an extra "panel" entry. Looks are
 * checked by the colour of single captured pixels.
 */
#include "engine/scene/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Content binds these methods by the strings given in Describe, so renaming one there breaks the
// spawned text. They differ in their argument: a word written in the content, a toggle's flag or a
// slider's number.
struct Listener final : Component {
  static void Describe(Type<Listener>& type) {
    type.Method("Hear", &Listener::Hear);
    type.Method("HearFlag", &Listener::HearFlag);
    type.Method("HearNumber", &Listener::HearNumber);
  }

  void Hear(const std::string& what) { heard.push_back(what); }
  void HearFlag(bool flag) { Hear(flag ? "on" : "off"); }
  void HearNumber(float number) { Hear(std::to_string(std::lround(number))); }

  std::vector<std::string> heard;
};

class ControlsTest : public EngineTest {
 protected:
  ControlsTest() { Register<Listener>(); }

  /// Puts `control` on a panel that listens, and that is itself a button.
  void SpawnOnPanel(const std::string& control) {
    Spawn("{name: Panel, Listener: {}, CanvasGroup: {}, Image: {}, Button: {onClick: Hear(panel)}, children: [" +
          control + "]}");
  }

  InputField& SpawnField(const std::string& fields) {
    SpawnOnPanel(R"({name: Field, size: [800, 120], Image: {},
        InputField: {label: Label, placeholder: Hint, caret: Caret, onSubmit: Hear, )" +
                 fields + R"(},
        children: [{name: Label, Text: {align: left}}, {name: Hint}, {name: Caret, size: [4, 80]}]})");
    return The<InputField>("Field");
  }

  // Scales a point in screen units to a captured pixel. The y axis is not flipped, so the tests
  // sample at mid-height, where it makes no difference.
  int RedAt(Vec2 point) const {
    const Bitmap frame = host->Capture();
    const Vec2 pixel = point * Vec2(frame.size) / Screen::Size();
    return frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).r;
  }

  // Empties the record as it returns it, so a later call sees only what was heard in between.
  static std::vector<std::string> Heard() { return std::exchange(The<Listener>("Panel").heard, {}); }
};

TEST_F(ControlsTest, ALockedButtonIsDimAndSwallowsItsClick) {
  SpawnOnPanel("{name: Ok, size: 200, Image: {}, Button: {onClick: Hear(ok)}}");
  Tap("Ok");
  EXPECT_THAT(Heard(), ElementsAre("ok"));
  The<Button>("Ok").interactable = false;
  // The plain image is white, with a red of 255, so anything below 220 is visibly dimmed.
  EXPECT_LT(RedAt({720, 1280}), 220);
  Tap("Ok");
  The<Button>("Ok").interactable = true;
  // Now the lock comes from the group above, while the button's own flag is on again.
  The<CanvasGroup>("Panel").interactable = false;
  Tap("Ok");
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ControlsTest, AButtonGivesWayWithoutTouchingItsScale) {
  SpawnOnPanel("{name: Ok, size: 400, scale: 2, Button: {}, children: [{Image: {color: '#000000'}}]}");
  // The child is black and the panel white. Size 400 at scale 2 reaches 400 units from the middle,
  // so the point at 390 turns white once the button shrinks by more than 2.5 percent.
  const auto isFullSize = [&] { return RedAt({720 + 390, 1280}) == 0; };
  EXPECT_TRUE(isFullSize());
  Down("Ok");
  Wait(0.3F);
  EXPECT_FALSE(isFullSize());
  // Still black at 360, so it has shrunk by no more than 10 percent.
  EXPECT_EQ(RedAt({720 + 360, 1280}), 0);
  EXPECT_EQ(Named("Ok").Scale(), Vec2(2, 2));

  Named("Ok").SetActive(false);
  Up();
  Named("Ok").SetActive(true);
  Step();
  EXPECT_TRUE(isFullSize()) << "it missed the release while it was hidden";
}

TEST_F(ControlsTest, AToggleFlipsAndShowsItsState) {
  SpawnOnPanel(R"({name: Sound, size: 200, Image: {}, Toggle: {onMark: Tick, onValueChanged: HearFlag},
                   children: [{name: Tick}]})");
  EXPECT_FALSE(Named("Tick").IsActive());
  Tap("Sound");
  EXPECT_TRUE(Named("Tick").IsActive());
  // It is on already, so this must raise no event; a second "on" would break the list below.
  The<Toggle>("Sound").SetOn(true);
  Tap("Sound");
  EXPECT_THAT(Heard(), ElementsAre("on", "off"));
}

TEST_F(ControlsTest, AnEventTriggerRaisesWhatContentBinds) {
  SpawnOnPanel(R"({name: Pad, size: 200, Image: {}, EventTrigger: {onPointerDown: Hear(down), onPointerUp: Hear(up),
                   onClick: Hear(click), onBeginDrag: Hear(begin), onEndDrag: Hear(end)}})");
  // The finger travels 50 units, enough to begin a drag, yet lifts within the pad's half width of
  // 100, so a click comes as well.
  Drag("Pad", {770, 1280});
  EXPECT_THAT(Heard(), ElementsAre("down", "begin", "up", "click", "end"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInEveryDirection) {
  const std::pair<std::string, Vec2> cases[] = {
      {"LeftToRight", {1, 0}}, {"RightToLeft", {-1, 0}}, {"BottomToTop", {0, 1}}, {"TopToBottom", {0, -1}}};
  const Vec2 center(720, 1280);
  for (const auto& [name, forward] : cases) {
    SCOPED_TRACE(name);
    SpawnOnPanel(R"({name: Bar, size: 1000, Image: {}, children: [{name: Fill}, {name: Knob, size: 100, Image: {}}],
        Slider: {handle: Knob, fill: Fill, minValue: 10, maxValue: 20, onValueChanged: HearNumber, direction: )" +
                 name + "}}");
    // The knob's middle travels the bar's full 1000 units, so 200 past the centre is 0.5 + 200 /
    // 1000 = 0.7, a value of 17. The fill then runs from -500 to 200, with its middle at -150.
    Down(center + forward * 200.0F);
    Up();
    EXPECT_LT(glm::distance(Named("Knob").Position(), center + forward * 200.0F), 0.1F);
    EXPECT_LT(glm::distance(Named("Fill").Position(), center - forward * 150.0F), 0.1F);

    // The knob spans 150 to 250, so it is held 40 off its middle. At 340 its middle is at 300,
    // which is 0.8, a value of 18.
    Down(center + forward * 240.0F);
    Move(center + forward * 340.0F);
    EXPECT_NEAR(The<Slider>("Bar").GetValue(), 18, 0.01F) << "taken by its edge, the handle does not jump";
    // Both moves end beyond the bar, so the value is clamped to 20 and reported once.
    Move(center + forward * 600.0F);
    Move(center + forward * 700.0F);
    Up();
    EXPECT_EQ(The<Slider>("Bar").NormalizedValue(), 1);
    EXPECT_THAT(Heard(), ElementsAre("17", "18", "20"));
    Named("Panel").Destroy();
    Step();
  }
}

TEST_F(ControlsTest, AFieldEditsCharactersOnlyWhileItHasTheFocus) {
  const InputField& field = SpawnField("characterLimit: 4");
  TypeText("x");
  EXPECT_TRUE(Named("Hint").IsActive());
  Tap("Field");
  EXPECT_EQ(Input::Get().TextFocusBounds(), Named("Field").WorldBounds());
  // Five syllables against a limit of four: it counts characters, not the three bytes that each
  // takes in UTF-8.
  TypeText("고양이에요");
  EXPECT_EQ(field.text, "고양이에");
  EXPECT_FALSE(Named("Hint").IsActive());

  const float end = Named("Caret").Position().x;
  PressKey(Key::Left);
  EXPECT_LT(Named("Caret").Position().x, end - 20);
  // From 고양이|에 the keys give 고양|에, then 고양|. The second Delete finds nothing at the end, nor does
  // Backspace after Home, and Right leaves 고|양.
  for (const Key key : {Key::Backspace, Key::Delete, Key::Delete, Key::Home, Key::Backspace, Key::Right}) PressKey(key);
  TypeText("a");
  PressKey(Key::Enter);
  EXPECT_THAT(Heard(), ElementsAre("고a양"));
  EXPECT_FALSE(Input::Get().TextFocusBounds());
}

TEST_F(ControlsTest, AFieldKeepsTheSyllableThatWasBeingComposed) {
  const InputField& field = SpawnField("text: 우");
  Tap("Field");
  // Each composition replaces the one before, and until it is committed only the label shows it.
  Input::Get().QueueComposition("ㄴ");
  Input::Get().QueueComposition("나");
  Step();
  EXPECT_EQ(field.text, "우");
  EXPECT_EQ(The<Text>("Label").text, "우나");
  // A tap outside the field takes the focus away, which commits the composition instead of
  // dropping it.
  Tap({10, 10});
  EXPECT_EQ(field.text, "우나");
  EXPECT_FALSE(field.HasFocus());
}

TEST_F(ControlsTest, ANumberFieldTakesDigitsAlone) {
  const InputField& field = SpawnField("digitsOnly: true");
  Tap("Field");
  TypeText("-1a가 2");
  EXPECT_EQ(field.text, "12");
  // Hiding an ancestor must release the focus as well.
  Named("Panel").SetActive(false);
  EXPECT_FALSE(Input::Get().TextFocusBounds());
}

}  // namespace
}  // namespace oona
