/*
 * Spawns small scenes from YAML text and checks that UI helper components move, scroll and switch
 * objects as their fields say. The pager tests share a fixture that builds a strip with two pages
 * and replays a left swipe. Answers land on the requester and are taken with Heard(), which
 * empties the list. Where an effect needs time, the test lets frames or seconds pass before it
 * reads the scene.
 */
#include "app/ui/motion_helpers.h"
#include "app/ui/page_setter.h"
#include "app/ui/ui_test.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PagerTest : public UiTest {
 protected:
  PagerTest() {
    pager = &Spawn(R"(
PageSetter: {direction: Horizontal, ruleTopLeft: L, ruleBottomRight: R, reposPages: [One, Two], needDistance: 100}
children:
  - {name: L, anchor: top-left}
  - {name: R, anchor: bottom-right}
  - {name: Strip, children: [{name: One}, {name: Two}]}
)")
                 .Require<PageSetter>();
    Step(2);
  }

  // The goal is the strip's own position shifted left by one page gap, which brings the second
  // page to where the first one stood. The callback is set before Paging, so it is in place
  // whether the move is made or declined.
  void SwipeLeft(float distance) const {
    pager->SetCallback(requester, "Yes");
    pager->Paging(Named("Strip"), Named("Strip").Position() - Vec2(pager->GetPageGap(), 0), distance);
  }

  Ref<PageSetter> pager;
};

TEST_F(PagerTest, BringsTheNextPageToTheMiddleAndThenReports) {
  SwipeLeft(101);
  Step(5);
  EXPECT_TRUE(pager->IsPaging());
  EXPECT_THAT(Heard(), IsEmpty());
  Wait(1);
  EXPECT_EQ(Named("Two").Position(), Vec2(720, 1280));
  EXPECT_FALSE(pager->IsPaging());
  EXPECT_THAT(Heard(), ElementsAre("Yes"));
}

// The distance must exceed needDistance: 101 turns the page, while exactly 100 is declined. The
// requester is still answered, so a caller that waits for the callback does not hang.
TEST_F(PagerTest, ADeclinedMoveLeavesNobodyWaiting) {
  SwipeLeft(100);
  Wait(1);
  EXPECT_EQ(Named("One").Position(), Vec2(720, 1280));
  EXPECT_FALSE(pager->IsPaging());
  EXPECT_THAT(Heard(), ElementsAre("Yes"));
}

// With two columns and three rows, swapping the two counts would pick wrong cells. The shifts are
// half of gridCutOffset, 20 / 2 = 10.
TEST_F(UiTest, ACutPartsAGridThatIsNotSquare) {
  auto& grid = Spawn(R"(
GridImage: {gridXCount: 2, gridYCount: 3, gridCutOffset: 20, gridImages: [A, B, C, D, E, F]}
children: [{name: A, Image: {}}, {name: B, Image: {}}, {name: C, Image: {}},
           {name: D, Image: {}}, {name: E, Image: {}}, {name: F, Image: {}}]
)")
                   .Require<GridImage>();
  grid.SetCutEffect(-1, 1);
  EXPECT_EQ(Named("E").AnchoredPosition(), Vec2(-10, 0));
  grid.SetCutEffect(0, 3);
  EXPECT_EQ(Named("C").AnchoredPosition(), Vec2(10, 10));
  EXPECT_EQ(Named("D").AnchoredPosition(), Vec2(-10, -10));
}

TEST_F(UiTest, AFollowerCountsCharactersUpToItsLimit) {
  Spawn(R"(
children:
  - {name: Label, at: [100, 0], Text: {}}
  - {name: Icon, TextCountOffseter: {targetTMP: Label, baseGap: 50, charGap: 10, defulatCount: 2, maxCount: 3}}
)");
  // The expected values start from the label's x of 100 plus baseGap 50. One character gives 150 +
  // (1 - 2) * 10 = 140 and three give 160. Nine characters exceed maxCount and give 150 + 3 * 10 =
  // 180. Counting UTF-8 bytes would fail, since one Hangul syllable takes three.
  for (const auto& [text, x] : {std::pair{"냥", 140}, {"고양이", 160}, {"고양이 여러 마리", 180}}) {
    The<Text>("Label").text = text;
    Wait(0.6F);
    EXPECT_EQ(Named("Icon").AnchoredPosition().x, x) << text;
  }
}

TEST_F(UiTest, AScrollViewIsPulledBackToItsLimitOnceLetGo) {
  SceneObject& list = Spawn(R"(
ScrollView: {content: Content}
ScrollBreaker: {targetNomalize: 0.4}
children: [{name: Content, size: [1440, 9000]}]
)");
  auto& view = list.Require<ScrollView>();
  // While this check is on, the view may stay past targetNomalize; the pull back to 0.4 starts
  // after it is switched off.
  list.Send("SetChangedCheck", true);
  view.SetVerticalNormalizedPosition(0.9F);
  Wait(0.5F);
  EXPECT_NEAR(view.NormalizedPosition().y, 0.9F, 0.001F);
  list.Send("SetChangedCheck", false);
  Wait(0.5F);
  EXPECT_NEAR(view.NormalizedPosition().y, 0.4F, 0.001F);
}

// Indices 2 and -1 lie outside the two targets. SetScale, ImageOff and Destroy come after them in
// the list, so their effects show that a skipped index does not stop the later events.
TEST_F(UiTest, ClipEventsReachTheirTargetsAndSkipIndicesOutOfRange) {
  const Ref owner = &Spawn(R"(
Image: {}
AnimationUtil: {}
ScaleSetter: {target: A}
AnimationEvent: {destroyTarget: C, targets: [A, B]}
Animator:
  Start:
    events:
      0.1: [SetTargetActive(0), SetTargetOff(1), SetTargetOff(2), SetTargetActive(-1), SetScale(2.5), ImageOff, Destroy]
children: [{name: A, active: false}, {name: B}, {name: C}]
)");
  Wait(0.2F);
  EXPECT_TRUE(Named("A").IsActive());
  EXPECT_FALSE(Named("B").IsActive());
  EXPECT_EQ(owner->FindDescendant("C"), nullptr);
  EXPECT_EQ(Named("A").Scale(), Vec2(2.5F, 2.5F));
  EXPECT_FALSE(owner->Require<Image>().IsEnabled());
}

TEST_F(UiTest, AnEventThatNamesNoSoundDoesNotLoad) {
  const std::string start = "AnimationEvent: {}\nAnimator:\n  Start:\n    events:\n      0: PlaySFX";
  EXPECT_EQ(LoadError(start + "(14. meow1)"), "");
  EXPECT_THAT(LoadError(start + "(14. woof)"), HasSubstr("14. woof"));
}

}  // namespace
}  // namespace oona
