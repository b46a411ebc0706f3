/*
 * Plays single stages on the headless host: a test enters a game, with template text or SQL where
 * it needs them, acts by touches and waits, then reads the clock, the popups, the scene or the
 * journal. Waits are chosen to pass the moment under test. Errors that a test provokes must be
 * taken from the journal, or the fixture fails it.
 */
#include "app/sound/sound_code.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "stage/helpers/sandglass.h"
#include "support/stage_test.h"

namespace oona {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class StagePlay : public StageTest {
 protected:
  // Shows what the stage limits: the seconds left under a Timer, the touches left under an
  // ActionLimit.
  static std::string Counter() { return TextOf(*Named("Limiter").FindDescendant("Count")); }
  std::vector<std::string> TakeSounds() const { return host->journal.TakeNames("sound"); }
};

TEST_F(StagePlay, TheClockStandsUnderTheQuizAndTheHintsAndARetrySkipsTheQuiz) {
  Enter(56, "", R"(UPDATE GameState SET Timer = 10; UPDATE NewStage SET Rescue = 'o';
      INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (56, 2, 30), (56, 1, -1);
      INSERT INTO TalkQuiz_kr (GameID, CharID, RightPos, Text) VALUES (56, 'Imp', 1, 'a'), (56, 'Oona', 0, 'b'))");
  Wait(3);
  EXPECT_EQ(CountOf("Challenge"), 2);
  Press("NextPage");
  const auto portraits = Named("Speakers").GetAllInChildren<Image>();
  ASSERT_EQ(portraits.size(), 2U);
  EXPECT_EQ(portraits[0]->color, kGray);
  EXPECT_GT(portraits[0]->Object().Position().x, portraits[1]->Object().Position().x);
  EXPECT_EQ(Stage().GetLimitTime(), 10);

  Tap("NextPage");
  // The clock falls in halves, which a float holds exactly, so == can match; 8.5 is shown as 9.
  StepUntil([] { return Stage().GetLimitTime() == 8.5F; });
  EXPECT_EQ(Counter(), "9");
  Press("BtnHint");
  // Longer than the 8.5 seconds left, so a clock running behind the hints would end the stage
  // here.
  Wait(20);
  Press("Panel/Close");
  Press("BtnRestart");
  EXPECT_THAT(OpenPopups(), IsEmpty());
  // The retry starts from 10 again, and 11 seconds outlast it only if no quiz holds the clock.
  Wait(11);
  EXPECT_THAT(OpenPopups(), ElementsAre("WrongPop"));
}

TEST_F(StagePlay, TheQuizPausesUntilItAnswersAndTheCountDownKeepsItsStepsAcrossIt) {
  Enter(56, "", R"(UPDATE GameState SET Timer = 10;
      INSERT INTO TalkQuiz_kr (GameID, CharID, RightPos, Text) VALUES (56, 'Imp', 1, 'a'))");
  // A quarter of a step before the count-down's second step, which is a whole second.
  Wait(0.75F);
  TakeSounds();
  Tap("NextPage");
  EXPECT_FALSE(Stage().IsMissionOn());
  EXPECT_EQ(Stage().GetLimitTime(), 10);
  // From 0.75, this passes the step due at 1.0, so 10 becomes 9.5; a count begun afresh at the tap
  // would need 0.5 seconds and still read 10.
  Wait(0.3F);
  EXPECT_EQ(Stage().GetLimitTime(), 9.5F);
  EXPECT_THAT(TakeSounds(), Contains(HasSubstr(SoundCode::SFX_19)));
  Wait(0.5F);
  EXPECT_EQ(Stage().GetLimitTime(), 9);
  EXPECT_THAT(TakeSounds(), Not(Contains(HasSubstr(SoundCode::SFX_19))));
}

TEST_F(StagePlay, AQuizWithoutPagesDoesNotPauseTheStage) {
  Enter(56, "");
  Press("BtnMission");
  EXPECT_FALSE(Stage().IsGamePause());
}

TEST_F(StagePlay, AGameWithoutRowOrSoundTemplateIsToldAndLeftForTheMap) {
  // 500 has a row but no template, 501 has no row, and 502 has both, but its YAML does not parse.
  Enter(56, "", "INSERT INTO GameState (GameID) VALUES (500), (502)");
  WriteContent("Prefabs/Game/Game502.yaml", "size: ]");
  for (const auto& [game, complaint] : {std::pair{500, "no template"}, {501, "no row"}, {502, "Game502.yaml:1"}}) {
    Global::currentGameID = game;
    Press("BtnRestart");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(complaint)));
    EXPECT_EQ(Scenes::Get().ActiveName(), "MainScene");
    Press("AdsNoticePop/Panel/Ok");
    EXPECT_FALSE(host->GetEngine().IsAborted());
    // The next case needs a playable stage again, with a BtnRestart to press.
    Global::currentGameID = 56;
    EnterAgain();
  }
}

TEST_F(StagePlay, ARetryFindsTheStageAsItWasBuiltButAVisitFromTheMapBuildsItAgain) {
  Enter(56, "{name: First}");
  WriteContent("Prefabs/Game/Game56.yaml", "{use: Prefabs/Game/Kit/Stage, children: [{name: Second}]}");
  Press("BtnRestart");
  EXPECT_EQ(CountOf("First"), 1);
  EnterScene(Scene::Main);
  EnterAgain();
  EXPECT_EQ(CountOf("First"), 0);
  EXPECT_EQ(CountOf("Second"), 1);
}

TEST_F(StagePlay, TheLastOfTheLimitedTouchesCanStillClear) {
  Enter(12, R"({name: ScreenCat, at: [-300, 0], size: 200, Image: {}, ActionObj: {isFixedObj: true}},
               {name: Other, at: [300, 0], size: 200, Image: {}, ActionObj: {isFixedObj: true}})",
        "UPDATE GameState SET ActionLimit = 2");
  // The first touch goes to Other in both passes, so the last is made with the count at 1.
  for (const auto& [last, popup] : {std::pair{"Other", "WrongPop"}, {"ScreenCat", "CorrectPop"}}) {
    Tap("Other");
    EXPECT_EQ(Counter(), "1");
    Tap(last);
    Wait(2);
    EXPECT_THAT(OpenPopups(), ElementsAre(popup));
    EnterAgain();
  }
}

TEST_F(StagePlay, AMalformedFailTextIsShownAsItStands) {
  Enter(64, "{name: No, size: 200, Image: {}, Button: {onClick: SetResult}, CustomResultTrigger: {}}",
        "INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES (64, 'WrongDay', '{0 {1}')");
  Tap("No");
  Wait(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("malformed")));
  EXPECT_EQ(TextOf(Named("Comment")), "{0 {1}");
}

TEST_F(StagePlay, ThePadMovesItsTargetWithinItsBoundsAndOppositeButtonsCancel) {
  Enter(4,
        "{name: Mover, size: 100, ContactChecker: {isStartingTarget: true}, PadLocationSetter: {isUseHorizontal: true, "
        "isLeftIsFlip: true}}",
        "UPDATE GameState SET UsePad = 1");
  host->Down(0, Named("PadLeft").Position());
  host->Down(1, Named("PadRight").Position());
  const float x = Named("Mover").Position().x;
  Wait(1);
  EXPECT_EQ(Named("Mover").Position().x, x);
  host->Up(1);
  // Long enough to reach the left bound, where the position equals that of PadTopLeft exactly.
  Wait(10);
  EXPECT_EQ(Named("Mover").Position().x, Named("PadTopLeft").Position().x);
  EXPECT_EQ(Named("Mover").Scale().x, -1);
}

TEST_F(StagePlay, ZoomNeverShrinksTheStageNorPansPastItsBackdrop) {
  Enter(56, "{use: Prefabs/Sets/Park}", "UPDATE GameState SET UseZoom = 1");
  host->Pinch(At(0, 0), 600, 100);
  EXPECT_EQ(Stage().GetZoomRate(), 1);
  host->Pinch(At(0, 0), 200, 900);
  EXPECT_GT(Stage().GetZoomRate(), 2);
  // Eight drags of 1200 push far beyond the backdrop's left edge, which must stop at x 0.
  for (int i = 0; i < 8; ++i) Drag(At(-600, 0), At(600, 0));
  EXPECT_NEAR(Named("Set").WorldBounds().min.x, 0, 0.1);
}

TEST_F(StagePlay, ThePanDoesNotJumpWhenTheRestingFingerOfAPinchIsLifted) {
  Enter(56, "{use: Prefabs/Sets/Park}", "UPDATE GameState SET UseZoom = 1");
  Down(At(-300, 0), 0);
  Down(At(-100, 0), 1);
  for (const float x : {-50, 300}) Move(At(x, 0), 1);
  const float before = Stage().GetGameContent()->Position().x;
  Up(0);
  for (const float x : {310, 320}) Move(At(x, 0), 1);
  // The finger still down goes from 300 to 320; 9.9 to 20.1 passes whether or not its first move
  // counts, while a jump from the lifted finger's place would be hundreds.
  EXPECT_NEAR(Stage().GetGameContent()->Position().x - before, 15, 5.1);
}

TEST_F(StagePlay, TheHourglassRefillsOnItsFirstTurnAndThenHoldsWhatRanThrough) {
  Enter(19, R"({name: Glass, size: 200, Image: {}, Button: {onClick: ReverseTime},
                SandglassTimer: {timeTxt: Left, startTime: 10, isCustomResult: true}, children: [{name: Left, Text: {}}]})");
  Wait(3);
  Tap("Glass");
  // The first turn refills the glass to 10, so four whole seconds leave 6; the second turn then
  // shows the 4 that ran through, and 6 more seconds outlast those.
  Wait(4.1F);
  EXPECT_EQ(The<SandglassTimer>("Glass").GetTime(), 6);
  Tap("Glass");
  EXPECT_EQ(TextOf(Named("Left")), "4");
  Wait(6);
  EXPECT_THAT(OpenPopups(), ElementsAre("WrongPop"));
}

TEST_F(StagePlay, AKeypadKeepsItsLatestKeysAndGivesUpAtItsLimit) {
  Enter(71, R"({name: Display, Text: {}, CheckedTextCollector: {printText: ., baseText: 가가, failCountLimit: 2,
                                                               wrongTarget: Lose, wrongMethodName: SetResult}},
               {name: Lose, CustomResultTrigger: {}},
               {name: A, at: [-300, 0], size: 200, Image: {}, Button: {onClick: Display.Input(가)}},
               {name: B, size: 200, Image: {}, Button: {onClick: Display.Input(나)}},
               {name: Go, at: [300, 0], size: 200, Image: {}, Button: {onClick: Display.Enter}})");
  for (const char* key : {"A", "A", "B"}) Tap(key);
  // The display holds two characters, as many as baseText, so the third key pushes out the oldest:
  // 가가 becomes 가나.
  EXPECT_EQ(TextOf(Named("Display")), "가나");
  Tap("Go");
  EXPECT_EQ(TextOf(Named("Display")), "");
  EXPECT_FALSE(Stage().IsGameFinished());
  EXPECT_THAT(host->journal.TakeNames("vibration"), Contains("vibration"));
  // The display is empty now, and entering that still counts as the second failure, which meets
  // failCountLimit and calls SetResult on Lose.
  Tap("Go");
  EXPECT_TRUE(Stage().IsGameFinished());
}

}  // namespace

}  // namespace oona
