#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace oona {

class Text;
class ToastPopSetter;

/// The home scene's controller: its buttons, album mode and the grandmother's rounds, and the dealing
/// of affection hearts (heart_schedule.cpp).
class HomeSceneManager final : public Component {
 public:
  static void Describe(Type<HomeSceneManager>& type);

  /// The controller that the hub knows, for what lives in the home.
  static HomeSceneManager& Live();

  bool IsInit() const { return isInit; }
  bool IsAlbumMode() const { return isAlbumMode; }

  /// The corners of the view rectangle, which reaches a little beyond the screen.
  const SceneObject& GetTopLeftLimit() const { return *markerTL; }
  const SceneObject& GetBottomRightLimit() const { return *markerBR; }
  bool IsInView(const SceneObject& object) const;

  void RefreshCatCount(int ea, int limit) const;
  void CreateCatBoxPop() const;

  /// Enters album mode, and leaves it.
  void ClickedPhotoClose() { SetAlbumMode(true); }
  void ClickedPhotoOpen() { SetAlbumMode(false); }

  void OpenZoomMinToast();
  void OpenZoomMaxToast();
  /// A toast that is still up is used again.
  void CreateToastPop(std::string text, float duration, float y);

  void ScreenBlock() const;
  bool IsScreenBlocked() const { return screenBlock && screenBlock->IsActive(); }
  void LoadMainScene() const;
  Routine DelayLoadMainScene(float sec) const;

 private:
  void Validate(const Validator& check) const override;
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  void InitComplete();
  void ClickedCatBox();
  void ClickedExit();
  void ClickedPhotoFrame();
  void SetAlbumMode(bool isOn);
  Routine StartGrandMotherChanger();

  // ---- Hearts

  void InitHearts();
  void BeginHeartPeriod();
  /// Puts a heart on each of `heartCats`, and stores them as the period's slots.
  void DealHearts() const;
  bool HasHeart(const std::string& catId) const;
  Routine DearCheckTimer();

  Ref<SceneObject> catRoot;
  Ref<SceneObject> catHeart;
  Ref<SceneObject> markerTL;
  Ref<SceneObject> markerBR;
  Ref<SceneObject> screenBlock;
  Ref<SceneObject> mapList;
  Ref<SceneObject> exit;
  Ref<SceneObject> catCount;
  Ref<Text> catCountState;
  Ref<SceneObject> photoClose;
  Ref<SceneObject> photoOpen;
  Ref<SceneObject> photoFrame;
  std::vector<Ref<SceneObject>> grandmas;
  /// Whole seconds between two changes of the figure.
  int minTime = 0;
  int maxTime = 0;
  Ref<SceneObject> popupParent;

  RoutineHandle coChanger;
  /// One past the last figure stands for none, and -1 for no choice yet.
  int grandmaIdx = -1;
  bool isAlbumMode = false;
  Ref<ToastPopSetter> toast;
  bool isInit = false;
  std::string nextDearTime;
  std::vector<std::string> heartCats;
};

}  // namespace oona
