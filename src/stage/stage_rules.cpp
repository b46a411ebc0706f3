/*
 * Turns what the content reports, such as taps, contacts, used items and timers, into a clear, a
 * fail or nothing. Regular cases go to Judge with the game and a name; the exceptions stand here
 * beside that call. Both end in Apply, which hands the verdict to GameClear or GameOver. As those
 * accept only the first decision, a method may apply several verdicts in a row, and the first that
 * is not Nothing wins.
 */
#include "app/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "stage/game_scene_manager.h"
#include "stage/rule_tables.h"

namespace oona {

// How the stage controller judges what the content reports.
namespace {

bool HasAll(const Names& names, std::initializer_list<std::string_view> wanted) {
  return std::ranges::all_of(wanted, [&names](std::string_view name) { return names.contains(name); });
}

bool HasAny(const Names& names, std::initializer_list<std::string_view> wanted) {
  return std::ranges::any_of(wanted, [&names](std::string_view name) { return names.contains(name); });
}

void Play(const Ref<SceneObject>& object, std::string_view state) { object->Require<Animator>().Play(state); }

void Show(const Ref<SceneObject>& object, std::string_view state) {
  object->SetActive(true);
  Play(object, state);
}

/// A mini-game sits above the stage controller, so the two rules that reach one do so by name.
void SendIfUnderstood(SceneObject* target, std::string_view method) {
  if (target && target->Understands(method)) target->Send(method);
}

}  // namespace

// A verdict of Nothing matches neither line. The key becomes a string of its own here because the
// fail is played out after this call returns.
void GameSceneManager::Apply(const Verdict& verdict) {
  if (verdict.kind == Verdict::Kind::Clear) GameClear(verdict.delay, verdict.isEffect);
  if (verdict.kind == Verdict::Kind::Fail) GameOver(verdict.delay, std::string(verdict.failID), verdict.isEffect);
}

SceneObject* GameSceneManager::Target(std::string_view name) const {
  const auto found = clearTargets.find(name);
  return found == clearTargets.end() ? nullptr : found->second.Get();
}

// A target that is missing counts as off, so with three of four names present and active the
// answer is still false.
bool GameSceneManager::AreTargetsOn(std::initializer_list<std::string_view> names) const {
  return std::ranges::all_of(names, [this](std::string_view name) { return Target(name) && Target(name)->IsActive(); });
}

// Taps and slides are judged alike in these two games.
void GameSceneManager::JudgeCountedTouch() {
  if (gameID == 21 && AreTargetsOn({"SandManOk", "DiverOk", "FishOk", "MotorBoatOk"})) Apply(kClear.After(1));
  // SelectObjectResult asks the table first, so a last tap that clears the game wins over
  // EndChance, and the counter is then left as it is.
  if (gameID == 12 && !isDecided) {
    if (GetRestTouchCount() == 0) Apply(Fail("EndChance"));
    RefreshActionCount(GetRestTouchCount());
  }
}

void GameSceneManager::SelectObjectResult(SceneObject* go) {
  // Counted before the check for an object: a tap that hits nothing is an action too.
  CountAction();
  // Game 11 alone is judged on a tap that hits nothing, with an empty name.
  if (!go && gameID != 11) return;
  const std::string name = go ? go->Name() : "";
  Apply(Judge(Report::Select, gameID, name));
  JudgeCountedTouch();
  if (gameID == 4) padTarget = go;
  if (gameID == 20 && name == "TreeHiveArea") PlaySfx(SoundCode::SFX_30);
  if (gameID == 35 && go && name != "Ball") WrongEffectPos(go->Position());
  if (gameID == 40 && AreTargetsOn({"ClearChecker"}) && !IsGamePause()) Apply(kClear);
}

void GameSceneManager::SlideObjResult(std::string_view go_name, Direction direction, float distance) {
  DebugLog("--SlideObjResult {} {} {}", go_name, static_cast<int>(direction), distance);
  CountAction();
  JudgeCountedTouch();
}

void GameSceneManager::KnockingResult(const SceneObject* go) {
  if (go) Apply(Judge(Report::Knock, gameID, go->Name()));
}

void GameSceneManager::CutLineResult(const std::string& go_name) {
  // The insert fails for a line that is already in the set, so cutting it again neither counts nor
  // judges.
  if (gameID != 3 || !resultObjs.insert(go_name).second) return;
  // With a limit of 3, the third different line leaves 0 and brings the judgement: Cut_UL, Cut_DL
  // and Cut_VR clear the game, while Cut_UL, Cut_DL and Cut_VL fail it with CutFish.
  const int cutsLeft = actionLimit - static_cast<int>(resultObjs.size());
  if (cutsLeft <= 0) {
    const bool isFair =
        HasAll(resultObjs, {"Cut_UL", "Cut_DL", "Cut_VR"}) || HasAll(resultObjs, {"Cut_UR", "Cut_DR", "Cut_VL"});
    Apply(isFair ? kClear : Fail("CutFish"));
  }
  // Lines cut beyond the limit would otherwise show a negative count.
  RefreshActionCount(std::max(cutsLeft, 0));
}

void GameSceneManager::ShakeResult() {
  // Unlike a touch, a shake gets past the blocker: it must not undo a fail that is being acted out.
  if (IsScreenBlocked()) return;
  if (gameID == 2) {
    // The content hears nothing of the sensor, so this is its cue to act the clear out.
    if (SceneObject* quake = Target("Quake")) quake->SetActive(true);
    Apply(kClear);
  }
  if (gameID == 48) SendIfUnderstood(Target("Game48"), "ShakeIt");
  // All four have to be there before the first is touched, so the change of scene never happens by
  // halves.
  if (gameID == 36 && Target("Group1") && Target("Group2") && Target("Smoke1") && Target("Smoke2")) {
    Play(Target("Group1"), "FadeOut");
    Show(Target("Group2"), "FadeIn");
    Play(Target("Smoke1"), "FadeOut");
    Show(Target("Smoke2"), "FadeIn");
  }
}

void GameSceneManager::ContactResult(std::string_view go_name, std::string_view tgt_name) {
  // Apply would ignore a late contact by itself, but the block and the game-over clip would not,
  // hence the check of isDecided.
  if (go_name != "Cat" || (gameID != 4 && gameID != 22) || isDecided) return;
  ScreenBlock();
  if (gameID == 22) SendIfUnderstood(gameContent, "PlayGameOverAni");
  Apply(Judge(Report::Contact, gameID, tgt_name));
}

// Asks the table about each pair, such as "FireExt>FireArea1", and returns true at the first fail.
// A clear is applied but neither ends the search nor makes the answer true.
bool GameSceneManager::UseItemContactResult(std::string_view item_id, const Names& results) {
  if (gameID == 27 && item_id != "FireExt" && HasAny(results, {"FireArea1", "FireArea2", "FireArea3"})) ScreenBlock();
  return std::ranges::any_of(results, [&](const std::string& target) {
    const Verdict verdict = Judge(Report::UseItem, gameID, fmt::format("{}>{}", item_id, target));
    Apply(verdict);
    return verdict.kind == Verdict::Kind::Fail;
  });
}

void GameSceneManager::ObjectCheckResult(const Names& results) {
  // Here everything but Meat2 fails, an empty set included. In game 15 below, a missing wave is no
  // fail, just not yet a clear.
  if (gameID == 7) Apply(results.contains("Meat2") ? kClear : Fail("MeatUnripe"));
  if (gameID == 15 && HasAll(results, {"InWave1", "InWave2", "InWave3", "InWave4", "InWave5"}))
    Apply(kClear.After(0.5F));
}

void GameSceneManager::PlayActionResult(std::string_view go_name) {
  if (gameID == 27 && go_name == "BurnedHouseAni" && !customTextID.empty()) {
    // The exchange empties the stored key as it is used, so the end of another clip cannot fail
    // with it again.
    GameOver(std::exchange(customTextID, ""), true);
  } else if (gameID == 70 && go_name == "OonaBlock" && Target("OonaMove") && Target("MaskMove")) {
    // If both are on, OnePhoneBlocked is the fail, because the second verdict comes too late. If
    // neither is on, nothing happens, and the table is not asked.
    if (AreTargetsOn({"OonaMove"})) Apply(Fail("OnePhoneBlocked"));
    if (AreTargetsOn({"MaskMove"})) Apply(Fail("MaskBlocked"));
  } else {
    Apply(Judge(Report::PlayAction, gameID, go_name));
  }
}

void GameSceneManager::ObjectTimerResult(std::string_view go_name) {
  Apply(Judge(Report::ObjectTimer, gameID, go_name));
}

void GameSceneManager::MathResult(bool isCorrect) {
  if (gameID == 16 && !isCorrect) Apply(Fail("IKnew"));
  if (gameID == 33 && !isCorrect) Apply(Fail("EasyToTeachCat"));
}

void GameSceneManager::CustomResult(bool isCorrect) {
  // Comes before the table, so this delayed clear takes precedence over what the table says to
  // "true". With FullCat off, the table decides alone.
  if (gameID == 17 && isCorrect && AreTargetsOn({"FullCat"})) Apply(kClear.After(1));
  if (gameID == 36 && isCorrect) {
    if (!Target("Group1") || !Target("Group2")) return;
    // A correct answer counts only while Group2 is on, which is what the shake in ShakeResult
    // brings about; before that it is judged as "false".
    isCorrect = AreTargetsOn({"Group2"});
  }
  Apply(Judge(Report::Custom, gameID, isCorrect ? "true" : "false"));
}

void GameSceneManager::CustomResult_GameOver(const std::string& wrong_text_id) {
  // Game 30 fails without the mark and the buzz, game 47 with them.
  if (gameID == 30 || gameID == 47) GameOver(wrong_text_id, gameID == 47);
}

void GameSceneManager::TimeOut() {
  Apply(Judge(Report::TimeOut, gameID));
  if (gameID == 5 && Target("Cat2") && Target("Cat3")) {
    Apply(Fail(AreTargetsOn({"Cat2", "Cat3"}) ? "CatTakenOut_1" : "CatTakenOut_0"));
  }
  if (gameID == 6 && Target("Boom")) {
    // Shown at once, so it can be seen during the half second before the fail.
    Target("Boom")->SetActive(true);
    Apply(Fail("CutColorLine").After(0.5F));
  }
  // Stops input without deciding anything; the fails of these two games are in MathResult.
  if (gameID == 16 || gameID == 33) ScreenBlock();
  if (gameID == 66 && Target("TimeOutOn")) Target("TimeOutOn")->SetActive(true);
  if (gameID == 74) {
    // With DownSide on, TimeOver replaces Default2; otherwise FallCat replaces Default1.
    const bool isDown = AreTargetsOn({"DownSide"});
    Show(Target(isDown ? "TimeOver" : "FallCat"), "Start");
    Ref(Target(isDown ? "Default2" : "Default1"))->SetActive(false);
  }
}

}  // namespace oona
