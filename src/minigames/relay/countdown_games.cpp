/*
 * Runs two games that poll the stage's clock and change an animation when a new third of the time
 * begins. CountdownStep turns the time left into a step, and CheckTimer keeps the last step in
 * `sequence` so that a clip starts only on a change. An early win stops the polling, blocks and
 * pauses the stage through HoldStage, and shows the ending object.
 */
#include "minigames/relay/countdown_games.h"

#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

constexpr float kCheckGap = 0.1F;
constexpr int kNotBegun = -1;
constexpr int kTimeUp = 4;

/// Which third of the stage's time is running, from 1 to 3.
int CountdownStep() {
  const float left = Stage().GetLimitTime();
  const float max = Stage().GetMaxLimitTime();
  // With a maximum of 9, a full 9 is not begun, 8 down to 6 is step 1, 5 down to 3 is step 2, 2 is
  // step 3, and 0 is time up.
  if (left <= 0) return kTimeUp;
  if (left < max / 3) return 3;
  if (left < 2 * max / 3) return 2;
  return left < max ? 1 : kNotBegun;
}

void HoldStage() {
  Stage().ScreenBlock();
  Stage().SetGamePause(true);
}

}  // namespace

void CarefullyBicycleGame::Describe(Type<CarefullyBicycleGame>& type) {
  using Self = CarefullyBicycleGame;
  type.Field("earPhone", &Self::earPhone).Required();
  type.Field("earPhonePos", &Self::earPhonePos).Required();
  type.Field("clearDistance", &Self::clearDistance);
  type.Field("restoreOn", &Self::restoreOn).Required();
  type.Field("scaler", &Self::scaler).Required();
  type.Field("caller", &Self::caller).Required();
  type.Field("normalGroup", &Self::normalGroup).Required();
  type.Field("goodGroup", &Self::goodGroup).Required();
  type.Method("CheckClear", &Self::CheckClear);
}

void CarefullyBicycleGame::Validate(const Validator& check) const {
  for (const char* state : {"Call1", "Call2", "Call3"}) check.State(&caller->Object(), state);
  check.State(goodGroup, "Start");
}

void CarefullyBicycleGame::OnUpdate() {
  // Puts a released earphone back every frame; `isClear` leaves it where it was pulled once the
  // game is won.
  if (!isClear && !earPhone->IsClicked()) earPhone->Object().SetPosition(earPhonePos->Position());
}

Routine CarefullyBicycleGame::CheckTimer() {
  while (true) {
    co_await Seconds(kCheckGap);
    const int step = CountdownStep();
    if (step == kTimeUp) break;
    // A stage not yet begun leaves `sequence` alone. It starts at 0, so step 1 counts as a change
    // and plays Call1.
    if (step != kNotBegun && std::exchange(sequence, step) != step) caller->Play(fmt::format("Call{}", step));
  }
}

void CarefullyBicycleGame::CheckClear() {
  DebugLog("----CheckClear");
  // Must run before OnUpdate has put the earphone back, or the distance is zero. A pull of exactly
  // `clearDistance` is still too short.
  if (glm::distance(earPhone->Object().AnchoredPosition(), earPhonePos->AnchoredPosition()) <= clearDistance)
    return restoreOn->SetActive(true);
  isClear = true;
  // A step that fell due just now must not cut into the ending.
  StopRoutine(coChecker);
  HoldStage();
  AutoDefaultScale();
}

void CarefullyBicycleGame::AutoDefaultScale() {
  scaler->SetScale({1, 1});
  normalGroup->SetActive(false);
  ShowAndPlay(*goodGroup);
}

void TestPaperGame::Describe(Type<TestPaperGame>& type) {
  type.Field("checkObjs", &TestPaperGame::checkObjs);
  type.Field("momOnj", &TestPaperGame::momOnj).Required();
  type.Field("angryOnj", &TestPaperGame::angryOnj).Required();
  type.Field("happyOnj", &TestPaperGame::happyOnj).Required();
  type.Field("testPaperAni", &TestPaperGame::testPaperAni).Required();
  type.Field("objMover", &TestPaperGame::objMover).Required();
  type.Method("CheckObjects", &TestPaperGame::CheckObjects);
  type.Method("CheckResult", &TestPaperGame::CheckResult);
}

void TestPaperGame::Validate(const Validator& check) const {
  for (const char* state : {"Step1", "Step2", "Step3", "Stop", "End"}) check.State(&testPaperAni->Object(), state);
  for (const auto& ending : {angryOnj, happyOnj}) check.State(ending, "Start");
}

Routine TestPaperGame::CheckTimer() {
  while (sequence != kTimeUp) {
    co_await Seconds(kCheckGap);
    const int step = CountdownStep();
    // Not begun is a step of its own here and plays Stop. Time up is stored before its End clip
    // plays, and that ends the loop.
    if (std::exchange(sequence, step) == step) continue;
    testPaperAni->Play(step == kTimeUp ? "End" : step == kNotBegun ? "Stop" : fmt::format("Step{}", step));
  }
}

Routine TestPaperGame::DelayCheckObject() {
  // Waits out the frame so that switches made during it are counted.
  co_await EndOfFrame();
  DebugLog("-----DelayCheckObject");
  if (Stage().GetLimitTime() > 0 && AreAll(checkObjs, true)) SetQuickClear();
}

void TestPaperGame::SetQuickClear() {
  objMover->SetPause();
  objMover->SetEnabled(false);
  HoldStage();
  CheckResult();
}

void TestPaperGame::CheckResult() {
  // Stops the polling first so that no later step replaces the End clip.
  StopRoutine(coChecker);
  momOnj->SetActive(false);
  ShowAndPlay(AreAll(checkObjs, true) ? *happyOnj : *angryOnj);
  testPaperAni->Play("End");
}

}  // namespace oona
