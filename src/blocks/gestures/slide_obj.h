#pragma once

#include "app/ui/direction.h"
#include "blocks/wiring.h"
#include "engine/ui/pointer.h"

namespace oona {

class PageSetter;

/// A swipe. It plays the object's clip or turns a page, if it has either, and then fires its key.
class SlideObj final : public Component, public PressHandler {
 public:
  static void Describe(Type<SlideObj>& type);

  bool IsSlide() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  /// Its clip will not answer any more.
  void OnDisable() override { isSliding = false; }
  Routine JudgeAfterDrop(Vec2 endPos);
  void Judge(Vec2 endPos);
  void TurnPage();
  void CallbackPlayAction(const std::string& key);
  void CallbackPaging();
  void EndedAction(std::string_view key);

  Direction direction = Direction::None;
  float needDistance = 0;
  /// The finger may leave the object.
  bool isCheckWorldPos = false;
  std::string targetKey;
  bool isSlidedEnd = false;
  bool isSlidedResult = false;
  Ref<SceneObject> pagingTarget;
  Ref<PageSetter> pageSetter;

  Grip grip;
  Vec2 startPos{0, 0};
  float resultDistance = 0;
  bool isSliding = false;
};

}  // namespace oona
