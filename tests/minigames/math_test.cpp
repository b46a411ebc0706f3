/*
 * Checks how the sum of game 33 deals its answers to the plates and how tiles and signs behave in
 * games 18 and 34. The first fixture builds a small stage with a chosen number of plates and
 * counts what is left on it. The second plays the real games and finds out where a tile is by
 * comparing the centres of the objects on screen, so a supply position has to be read before the
 * first drag.
 */
#include "support/play_test.h"
#include "support/stage_test.h"

namespace oona {
namespace {

class MisleadingSumTest : public StageTest {
 protected:
  // Gives each plate its own Hinge and Offered child, so that counting those names afterwards
  // shows how many plates got each role. The doubled braces are fmt's escape for the single ones
  // YAML needs.
  void Ask(int plates) {
    std::string names;
    std::string objects;
    for (int plate = 0; plate < plates; ++plate) {
      names += fmt::format("Plate{}, ", plate);
      objects += fmt::format(R"(
        {{name: Plate{}, Text: {{}}, children: [{{name: Hinge}}, {{name: Offered}}],
          MathProblemItem: {{answerTxt: ., hinges: Hinge, catTrigerPos: ., catWaitingPos: ., catPusher: Cat, cat: Cat,
                             moveCatImg: Sprites/Cats/Grey/Jump}}}},)",
                             plate);
    }
    Enter(33, objects + fmt::format(R"(
      {{name: Cat, Text: {{}}, CatPusher: {{targetCat: ., pushedCatImg: Sprites/Cats/Grey/Sit}},
        MathProblemCreator: {{problem: oPoHinge, questionTxt: ., answerItems: [{}]}}}})",
                                    names));
  }
};

TEST_F(MisleadingSumTest, ALonePlateIsNotTheAnswer) {
  Ask(1);
  EXPECT_EQ(CountOf("Hinge"), 0);
}

TEST_F(MisleadingSumTest, AFifthPlateIsPutAway) {
  // Of five plates four still make an offer, and one of them has the hinge.
  Ask(5);
  EXPECT_EQ(CountOf("Offered"), 4);
  EXPECT_EQ(CountOf("Hinge"), 1);
}

class NumberSlotTest : public PlayTest {
 protected:
  static Vec2 Where(std::string_view name) { return SeeOne(name).rect.Center(); }
};

TEST_F(NumberSlotTest, AReplacedTileReturnsToTheSupplyOnceItsLastTwinIsGone) {
  Play("game 18\n talk");
  const Vec2 supply = Where("Jelly7");
  // The tile is tapped, dragged within its own plate and dropped on the poster. After all three it
  // must still be in Plate1, with its twin over it.
  Play("drag Jelly7 Plate1\n tap Plate1\n drag Plate1 Plate1+0,50\n drag Plate1 Poster\n wait 0.1");
  EXPECT_EQ(Where("Jelly7"), Where("Plate1")) << "neither a tap nor a drag that goes nowhere leaves a twin";

  // Dragging from Plate1 to Plate2 leaves a copy in each. Jelly1 then replaces the first copy, and
  // the twin has to stay out because the second is still there.
  Play("drag Plate1 Plate2\n drag Jelly1 Plate1\n wait 0.1");
  EXPECT_EQ(Where("Jelly7"), Where("Plate2"));
  Play("drag Jelly2 Plate2\n wait 0.1");
  EXPECT_EQ(Where("Jelly7"), supply);
}

TEST_F(NumberSlotTest, ASecondFingerLeavesNoStrayTwin) {
  Play("game 18\n talk");
  const Vec2 supply = Where("Jelly7");
  // Finger 1 holds the tile over the poster while another drag starts on the same plate, which
  // must not carry the twin off to Plate2.
  Play("drag Jelly7 Plate1\n down 1 Plate1\n move 1 Poster\n drag Plate1 Plate2\n up 1\n wait 0.1");
  EXPECT_EQ(Where("Jelly7"), Where("Plate1")) << "the twin cannot be taken while its tile is in the air";

  Play("down 1 Plate1\n move 1 Poster\n drag Jelly1 Plate1\n up 1\n wait 0.1");
  EXPECT_EQ(Where("Jelly7"), supply) << "a tile that is replaced in the air takes its twin with it";
}

TEST_F(NumberSlotTest, ASecondGenerationTileLeavesItsSlotWhenDraggedOffButNotWhenTapped) {
  Play("game 34\n talk");
  const Vec2 supply = Where("Egg2");
  Play("drag Egg2 Nest1\n drag Nest1 Rooster\n drag Egg3 Nest2\n tap Nest2\n drag Egg6 Nest3\n wait 0.1");
  EXPECT_EQ(Where("Egg2"), supply);
  // Nest2 must have kept its 3 through the tap, or the sum would lack a number. Nest1 is free for
  // the 9 because its 2 was dragged away.
  Play("tap Pinwheel2\n drag Egg9 Nest1\n clears");  // 9 + 3 x 6
}

TEST_F(NumberSlotTest, ASignIsTurnedBackByASecondTapAndLeftAloneByASwipe) {
  // Pinwheel1 ends up turned once, as the swipe adds nothing, and Pinwheel2 is back where it
  // began. The sum is then 6 x 3 + 9 = 27, the same total as 9 + 3 x 6.
  Play("game 34\n talk\n tap Pinwheel1\n tap Pinwheel2\n tap Pinwheel2\n drag Pinwheel1 Rooster");
  Play("drag Egg6 Nest1\n drag Egg3 Nest2\n drag Egg9 Nest3\n clears");
}

TEST_F(NumberSlotTest, ATileIsDroppedOnlyByTheLastFingerOnItAndNotByAPause) {
  Play("game 18\n talk");
  const Vec2 supply = Where("Jelly7");
  // The pause comes in place of an up while the tile hangs over the plate, and the tile must go
  // home rather than drop there.
  Play("down 0 Jelly7\n move 0 Plate1\n pause\n resume\n wait 0.1");
  EXPECT_EQ(Where("Jelly7"), supply);

  // Finger 2 takes the tile over from finger 1 and drops it on Plate2. When finger 1 goes up over
  // Plate1 afterwards, nothing may land there.
  Play("down 1 Jelly1\n move 1 Plate1\n down 2 Plate1\n move 2 Plate2\n up 2\n up 1\n wait 0.1");
  EXPECT_EQ(Where("Jelly1"), Where("Plate2"));
}

TEST_F(NumberSlotTest, ASignIsTurnedOnceByTwoFingersAndNotByAPause) {
  Play("game 34\n talk\n down 1 Pinwheel2\n down 2 Pinwheel2\n up 1\n up 2\n wait 0.5");
  // One turn is 45 degrees. If each finger turned the sign, the second would bring it back to 0.
  EXPECT_EQ(SceneObject::Find("Pinwheel2")->Rotation(), 45);
  Play("down 0 Pinwheel1\n pause\n resume\n wait 0.5");
  EXPECT_EQ(SceneObject::Find("Pinwheel1")->Rotation(), 0);
}

}  // namespace
}  // namespace oona
