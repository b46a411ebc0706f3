#pragma once

#include "engine/ui/scroll_view.h"

namespace oona {

class HomeSceneManager;

/// A scroll view that two fingers zoom instead of panning. It starts at its smallest zoom.
class PinchableScrollRect final : public ScrollView {
 public:
  static void Describe(Type<PinchableScrollRect>& type);

  /// Between two screen points, in the content's own units.
  float Distance(Vec2 first, Vec2 second) const;
  /// Changes the pivot and leaves the object where it is.
  static void SetPivot(SceneObject& object, Vec2 pivot);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void SetContentAnchoredPosition(Vec2 position) override;

  float _minZoom = 0.5F;
  float _maxZoom = 1.5F;

  bool isPinching = false;
  float startDistance = 0;
  float startScale = 1;
  float nextScale = 1;
  /// Where on the screen the pinch began. What is there stays there.
  Vec2 focus{0, 0};
};

/// Tells the home's controller when the view beside it has reached a zoom limit.
class PinchableScrollRectSurport final : public Component {
 public:
  static void Describe(Type<PinchableScrollRectSurport>& type);

  void OpenZoomMinToast();
  void OpenZoomMaxToast();

 private:
  Ref<HomeSceneManager> body;
};

}  // namespace oona
