#pragma once

#include <optional>

#include "app/ui/direction.h"
#include "app/ui/pop_setter.h"
#include "app/utility.h"
#include "data/content_records.h"
#include "data/global.h"
#include "stage/helpers/result_helpers.h"
#include "stage/names.h"

namespace oona {

class CorrectPopSetter;
class InvenListItem;
class InventoryAction;
class JoypadController;
class Text;
struct Verdict;

/// The stage controller: it runs one visit to one stage. It builds the game's content, drives the HUD
/// and the clocks, judges what the content reports, and pays and leaves.
///
/// game_scene_manager.cpp has the play, stage_rules.cpp the judging, stage_outcome.cpp what follows it,
/// and stage_prizes.cpp the bonus games.
class GameSceneManager final : public Component {
 public:
  static void Describe(Type<GameSceneManager>& type);

  // ---- State

  bool IsInit() const { return isInit; }
  /// The quiz or the hints are open, content has asked for a pause, or the result is in.
  bool IsGamePause() const { return isMissionOn || isGameFinished || isGamePause; }
  void SetGamePause(bool isBool) { isGamePause = isBool; }
  bool IsMissionOn() const { return isMissionOn; }
  bool IsGameFinished() const { return isGameFinished; }
  void SetGameFinished(bool isBool) { isGameFinished = isBool; }
  float GetLimitTime() const { return limitTime; }
  float GetMaxLimitTime() const { return data.Timer; }
  SceneObject* GetGameContent() const { return gameContent; }
  float GetZoomRate() const { return gameContent->Scale().x; }

  void ScreenBlock() { SetBlocked(true); }
  /// Blocks the popups too.
  void AbsoluteScreenBlock();
  void ScreenFree() { SetBlocked(isDecided); }
  bool IsScreenBlocked() const { return screenBlock && screenBlock->IsActive(); }

  // ---- HUD

  void RefreshActionCount(int ea);
  void RefreshCatFood(int ea);
  /// Counts one limited action and returns how many are left.
  int CountTouch(bool is_effect, Vec2 pos);
  int GetRestTouchCount() const { return std::max(actionLimit - touchCount, 0); }
  /// A wrong mark and a buzz; play goes on.
  void WrongEffectPos(Vec2 pos) const;
  void WrongEffect() const { WrongEffectPos(gameContent->Position()); }

  void ClickedGoMain();
  void ClickedMission();
  void ClickedRetry();
  void ClickedHint();
  void SetOnHint1() { isOnHint1 = true; }
  void SetOnHint2() { isOnHint2 = true; }

  // ---- Inventory and joypad

  void AddIventory(InventoryAction& item);
  void RemoveIventory(const InventoryAction& item);
  SceneObject& GetInvenContent() const { return *invenListParent; }
  Vec2 GetLastInvenItemPos() const { return lastInvenItemPos; }
  void SetLastInvenItemPos(Vec2 pos) { lastInvenItemPos = pos; }

  void SetPadSpeed(float speed) { padSpeed = speed; }
  void StopPadAction() { padTarget = nullptr; }

  // ---- Reports from the content, each judged by the rules of this game

  void SelectObjectResult(SceneObject* go);
  void KnockingResult(const SceneObject* go);
  void CutLineResult(const std::string& go_name);
  void ShakeResult();
  void ContactResult(std::string_view go_name, std::string_view tgt_name);
  /// True when the item has caused a fail, and is used up by it.
  bool UseItemContactResult(std::string_view item_id, const Names& results);
  void ObjectCheckResult(const Names& results);
  void SlideObjResult(std::string_view go_name, Direction direction, float distance);
  void PlayActionResult(std::string_view go_name);
  void ObjectTimerResult(std::string_view go_name);
  void MathResult(bool isCorrect);
  void CustomResult(bool isCorrect);
  void CustomResult_GameOver(const std::string& wrong_text_id);
  // No game has a rule for these three.
  static void PicthResult(Vec3 accel) { DebugLog("--PicthResult {}, {}, {}", accel.x, accel.y, accel.z); }
  static void CombineResult(std::string_view go_name, const Names& results) {
    DebugLog("--CombineResult {} c = {}", go_name, results.size());
  }
  static void LinkedObjResult(const Names& results) { DebugLog("--LinkedObjResult c = {}", results.size()); }

  /// Replaces the fail id of game 27's burnt house, once.
  void SetCustomFailText(std::string text_id) { customTextID = std::move(text_id); }
  /// Fills the `{0}` of game 64's fail texts.
  void SetGameFailMemo(std::string fail_memo) { gameFailMemo = std::move(fail_memo); }

  // ---- The result. Only the first clear or fail of a visit counts.

  void GameClear(bool isEffect) { GameClear(0, isEffect); }
  void GameClear(float time, bool isEffect);
  void GameOver(bool isEffect) { GameOver("", isEffect); }
  void GameOver(std::string fail_id, bool isEffect) { GameOver(0, std::move(fail_id), isEffect); }
  void GameOver(float time, std::string fail_id, bool isEffect);

  // ---- The popups of a bonus game's prize, which only show it

  void CreateOonaBonusPop(const std::string& item, int count);
  /// Answers "CallbackRandomBoxPop".
  void CreateRandomBoxPop(bool isOK);
  void CreateGiftPop(const std::string& item_code, int count) const;
  void CreateGiftLosePop() const;

 private:
  /// Lets a popup's button be heard before the scene changes.
  static constexpr float kLeaveDelay = 0.3F;

  /// What a clear has paid, for the popups that show it.
  struct Rewards {
    std::string resquedCat;
    int prevIQ = 0;
    int addedIQ = 0;
    int bonusIQ = 0;
    int prevCoin = 0;
    int addedCoin = 0;
    bool isBonusGame = false;
  };

  /// Opens a popup of the stage above the others.
  template <class Setter, class... Arguments>
  Setter& OpenStagePopup(std::string_view name, Arguments&&... arguments) {
    return OpenPopup<Setter>(Utility::GetPrefabs_GamePopup(name), popupParent, std::forward<Arguments>(arguments)...);
  }

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnStart() override { Global::scene = Scene::Game; }

  void InitComplete();
  void CreateGame(const SceneObject& prefab);
  void SetUpHud() const;
  void SetUpSensors();
  void StartClocks();
  Routine StartCountBestTimer();
  Routine StartCountTimer();
  Routine StartPadAction();
  void MovePadTarget() const;
  void RefreshInvenUI() const;
  void CountAction();
  void SetBlocked(bool isBlocked);
  void CreateResultEffect(bool isCorrect, bool isEndObj, Vec2 pos) const;
  void CreateQuizPop();
  void CreateHintPop(bool is_hint1, bool is_hint2);
  void ClosedQuizPop() { isMissionOn = false; }
  void ClosedHintPop() { isGamePause = false; }

  void LoadMainScene();
  void LoadHomeScene();
  void LoadGameScene();
  void DelayLoadMainScene(float sec) { StartRoutine(DelayLoad(sec, &GameSceneManager::LoadMainScene)); }
  void DelayLoadHomeScene(float sec) { StartRoutine(DelayLoad(sec, &GameSceneManager::LoadHomeScene)); }
  void DelayLoadGameScene(float sec) { StartRoutine(DelayLoad(sec, &GameSceneManager::LoadGameScene)); }
  Routine DelayLoad(float sec, void (GameSceneManager::*load)());

  void Apply(const Verdict& verdict);
  SceneObject* Target(std::string_view name) const;
  bool AreTargetsOn(std::initializer_list<std::string_view> names) const;
  void JudgeCountedTouch();
  void TimeOut();

  /// False when a result is in already.
  bool Decide();
  Routine PlayClear(float time, bool isEffect);
  Routine PlayFail(float time, std::string fail_id, bool isEffect);
  void StoreClear();
  void StoreFirstClear(const Stages& stage);
  int ChallengeIQ() const;
  void CreateClearTalkPop();
  void ClosedClearTalkPop();
  void ClosedRescuePop();
  void ClosedIQBonusPop();
  void CallbackBtnGoHome() { DelayLoadHomeScene(kLeaveDelay); }
  void CallbackBtnNextLevel() { DelayLoadMainScene(kLeaveDelay); }
  void CallbackBtnAdsCatfood() {}
  void CallbackBtnRetry();
  void CallbackBtnSkip();

  static void DescribePrizes(Type<GameSceneManager>& type);
  void UseUpBonusGame();
  void CallbackBtnMiniGame();
  void DrawPrize(const std::vector<RPSResult>& rows, const char* insteadOfCat);
  void CallbackBtnCatfoodRPSGame() { CreateRPSGamePop(false); }
  void CallbackBtnAdsRPSGame() { CreateRPSGamePop(true); }
  void CreateRPSGamePop(bool is_ads);
  void CallbackEndRPSGamePop(const std::string& result);
  void CallbackRandomBoxPop(const std::string& result);
  void GrantPrize();
  void ClosedRescuePop_Oona() {}
  void CreateTryRoulettePop();
  void CallbackBtnCatfoodRoulette() { CreateRoulettePop(false); }
  void CallbackBtnAdsRoulette() { CreateRoulettePop(true); }
  void CreateRoulettePop(bool is_ads);
  void CallbackEndRoulette(const std::string& code);

  Ref<SceneObject> gameParent;
  Ref<SceneObject> screenBlock;
  Ref<SceneObject> limiter;
  Ref<SceneObject> timeIcon;
  Ref<SceneObject> touchIcon;
  Ref<Text> limitCountTxt;
  Ref<Text> catFoodCount;
  Ref<SceneObject> satanIcon;
  Ref<Text> titleNumber;
  Ref<SceneObject> invenList;
  Ref<SceneObject> invenListParent;
  Ref<InvenListItem> prefInvenItem;
  Ref<JoypadController> joypad;
  Ref<JoypadController> joypad2;
  Ref<SceneObject> popupParent;

  int gameID = 1;
  /// The game's row; blank before the set-up.
  GameData data;
  Ref<SceneObject> gameContent;
  ClearTargets clearTargets;
  bool isInit = false;

  bool isMissionOn = false;
  bool isGamePause = false;
  /// Content sets this too, before it reports; `isDecided` is the controller's own.
  bool isGameFinished = false;
  bool isDecided = false;
  bool isOnHint1 = false;
  bool isOnHint2 = false;

  float limitTime = 99;
  float playTime = 0;
  int actionLimit = 0;
  int touchCount = 0;
  int playCount = 0;
  RoutineHandle coBestTimer;
  RoutineHandle coTimer;
  RoutineHandle coPad;

  std::vector<Ref<InventoryAction>> invens;
  Vec2 lastInvenItemPos{0, 0};
  Ref<SceneObject> padTarget;
  float padSpeed = 3;

  /// The lines cut in game 3.
  Names resultObjs;
  std::string customTextID;
  std::string gameFailMemo;
  Rewards rewards;
  Ref<CorrectPopSetter> correctPop;

  /// What the bonus game is played for, from its first offer until it is granted.
  std::optional<RPSResult> rpsGameResult;
  std::string rpsResultCat;
  bool isBonusPlayed = false;
};

/// The live stage controller. There is none yet while the content is being created: a component of a
/// stage first reaches it in `OnStart`.
GameSceneManager& Stage();

}  // namespace oona
