#pragma once

#include <string>

#include "data/save_records.h"
#include "engine/scene/component.h"

namespace oona {

class InputField;
class LoadingFadeOutPopSetter;
class OonaSetter;
class Text;

/// The map scene's controller: its set-up and menus, the rules for entering a stage
/// (stage_entry.cpp), and what happens on coming back from one (return_flow.cpp).
class MainSceneManager final : public Component {
 public:
  static void Describe(Type<MainSceneManager>& type);

  /// The controller that the hub knows, for what lives on the map.
  static MainSceneManager& Live();

  bool IsInit() const { return isInit; }
  SceneObject* GetPopupParent() const { return popupParent; }

  void RefreshIQ(int iq) const;
  void RefreshCoin(int coin) const;
  void RefreshCatFood(int ea) const;

  /// The corners of the view band, which reaches a little beyond the screen.
  const SceneObject& GetTopLeftLimit() const { return *markerTL; }
  const SceneObject& GetBottomRightLimit() const { return *markerBR; }
  bool IsInViewBand(const SceneObject& object) const;

  void ScreenBlock() const;
  void ScreenBlockOff() const;
  bool IsScreenBlocked() const { return screenBlock && screenBlock->IsActive(); }
  void LoadGameScene() const;
  void LoadHomeScene() const;

  // ---- Entering a stage

  void ClickedStageAction(int stage);
  void CreateChargeRetryPop(int stage_id) const;
  void CreateBlockedStagePop(int stage_id) const;
  void CreateComingSoonPop() const;

  // ---- Coming back

  void SetOonaPosition(int stage) const;
  void MoveOona(int cur_stage, int next_stage) const;
  void CreateReviewPop(const std::string& pop_id, int stage_id) const;
  void CreateGiftEventPop(SceneObject& stage_obj) const;
  void CreateGiftPop(const std::string& item_code, int count) const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void InitComplete();
  void FocusMap() const;
  /// The scroll position that centres a stage's node.
  float FocusOf(int stage) const;
  void CheckMicPermission() const;
  void CallbackMicPermission(bool is_refreshPermission);
  void ClosedProloguePop();

  void ClickedHome();
  void ClickedShop();
  void ClickedNews();
  void ClickedSetting();

  SceneObject* FindNode(int stage) const;
  /// Won or skipped.
  static bool IsPassed(int stage);

  void EnterStage(const Stages& row);
  void EnterWithTypedGame(const Stages& row) const;
  void AnnounceIfComingSoon(int stage) const;
  void CallbackBlockedStagePop() { StartRoutine(CompleteBlockedAds()); }
  Routine CompleteBlockedAds();

  void StartedGame();
  void NextOonaAction();
  void CallbackReviewPopLeftBtn(const std::string& msg);
  void CallbackReviewPopRightBtn(const std::string& msg);
  void ClosedGiftEventPop(const std::string& msg);
  void ClosedGiftPop() { NextOonaAction(); }

  Ref<SceneObject> markerTL;
  Ref<SceneObject> markerBR;
  Ref<SceneObject> screenBlock;
  Ref<SceneObject> content;
  Ref<OonaSetter> oona;
  Ref<SceneObject> mapList;
  Ref<LoadingFadeOutPopSetter> loadingFadeOut;
  Ref<Text> iqNumber;
  Ref<Text> coinNumber;
  Ref<Text> catFoodCount;
  Ref<InputField> inputStage;
  Ref<SceneObject> popupParent;

  bool isInit = false;
  Ref<SceneObject> quitPop;
  int selectedAdsStage = 0;
};

}  // namespace oona
