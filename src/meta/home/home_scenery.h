#pragma once

#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

namespace oona {

class HomeSceneManager;
class Image;

/// A tile of the house, which holds its picture only while it is in view.
class HomeBgSpriteSetter final : public Component {
 public:
  static void Describe(Type<HomeBgSpriteSetter>& type);

 private:
  void OnStart() override;
  /// Late, so that a tile which this step's scrolling uncovers is drawn in this step.
  void OnLateUpdate() override;

  Sprite mySprite;
  Ref<Image> myImage;
};

/// Ends album mode when the photo frame's animation is over.
class HomeFrameCloser final : public Component {
 public:
  static void Describe(Type<HomeFrameCloser>& type);

 private:
  void EndFrame();

  Ref<HomeSceneManager> body;
};

/// Keeps a grandmother figure's picture off between her visits.
class GrandMotherSetter final : public Component {
 public:
  static void Describe(Type<GrandMotherSetter>& type);

 private:
  void StartFadeIn();
  void EndFadeOut();

  Ref<Image> grandMotherImg;
};

}  // namespace oona
