/*
 * Tests the command language that the other tests play the game with: how a target becomes a
 * point, which commands are refused and why, how long a wait lasts and what tree and log report.
 * Most cases run on a small title scene that the fixture writes, whose sizes and names make each
 * expected number easy to work out. Play fails a test when a command is refused, while Try hands
 * back the reason so that it can be checked. The last case uses the real title and follows the
 * move into a stage.
 */
#include <nlohmann/json.hpp>

#include "data/box_manager.h"
#include "data/global.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "support/play_test.h"

namespace oona {
namespace {

using ::testing::HasSubstr;

class PlaytestTool : public PlayTest {
 protected:
  // The scene has to be on disk before the first Game() or Play() loads the title. Two objects are
  // called Twin to make that name ambiguous, and the veil lets touches through to give the tree
  // something that cannot be hit.
  PlaytestTool() {
    scratch.Write("content/Scenes/TitleScene.yaml", R"yaml(
name: Room
children:
  - name: Big Switch (1)
    at: [100, 200]
    size: [200, 100]
    Image: {sprite: Sprites/UI/Panel}
    Button: {onClick: Play(On)}
    Animator:
      Off: {}
      On: {keys: {Lamp.active: {0: false, 1: true}}}
  - {name: Lamp, active: false, size: 300, Text: {text: "불이 #1 켜졌다"}}
  - {name: Left, children: [{name: Twin, size: 10}]}
  - {name: Right, children: [{name: Twin, at: [50, 0], size: 10}]}
  - name: Veil
    CanvasGroup: {blocksRaycasts: false}
    children: [{name: Sheet, Image: {}}]
)yaml");
  }
};

TEST_F(PlaytestTool, TargetsMeanPoints) {
  Game();
  // The middle of the screen is 720,1280 here, and y grows upwards. The switch at 100,200
  // therefore lies at 820,1480, and Right/Twin at 50,0 lies at 770,1280, which +5,-10 moves to
  // 775,1270. A pair without @ is taken as it is.
  const std::pair<const char*, Vec2> cases[] = {
      {"10,20.5", {10, 20.5}},           {"@-20,30", {700, 1310}},           {"Big Switch (1)", {820, 1480}},
      {"Right/Twin+5,-10", {775, 1270}}, {"Right/Twin-70,+20", {700, 1300}}, {"/Room/Left/Twin", {720, 1280}},
  };
  for (const auto& [target, point] : cases) EXPECT_EQ(playtest::Locate(target), point) << target;
}

TEST_F(PlaytestTool, ARefusedCommandSaysWhyAndRunsNoStep) {
  // The cases cover bad words and numbers, targets that are hidden, ambiguous or off the screen,
  // and expectations that do not hold. The name anel is refused although Panel ends in it, while
  // UI/Panel is accepted further down: a sprite is matched by whole parts of its path.
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "unknown command"},
      {"wait", "SECONDS is missing"},
      {"wait -1", "must be a number"},
      {"wait nan", "must be a number"},
      {"wait 1 2", "unexpected \"2\""},
      {"tap Lamp", "no active object"},
      {"tap win", "no active object"},
      {"tap Twin", "fits 2 objects"},
      {"tap 5000,0", "off the screen"},
      {"tap 1.2.3,4", "not a target"},
      {"tap \"Big Switch", "quote"},
      {"drag Left Lamp", "no active object"},
      {"up 0", "not down"},
      {"tilt 1 0", "Z is missing"},
      {"key home", "one of: back"},
      {"type 안녕", "no text field"},
      {"game 99999", "no game"},
      {"resize 0x0", "a size"},
      {"shot /nowhere/a.png", "/nowhere"},
      {"until scene Moon", "one of: Title"},
      {"expect active Lamp", "found []"},
      {"expect no scene Title", "expected no scene Title"},
      {"expect sprite anel", "Sprites/UI/Panel"},
  };
  for (const auto& [command, reason] : cases) EXPECT_THAT(Try(command), HasSubstr(reason)) << command;
  // Even the refused wait and until commands must not have moved the game on, nor may the
  // incomplete tilt have reached the sensor.
  EXPECT_EQ(Time::Step(), 0);
  EXPECT_EQ(Device().motion.Acceleration(), MotionSensor::kAtRest);
}

TEST_F(PlaytestTool, UntilRunsJustLongEnough) {
  Play(R"play(tap "Big Switch (1)"+90,0  # near its edge
              expect sprite UI/Panel on "Big Switch (1)")play");
  // The tap lands 10 inside the right edge, as the switch is 200 wide, and starts a clip that
  // shows the lamp after one second. Half a second is too short, and the next until needs just the
  // other half. Inside quotes # is part of the text, outside it starts a comment.
  EXPECT_THAT(Try("until active Lamp within 0.5"), HasSubstr("after 0.5 s"));
  Play("until text \"#1 켜\"");
  EXPECT_NEAR(Time::Now(), 1, 0.1);
  // With a named object the whole text has to match, so the first word alone does not count.
  // Without one, a part was enough for the until above.
  Play("expect text \"불이 #1 켜졌다\" on Lamp\n expect no text 불이 on Lamp");
}

TEST_F(PlaytestTool, TheTreeListsActiveObjectsInDrawingOrder) {
  const playtest::Answer tree = Game().Execute("tree");
  EXPECT_EQ(tree["scene"], "Title");
  // The room, the switch, both sides with their twins, the veil and the sheet make eight. The lamp
  // is inactive and left out.
  EXPECT_EQ(tree["objects"].size(), 8U);
  // The rect gives the lower left corner and the size: the centre 820,1480 less half of 200 by 100
  // is 720,1430.
  EXPECT_EQ(
      tree["objects"][1].dump(),
      R"json({"path":"Room/Big Switch (1)","rect":[720.0,1430.0,200.0,100.0],"hit":true,"sprite":"Sprites/UI/Panel"})json");
  EXPECT_EQ(tree["objects"].back()["path"], "Room/Veil/Sheet");
  EXPECT_EQ(tree["objects"].back()["hit"], false);
}

TEST_F(PlaytestTool, EventsLastUntilTheLogIsReadAndErrorsFailTheWalkthrough) {
  Game();
  Device().system.OpenLink("https://example.com");
  Play("wait 0\n expect event link https://example.com\n expect no event sound");
  // Reading the log empties it, which is why the same link is no longer found afterwards.
  EXPECT_EQ(Game().Execute("log")["events"].dump(), R"([{"kind":"link","name":"https://example.com"}])");
  Play("expect no event link");

  Log::Error("a fault");
  EXPECT_THAT(Try("wait 0"), HasSubstr("a fault"));
}

TEST_F(PlaytestTool, TheWallClockRunsOnThroughPausesAndRestarts) {
  Play("wait 2\n resize 600x800\n pause\n wait 3600");
  // Two seconds at 60 steps each. The hour spent in the pause adds no step.
  EXPECT_EQ(Time::Step(), 120);
  EXPECT_THAT(Try("tap Left"), HasSubstr("paused"));
  Play("restart 60");
  EXPECT_EQ(Time::Step(), 0);
  // The clock starts at nine, and 2 + 3600 + 60 seconds later it is 10:01:02, so the pause counts
  // here.
  EXPECT_EQ(DateTime::Now().ToString(), "2026-01-05 10:01:02");
  // The height is fixed at 2560, and a window of 600 by 800 makes the width 2560 x 600 / 800 =
  // 1920.
  EXPECT_EQ(Screen::Size(), Vec2(1920, 2560));
}

TEST_F(PlayTest, GameEntersAStageFromTheTitleAndFromAnotherStage) {
  // The first round comes from the title, where no GameScene exists. The second enters the same
  // game again, and the old scene must be gone rather than reused.
  for (const int game : {1, 1}) {
    Game();
    const Ref<SceneObject> lastStage = SceneObject::Find("GameScene");
    Play("game {}", game);
    EXPECT_FALSE(lastStage);
    EXPECT_EQ(Global::currentGameID, game);
    EXPECT_EQ(Global::currentStageData.value().GameID, game);
    EXPECT_EQ(BoxManager::Instance().GetStages(1).value().GameID, game);
    Play("wait 3\n expect scene Game");
  }
}

}  // namespace
}  // namespace oona
