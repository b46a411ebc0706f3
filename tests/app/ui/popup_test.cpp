/*
 * Opens popups, fades, toasts and the prologue, mostly from their prefabs, and checks what is
 * visible, what gets reported and when the object disappears. Visibility is read as the alpha of
 * the CanvasGroup, and reports are taken from the requester or from an Answers component on the
 * scene's own button. Several tests hold the object through a Ref, which turns false once the
 * object is destroyed, so it can still be tested afterwards. The waits are placed just before and
 * just after the moment a change is due.
 */
#include "app/prologue_pop_setter.h"
#include "app/ui/fade_pop.h"
#include "app/ui/notice_pop.h"
#include "app/ui/toast_pop_setter.h"
#include "app/ui/ui_test.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using PopupTest = UiTest;

// SingleButton and Right both call OnOK, and Left calls OnCancel. All three exist in the scene,
// and the Init overload used decides which of them a test can press.
constexpr const char* kQuestion = R"(
use: Prefabs/UI/Popup
change:
  Panel:
    children:
      - {use: Prefabs/UI/Button, name: SingleButton, Button: {onClick: OnOK}}
      - name: DoubleButton
        children:
          - {use: Prefabs/UI/Button, name: Left, at: [0, 0], Button: {onClick: OnCancel}}
          - {use: Prefabs/UI/Button, name: Right, at: [0, -300], Button: {onClick: OnOK}}
)";

float AlphaOf(const SceneObject& object) { return object.Require<CanvasGroup>().alpha; }

TEST_F(PopupTest, ShowsOverItsDurationAndOnlyOnce) {
  SceneObject& popup = Spawn("{use: Prefabs/UI/Popup, NoticePop: {animation_ShowPopup: {duration: 0.5}}}");
  ShowPopup(popup);
  // The values fit a linear rise over 30 frames, 0.5 seconds at 60 frames a second. After 28 steps
  // alpha is already 29/30, so opening accounts for one frame and the next step completes the
  // rise.
  Step(28);
  EXPECT_FLOAT_EQ(AlphaOf(popup), 29.0F / 30);
  Step();
  EXPECT_EQ(AlphaOf(popup), 1);
  // Showing an open popup again must not restart the animation, which would drop alpha below 1.
  ShowPopup(popup);
  EXPECT_EQ(AlphaOf(popup), 1);
}

TEST_F(PopupTest, EachButtonAnswersOnceAndThePopupGoesASecondLater) {
  const std::pair<std::string, std::string> cases[] = {{"Left", "No"}, {"Right", "Yes"}, {"SingleButton", "Yes"}};
  for (const auto& [button, answer] : cases) {
    SCOPED_TRACE(button);
    const Ref popup = &Spawn(kQuestion).Require<NoticePop>();
    // With two answers the cancel answer comes first and the OK answer second.
    button == "SingleButton" ? popup->Init("?", requester, "Yes") : popup->Init("?", requester, "No", "Yes");
    popup->OpenPopup();
    Wait(0.5F);

    Tap(button);
    // The second tap lands while the popup is closing and must not add another answer.
    Tap(button);
    EXPECT_THAT(Heard(), ElementsAre(answer));
    Wait(0.5F);
    EXPECT_EQ(AlphaOf(popup->Object()), 0);
    Wait(0.6F);
    EXPECT_FALSE(popup);
  }
}

TEST_F(PopupTest, BlocksWhatIsBelowOnlyWhileOpen) {
  SceneObject& screen = Spawn("{use: Prefabs/UI/Button, at: [0, 1000], Button: {onClick: Yes}, Answers: {}}");
  auto& popup = CreatePopup(Prefab("UI/Popup"), nullptr).Require<NoticePop>();
  popup.OpenPopup();
  Tap(screen);
  EXPECT_THAT(screen.Require<Answers>().heard, IsEmpty());
  // No time passes between this call and the tap, so the popup must stop blocking at once and not
  // when it is finally destroyed.
  popup.FinishedPopup();
  Tap(screen);
  EXPECT_THAT(screen.Require<Answers>().heard, ElementsAre("Yes"));
}

// The hide animation deactivates the popup here, so its destruction must not depend on the popup
// staying active.
TEST_F(PopupTest, IsDestroyedEvenWhenItsHideSwitchesItOff) {
  const Ref popup = &Spawn("{use: Prefabs/UI/Popup, NoticePop: {animation_HidePopup: {deactiveAfterAnim: true}}}");
  ShowPopup(*popup);
  popup->Require<NoticePop>().FinishedPopup();
  Wait(1.1F);
  EXPECT_FALSE(popup);
}

TEST_F(PopupTest, AChildHidesItsParentWhileOpen) {
  Spawn(R"(
children:
  - {use: Prefabs/UI/Popup, name: Parent}
  - {use: Prefabs/UI/Popup, name: Child, NoticePop: {parentPopup: Parent}}
)");
  ShowPopup(Named("Parent"));
  Wait(0.5F);
  ShowPopup(Named("Child"));
  Step();
  EXPECT_EQ(AlphaOf(Named("Parent")), 0);
  EXPECT_EQ(AlphaOf(Named("Child")), 1);
  // One frame is enough for both changes: the parent returns to full alpha as the child drops to
  // 0, without a fade in between.
  The<NoticePop>("Child").ClosePopup();
  Step();
  EXPECT_EQ(AlphaOf(Named("Parent")), 1);
  EXPECT_EQ(AlphaOf(Named("Child")), 0);
}

TEST_F(PopupTest, AFadeReportsOnceTheScreenIsCovered) {
  SceneObject& fade = CreatePopup(Prefab("Public/FadeOutPop"), nullptr);
  fade.Require<FadePop>().FadeOut(requester, "Yes");
  Wait(0.2F);
  EXPECT_THAT(Heard(), IsEmpty());
  Wait(0.1F);
  EXPECT_EQ(AlphaOf(fade), 1);
  EXPECT_THAT(Heard(), ElementsAre("Yes"));
}

TEST_F(PopupTest, AFadeInClearsByItselfWithoutBlocking) {
  SceneObject& fade = Spawn("{use: Prefabs/Public/FadeOutPop, FadePop: {isAutoFadeIn: true, startDelay: 0.5}}");
  // At 0.4 seconds the start delay of 0.5 still runs, so the cover is opaque, yet its image takes
  // no touches.
  Wait(0.4F);
  EXPECT_EQ(AlphaOf(fade), 1);
  EXPECT_FALSE(fade.Require<Image>().raycastTarget);
  Wait(0.5F);
  EXPECT_FALSE(fade.IsActive());
}

TEST_F(PopupTest, AnUpdatedToastStaysLonger) {
  const Ref toast = &CreatePopup(Prefab("Public/ToastPop"), nullptr).Require<ToastPopSetter>();
  toast->Init("하나", 1);
  Wait(0.9F);
  // The new second counts from the update: 0.9 + 1 = 1.9. At 1.8 the toast is still fully visible,
  // although its first second is long over, and by 2.3 it is gone.
  toast->UpdateComment("둘", 1);
  Wait(0.9F);
  EXPECT_EQ(The<Text>("Comment").text, "둘");
  EXPECT_EQ(AlphaOf(toast->Object()), 1);
  Wait(0.5F);
  EXPECT_FALSE(toast);
}

TEST_F(PopupTest, ThePrologueTurnsOnePageAtATimeAndReportsAfterTheLast) {
  const Ref prologue = &OpenPopup<ProloguePopSetter>(Prefab("Title/Popup/ProloguePop"), nullptr, requester, "Yes");
  for (const std::string page : {"1", "2", "3", "4"}) {
    Wait(0.7F);
    EXPECT_EQ(The<Image>("Picture").sprite.Path(), "Sprites/Prologue/Prologue" + page);
    EXPECT_NE(The<Text>("Caption").text, "");
    EXPECT_THAT(Heard(), IsEmpty());
    Tap("Next");
    // A second tap straight after the first must not skip a page; the next round would then find
    // the wrong picture, or an early answer.
    Tap("Next");
  }
  EXPECT_THAT(Heard(), ElementsAre("Yes"));
  Wait(1.1F);
  EXPECT_FALSE(prologue);
}

}  // namespace
}  // namespace oona
