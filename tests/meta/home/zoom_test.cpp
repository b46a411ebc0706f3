/*
 * Checks zooming and panning of the home picture with fingers and with the wheel. Pinches are
 * played as two numbered fingers, and the tests then compare the zoom, the place of a cat and the
 * part of the screen covered with what the gesture should give. Zoom eases towards its target, so
 * time has to pass between a gesture and its check. The last test runs the zoom action on a small
 * scene of its own, without the house.
 */
#include "data/content_text.h"
#include "engine/scene/screen.h"
#include "engine/ui/text.h"
#include "host/desktop/wheel_pinch.h"
#include "meta/home/home_test.h"

namespace oona {
namespace {

// The centre of a 1440 by 2560 screen.
constexpr Vec2 kMiddle{720, 1280};
/// The scene's smallest zoom: the whole height of the picture on a screen of the reference shape.
constexpr float kSmallest = 0.4F;
/// How much of the picture's width the building takes.
constexpr float kBuildingShare = 2800.0F / 3840;

class HomeZoomTest : public HomeTest {
 protected:
  /// Pinches, and holds on until the zoom has arrived.
  void Spread(Vec2 middle, float from, float to) const {
    // The zoom changes by the ratio of the two distances: spreading from 100 to 200 doubles it.
    // The fingers stay down during the wait because the zoom is still on its way.
    Down(middle - Vec2(from / 2, 0), 0);
    Down(middle + Vec2(from / 2, 0), 1);
    Move(middle - Vec2(to / 2, 0), 0);
    Move(middle + Vec2(to / 2, 0), 1);
    Wait(0.4F);
    Up(0);
    Up(1);
    Step();
  }

  static std::string Toast() { return Named("ToastPop").FindDescendant("Comment")->Require<Text>().text; }

  static void ExpectScreenCovered() {
    const Rect screen{{0, 0}, Screen::Size()};
    const Rect house = Named("House").WorldBounds();
    // The corners are drawn in by 0.1 to forgive rounding. Covering the screen is not enough,
    // though: a tile may be without its sprite only while it lies outside the view.
    EXPECT_TRUE(house.Contains(screen.min + 0.1F) && house.Contains(screen.max - 0.1F));
    for (const SceneObject* tile : Named("Tiles").Children()) {
      EXPECT_TRUE(tile->Require<Image>().sprite || !tile->WorldBounds().Overlaps(screen)) << tile->Name();
    }
  }
};

TEST_F(HomeZoomTest, APinchStopsAtEachLimitWithAToastAndKeepsWhatIsBetweenTheFingers) {
  Collect(36);
  Visit();
  EXPECT_EQ(Zoom(), kSmallest);
  const Vec2 wizard = Cat("Wizard").Position();
  Spread(wizard, 100, 200);
  EXPECT_NEAR(Zoom(), 2 * kSmallest, 0.002F);
  EXPECT_EQ(CountOf("ToastPop"), 0);

  // From 0.8 this asks for 0.8 * 2.5 = 2, which is cut to the limit of 1.5 and brings the toast.
  Spread(wizard, 100, 250);
  EXPECT_EQ(Zoom(), 1.5F);
  EXPECT_EQ(Toast(), UIText("ZoomMax"));
  Wait(0.5F);
  EXPECT_LT(glm::distance(Cat("Wizard").Position(), wizard), 1);
  ExpectScreenCovered();
  // At the largest zoom this tile is out of view, so its sprite must have been let go.
  EXPECT_FALSE(The<Image>("Tile5_0").sprite);
  EXPECT_FALSE(IsShown("King"));

  // Asks for a ninth of 1.5, well under the smallest zoom. The toast for this limit must take the
  // place of any earlier one, leaving one in all.
  Spread(kMiddle, 900, 100);
  EXPECT_EQ(Zoom(), kSmallest);
  EXPECT_EQ(Toast(), UIText("ZoomMin"));
  EXPECT_EQ(CountOf("ToastPop"), 1);
  EXPECT_TRUE(IsShown("King"));
  ExpectScreenCovered();
}

TEST_F(HomeZoomTest, TwoFingersOnOnePointZoomOnlyFromWhereTheyPart) {
  Visit();
  Down(kMiddle, 0);
  Down(kMiddle, 1);
  // Two fingers on one point are 0 apart, which gives no ratio to zoom by. This first parting only
  // sets the starting distance of 100, and the move to 200 then doubles the zoom.
  Move(kMiddle + Vec2(100, 0), 1);
  Wait(0.5F);
  EXPECT_EQ(Zoom(), kSmallest);
  Move(kMiddle + Vec2(200, 0), 1);
  Wait(0.5F);
  EXPECT_EQ(Zoom(), 2 * kSmallest);
}

TEST_F(HomeZoomTest, OneFingerPansEvenFromACatAndTwoDoNot) {
  Collect(2);
  // Two cats get one heart. Giving it to Cheese leaves Grey without, so the finger put down on
  // Grey later pans and does not stroke.
  Box().SetDearCats(0, "Cheese", DateTime::Now().AddMinutes(5).ToString());
  Visit();
  // Fully zoomed out the picture has no room to move up or down.
  Spread(kMiddle, 100, 250);
  const Vec2 start = Cat("Grey").Position();
  Down(kMiddle, 0);
  Down(kMiddle + Vec2(200, 0), 1);
  Move(kMiddle + Vec2(200, 150), 0);
  Up(0);
  Up(1);
  const Vec2 held = Cat("Grey").Position();
  EXPECT_EQ(held, start);

  Down(held);
  Move(held + Vec2(100, 150));
  EXPECT_EQ(Cat("Grey").Position(), held + Vec2(100, 150));
}

TEST_F(HomeZoomTest, TheWheelZoomsOverAHeartWithoutStrokingIt) {
  Collect(1);
  Visit();
  WheelPinch wheel;
  wheel.Turn(Cat("Cheese").Position(), 20);
  // Keeps the zoom from before each step, so that a wheel turn which falls back even once on its
  // way to the limit is caught.
  for (float last = Zoom(); wheel.IsActive(); last = Zoom()) {
    wheel.Advance();
    Step();
    ASSERT_GE(Zoom(), last);
  }
  EXPECT_EQ(Zoom(), 1.5F);
  EXPECT_EQ(Box().GetUserAction(UserActionID::DearExps), 0);
}

// Taller screens zoom out less, so that the picture still fills them; on wider ones it stands in its lawn.
TEST_F(HomeZoomTest, FullyZoomedOutTheHouseStandsWholeInTheMiddleOfEveryShapeOfScreen) {
  const struct {
    Vec2 window;
    float zoom;
    bool isCovered;
  } shapes[] = {
      {{540, 960}, 0.4F, true}, {{600, 800}, 0.4F, false}, {{540, 1170}, 0.4875F, true}, {{540, 1260}, 0.525F, true}};
  // The smallest zoom grows with the height for a given width: 1170 / 540 is 1.21875 times 960 /
  // 540, and 0.4 * 1.21875 = 0.4875. The 600 by 800 window is wider in shape and stays at 0.4, so
  // the picture need not cover it.
  for (const auto& [window, zoom, isCovered] : shapes) {
    host->GetEngine().SetWindowSize(window);
    Visit();
    Spread(kMiddle, 900, 100);
    EXPECT_NEAR(Zoom(), zoom, 0.001F) << window.x << "x" << window.y;
    const Rect house = Named("House").WorldBounds();
    EXPECT_NEAR(house.Center().x, Screen::Size().x / 2, 1) << window.x << "x" << window.y;
    EXPECT_NEAR(house.Size().y, Screen::Size().y, 1) << "from the roof's sky to the lawn";
    // The widest screen leaves a sliver of the walls out, less than a hundredth of the building.
    EXPECT_LT(house.Size().x * kBuildingShare, Screen::Size().x * 1.03F) << window.x << "x" << window.y;
    if (isCovered) ExpectScreenCovered();
    // Pulls the picture hard across the screen, which must not uncover an edge.
    Drag({100, 400}, {1300, 2200});
    if (isCovered) ExpectScreenCovered();
  }
}

TEST_F(EngineTest, AZoomActionShrinksItsTargetAsFingersPartAndAFollowerKeepsUp) {
  Spawn(R"(
    Image: {color: clear}
    HomeZoomAction: {zoomTarget: Picture, minZoomRate: 0.5, maxZoomRate: 2}
    children:
      - {name: Picture, scale: 2}
      - {name: Pin, size: 10, HomeZoomLimitSetter: {basePos: [100, -50], content: Picture}}
  )");
  Down(kMiddle, 0);
  Down(kMiddle + Vec2(50, 0), 1);
  Move(kMiddle + Vec2(100, 0), 1);
  // The y of the finger flips between 0 and 1 so that every move is a real change while the zoom
  // eases in.
  for (int move = 0; move < 400; ++move) Move(kMiddle + Vec2(600, move % 2), 1);
  // The limits multiply the starting scale, so the smallest is 2 * 0.5 = 1, however far the
  // fingers part. At scale 1 the pin stands at the -50 of its basePos.
  EXPECT_NEAR(Named("Picture").Scale().x, 1, 0.001F);
  EXPECT_NEAR(Named("Pin").AnchoredPosition().y, -50, 0.1F);
}

}  // namespace
}  // namespace oona
