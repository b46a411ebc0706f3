/*
 * Carries one visit to a stage from set-up to departure. AppManager is given InitComplete as a
 * callback, and that builds the content, the HUD and the sensors from the game's row before it
 * starts the clocks. After that the clock and joypad routines do the running work and idle while
 * IsGamePause is true. The screen block is a separate gate, which content asks about before it
 * takes input. The Load methods close the visit and block the screen first.
 */
#include "stage/game_scene_manager.h"

#include <glm/common.hpp>

#include "app/app_manager.h"
#include "app/services/android_manager.h"
#include "app/services/gyro_sensor.h"
#include "app/sound/sound_manager.h"
#include "app/tov_scene_manager.h"
#include "blocks/gestures/contact_checkers.h"
#include "blocks/inventory/inventory_action.h"
#include "blocks/movers/placement_setters.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "stage/input/inven_list_item.h"
#include "stage/input/joypad_controller.h"
#include "stage/input/zoom_controller.h"
#include "stage/popups/hint_pop_setter.h"
#include "stage/popups/talk_popups.h"

namespace oona {
namespace {

/// Both of the stage's clocks go in steps of this many seconds.
constexpr float kClockStep = 0.5F;

float ShakeThreshold(int gameID) {
  if (gameID == 36) return 90;
  return gameID == 48 ? 60 : 120;
}

}  // namespace

GameSceneManager& Stage() { return *AppManager::Instance().gameMgr; }

void GameSceneManager::Describe(Type<GameSceneManager>& type) {
  using Self = GameSceneManager;
  type.Field("gameParent", &Self::gameParent);
  type.Field("screenBlock", &Self::screenBlock);
  type.Field("limiter", &Self::limiter);
  type.Field("timeIcon", &Self::timeIcon);
  type.Field("touchIcon", &Self::touchIcon);
  type.Field("limitCountTxt", &Self::limitCountTxt);
  type.Field("catFoodCount", &Self::catFoodCount);
  type.Field("satanIcon", &Self::satanIcon);
  type.Field("titleNumber", &Self::titleNumber);
  type.Field("invenList", &Self::invenList);
  type.Field("invenListParent", &Self::invenListParent);
  type.Field("prefInvenItem", &Self::prefInvenItem);
  type.Field("joypad", &Self::joypad);
  type.Field("joypad2", &Self::joypad2);
  type.Field("popupParent", &Self::popupParent);

  // Callbacks are given as strings, as in Init(&Object(), "InitComplete") or
  // SetCallback(&Object(), "ClosedQuizPop"), so a name here has to match the string at the place
  // that passes it.
  type.Method("InitComplete", &Self::InitComplete);
  type.Method("ShakeResult", &Self::ShakeResult);
  type.Method("ClickedGoMain", &Self::ClickedGoMain);
  type.Method("ClickedMission", &Self::ClickedMission);
  type.Method("ClickedRetry", &Self::ClickedRetry);
  type.Method("ClickedHint", &Self::ClickedHint);
  type.Method("ClosedQuizPop", &Self::ClosedQuizPop);
  type.Method("ClosedHintPop", &Self::ClosedHintPop);
  type.Method("ClosedClearTalkPop", &Self::ClosedClearTalkPop);
  type.Method("ClosedRescuePop", &Self::ClosedRescuePop);
  type.Method("ClosedIQBonusPop", &Self::ClosedIQBonusPop);
  type.Method("CallbackBtnGoHome", &Self::CallbackBtnGoHome);
  type.Method("CallbackBtnNextLevel", &Self::CallbackBtnNextLevel);
  type.Method("CallbackBtnAdsCatfood", &Self::CallbackBtnAdsCatfood);
  type.Method("CallbackBtnRetry", &Self::CallbackBtnRetry);
  type.Method("CallbackBtnSkip", &Self::CallbackBtnSkip);
  DescribePrizes(type);
}

// ---- Set-up

void GameSceneManager::OnCreate() {
  AppManager::Instance().Init(&Object(), "InitComplete");
  AppManager::Instance().gameMgr = this;
}

void GameSceneManager::OnEnable() {
  // Before the set-up the row is still blank, so the clocks wait for InitComplete. Once a result
  // is in, enabling the object does not start them again.
  if (isInit && !isDecided) StartClocks();
}

void GameSceneManager::OnDestroy() {
  // The player moves on from a stage, mostly to another: after all 79 the kept contents would fill
  // megabytes. A retry comes straight back, and finds it built.
  if (isInit && !Global::isRetry) Utility::ForgetPrefabs_Game(gameID);
}

void GameSceneManager::InitComplete() {
  gameID = Global::currentGameID;
  // Read and cleared in one go, so the flag holds for this set-up only. When OnDestroy looks at
  // it, it tells whether a retry was asked for during this visit.
  const bool isRetry = std::exchange(Global::isRetry, false);
  const auto row = DBManager::Instance().GetGameData(gameID);
  const SceneObject* prefab = Utility::GetPrefabs_Game(gameID);
  // Leaving here keeps isInit false, so OnEnable starts no clocks and OnDestroy forgets no prefab
  // for a stage that was not built.
  if (!row || !prefab) {
    Log::Error("game {} has no {}", gameID, row ? "template" : "row");
    AppManager::Instance().TellStageIsDamaged();
    return LoadMainScene();
  }

  // The row has to be stored before the steps below, as each of them reads it.
  data = *row;
  limitTime = data.Timer;
  actionLimit = data.ActionLimit;
  CreateGame(*prefab);
  SetUpHud();
  SetUpSensors();
  // The quiz opens by itself only when this is not a retry and the stage has not been won. It
  // comes before StartClocks, so the clocks begin paused while it is open.
  if (!isRetry && (!Global::currentStageData || Global::currentStageData->Win == 0)) CreateQuizPop();
  StartClocks();
  RefreshCatFood(BoxManager::Instance().GetHavings(HaveID::Catfood));
  AndroidManager::Instance().ResetKeyLog();
  isInit = true;
}

void GameSceneManager::CreateGame(const SceneObject& prefab) {
  gameContent = prefab.Instantiate(gameParent);
  gameContent->SetName(fmt::format("Game{}", gameID));
  gameContent->FillParent();
  if (data.OnTitle == 1) gameContent->SetAsFirstSibling();
  if (const auto* targets = gameContent->Get<ClearTargetSetter>()) clearTargets = targets->GetClearTarget();
}

void GameSceneManager::SetUpHud() const {
  const bool isTimed = data.Timer > 0;
  titleNumber->text = fmt::format("LV.{}", Global::selectedStageID);
  limiter->SetActive(isTimed || actionLimit > 0);
  timeIcon->SetActive(isTimed);
  touchIcon->SetActive(!isTimed);
  // For a timed game this is only a first value: StartCountTimer replaces it with the seconds
  // left. A game with both limits shows the time icon, not the touch icon.
  limitCountTxt->text = std::to_string(actionLimit);
  invenList->SetActive(data.UseInven == 1);
  joypad->Object().SetActive(data.UsePad == 1);
  joypad2->Object().SetActive(data.UsePad == 2);
  satanIcon->SetActive(data.ObjSatan != 1);
}

void GameSceneManager::SetUpSensors() {
  auto& zoom = gameParent->Require<ZoomController>();
  zoom.Init(gameContent);
  zoom.SetEnabled(data.UseZoom == 1);
  // Content that already has a GyroSensor keeps it with its own event, and ShakeResult is not
  // hooked up to it.
  if (data.UseShake == 1 && !gameContent->Get<GyroSensor>()) {
    gameContent->AddComponent<GyroSensor>().SetShakeEvent(ShakeThreshold(gameID), &Object(), "ShakeResult");
  }
  for (const ContactChecker* checker : gameContent->GetAllInChildren<ContactChecker>()) {
    // If several checkers are marked as starting, the last one found is moved by the pad. If none
    // is, padTarget stays null and the pad routine does nothing.
    if (checker->IsStartingTraget()) padTarget = checker->Object();
  }
}

// ---- Clocks and joypad

void GameSceneManager::StartClocks() {
  // Enabling the object again carries on with the time played and the time left, because playTime
  // and limitTime are members and are not reset here.
  Restart(coBestTimer, StartCountBestTimer());
  if (data.Timer > 0) Restart(coTimer, StartCountTimer());
  if (data.UsePad != 0) Restart(coPad, StartPadAction());
}

Routine GameSceneManager::StartCountBestTimer() {
  while (true) {
    co_await Seconds(kClockStep);
    // The time played grows in half seconds, and a step is counted or dropped whole by the state
    // at its end: a pause that closes before the step does costs nothing.
    if (!IsGamePause()) playTime += kClockStep;
  }
}

Routine GameSceneManager::StartCountTimer() {
  limitCountTxt->text = FormatF0(limitTime);
  // The tick sounds on every second step, so once a second, and not at zero. From 2 seconds the
  // steps give 1.5, 1 with a tick, 0.5 and 0, and then TimeOut follows. Paused steps raise the
  // step number too, but take no time off.
  for (int step = 1; limitTime > 0; ++step) {
    co_await Seconds(kClockStep);
    if (IsGamePause()) continue;
    limitTime -= kClockStep;
    limitCountTxt->text = FormatF0(limitTime);
    if (limitTime > 0 && step % 2 == 0) PlaySfx(SoundCode::SFX_19);
  }
  TimeOut();
}

Routine GameSceneManager::StartPadAction() {
  while (true) {
    co_await EndOfFrame();
    if (padTarget && !IsGamePause()) MovePadTarget();
  }
}

void GameSceneManager::MovePadTarget() const {
  const Vec2 padMove = (data.UsePad == 1 ? joypad : joypad2)->GetPadVector();
  // The first pad's markers bound both.
  const Vec2 topLeft = joypad->GetTopLeftPosition();
  const Vec2 bottomRight = joypad->GetBotRightPosition();
  // The speed is in units a frame, not a second: a pad vector of (1, 0) at speed 3 moves the
  // target by 3. Y grows upwards, so the lower bound pairs the left x with the bottom y. Markers
  // at (-300, 200) and (300, -200) give the range from (-300, -200) to (300, 200).
  padTarget->SetPosition(glm::clamp(padTarget->Position() + padMove * padSpeed, Vec2(topLeft.x, bottomRight.y),
                                    Vec2(bottomRight.x, topLeft.y)));

  const bool isMoving = padMove != Vec2(0, 0);
  auto* animator = padTarget->Get<Animator>();
  // Asks for the opposite clip, so Play is called only when the state changes. Calling it every
  // frame could keep the clip from getting past its start.
  if (animator && animator->IsPlaying(isMoving ? "Stop" : "Move")) animator->Play(isMoving ? "Move" : "Stop");
  if (const auto* facing = padTarget->Get<PadLocationSetter>()) facing->SetPadForce(padMove);
}

// ---- HUD

void GameSceneManager::RefreshActionCount(int ea) { limitCountTxt->text = std::to_string(ea); }

void GameSceneManager::RefreshCatFood(int ea) { catFoodCount->text = fmt::format("<sprite=0>{}", ea); }

void GameSceneManager::CountAction() {
  ++touchCount;
  ++playCount;
}

// The touch is counted before the limit is tested. With a limit of 3, the third touch returns 0
// and still shows its mark, while a fourth also returns 0 but shows none.
int GameSceneManager::CountTouch(bool is_effect, Vec2 pos) {
  CountAction();
  if (is_effect && touchCount <= actionLimit) WrongEffectPos(pos);
  RefreshActionCount(GetRestTouchCount());
  return GetRestTouchCount();
}

void GameSceneManager::AddIventory(InventoryAction& item) {
  invens.emplace_back(item);
  RefreshInvenUI();
}

void GameSceneManager::RemoveIventory(const InventoryAction& item) {
  // Only one: an object that was collected twice is in the bar twice.
  const auto entry = std::ranges::find(invens, &item, &Ref<InventoryAction>::Get);
  if (entry != invens.end()) invens.erase(entry);
  RefreshInvenUI();
}

// The bar is rebuilt from invens after every change, so that list alone decides what is shown and
// in which order. Each item is filled in before it is made active.
void GameSceneManager::RefreshInvenUI() const {
  Utility::ClearActiveChilds(*invenListParent);
  for (const auto& entry : invens) {
    SceneObject& item = prefInvenItem->Object().Instantiate(invenListParent);
    item.Require<InvenListItem>().Init(*entry, gameID, entry->GetObjID());
    item.SetActive(true);
  }
}

void GameSceneManager::SetBlocked(bool isBlocked) {
  // A stage without a screenBlock object cannot be blocked: this does nothing, and IsScreenBlocked
  // stays false.
  if (screenBlock) screenBlock->SetActive(isBlocked);
}

void GameSceneManager::AbsoluteScreenBlock() {
  ScreenBlock();
  if (screenBlock) screenBlock->SetAsLastSibling();
}

void GameSceneManager::CreateResultEffect(bool isCorrect, bool isEndObj, Vec2 pos) const {
  SceneObject& effect = Ref(Utility::GetPrefabs_Game("ResultEffect"))->Instantiate(gameParent);
  effect.SetPosition(pos);
  PlaySfx(isCorrect ? SoundCode::SFX_16 : SoundCode::SFX_17);
  effect.Require<Image>().sprite =
      Sprite::Load(isCorrect ? "Sprites/ResultEffect/Correct" : "Sprites/ResultEffect/Wrong");
  effect.Require<Animator>().Play(isEndObj ? "StartEnd" : "Start");
}

void GameSceneManager::WrongEffectPos(Vec2 pos) const {
  CreateResultEffect(false, true, pos);
  AppManager::Vibration();
}

void GameSceneManager::CreateQuizPop() {
  // A quiz without pages would close before it could be told whom to answer.
  if (DBManager::Instance().GetTalkQuizList(gameID).empty()) return;
  // Pauses the stage until ClosedQuizPop clears it. The return above must come first, because
  // without a popup no callback would end the pause.
  isMissionOn = true;
  OpenStagePopup<QuizPopSetter>("QuizPop", data).SetCallback(&Object(), "ClosedQuizPop");
}

void GameSceneManager::CreateHintPop(bool is_hint1, bool is_hint2) {
  isGamePause = true;
  OpenStagePopup<HintPopSetter>("HintPop", data, is_hint1, is_hint2).SetCallback(&Object(), "ClosedHintPop");
}

void GameSceneManager::ClickedGoMain() {
  PlaySfx(SoundCode::SFX_2);
  LoadMainScene();
}

void GameSceneManager::ClickedMission() {
  PlaySfx(SoundCode::SFX_2);
  // In game 73 the mission button is itself the answer, so pressing it wins instead of opening the
  // quiz.
  if (gameID == 73) return CustomResult(true);
  CreateQuizPop();
}

void GameSceneManager::ClickedRetry() {
  PlaySfx(SoundCode::SFX_2);
  // Has to be set before the scene changes: OnDestroy reads it to keep the built prefab, and the
  // next InitComplete reads it to leave out the quiz.
  Global::isRetry = true;
  BoxManager::Instance().AddGames_GameTry(gameID);
  LoadGameScene();
}

void GameSceneManager::ClickedHint() {
  PlaySfx(SoundCode::SFX_2);
  CreateHintPop(isOnHint1, isOnHint2);
}

// ---- Leaving

void GameSceneManager::LoadMainScene() {
  ScreenBlock();
  Global::isReplay = false;
  Global::scene = Scene::Main;
  Tov_SceneManager::Instance().LoadScene(Scene::Main, true);
}

void GameSceneManager::LoadHomeScene() {
  ScreenBlock();
  Global::isReplay = false;
  Global::scene = Scene::Home;
  AppManager::Instance().CreateLoadingFadePop(Scene::Home);
}

void GameSceneManager::LoadGameScene() {
  ScreenBlock();
  // Unlike the other two ways out, this one leaves isReplay as it is, since the player stays in
  // the game scene.
  Global::scene = Scene::Game;
  Tov_SceneManager::SceneLoad(Scene::Game);
}

// The block goes up before the wait, so the screen is already shut while the delay runs. The load
// method comes as a member pointer, which lets one routine serve all three destinations.
Routine GameSceneManager::DelayLoad(float sec, void (GameSceneManager::*load)()) {
  ScreenBlock();
  co_await Seconds(sec);
  (this->*load)();
}

}  // namespace oona
