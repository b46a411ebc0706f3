#pragma once

#include <string>

#include "engine/scene/component.h"

// Components that each keep one thing about an element as it should be.
namespace oona {

class Image;
class Toggle;

/// Keeps its object on top of its siblings.
class AlwaysLastLayerSetter final : public Component {
 private:
  void OnUpdate() override { Object().SetAsLastSibling(); }
};

/// Shows `changeTarget` exactly while `target` is enabled.
class ImageEnableSyncer final : public Component {
 public:
  static void Describe(Type<ImageEnableSyncer>& type);

 private:
  void OnUpdate() override;

  Ref<Image> target;
  Ref<Image> changeTarget;
};

/// Shows `onLabel` exactly while `toggle` is on.
class ImageLabelToggle final : public Component {
 public:
  static void Describe(Type<ImageLabelToggle>& type);

 private:
  void OnUpdate() override;

  Ref<Toggle> toggle;
  Ref<Image> onLabel;
};

/// Gives one image the picture of another, on request.
class SpritePaster final : public Component {
 public:
  static void Describe(Type<SpritePaster>& type);

  void PasteSprite();

 private:
  Ref<Image> copy;
  Ref<Image> paste;
};

/// Fills its label with an interface text.
class TextSetter final : public Component {
 public:
  static void Describe(Type<TextSetter>& type);

 private:
  void OnStart() override;

  std::string textID;
};

/// Lets touches pass through the transparent parts of its image.
class UI_ImageSubSetter final : public Component {
 public:
  static void Describe(Type<UI_ImageSubSetter>& type);

 private:
  void OnStart() override;

  float alphaHitTestMinimumThreshold = 0;
};

/// Only marks its object.
class PerspectiveImage final : public Component {};

}  // namespace oona
