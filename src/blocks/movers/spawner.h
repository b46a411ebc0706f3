#pragma once

#include "app/ui/direction.h"
#include "blocks/wiring.h"

namespace oona {

/// Waddles sideways until it is past its end, where it is destroyed. Its picture faces left.
class ObjWalker final : public Component {
 public:
  static void Describe(Type<ObjWalker>& type);

  /// Call it while the object is off: the walk begins when it is switched on.
  void Init(Direction direction, float end_x);

 private:
  void OnEnable() override { ResumeRoutine(coMove); }
  Routine Walk(bool isLeft, float endX);

  /// Pixels a frame.
  float minSpeed = 0;
  float maxSpeed = 0;
  RoutineHandle coMove;
};

/// Marks what an `AutoObjCreator` has made.
class AutoObjMarker final : public Component {};

/// Where new objects appear: on the left or right edge of the area, on its top or bottom, or anywhere.
enum class GenStyle { Horizontal, Vertical, Area };
constexpr auto NamesOf(GenStyle /*tag*/) { return std::array{"Horizontal", "Vertical", "Area"}; }

/// Makes copies of a template at random times and places.
class AutoObjCreator final : public Component {
 public:
  static void Describe(Type<AutoObjCreator>& type);

 private:
  void OnEnable() override;
  Routine Generate();
  void Place(SceneObject& spawned) const;
  static void PutBehindLowerOnes(SceneObject& spawned, const std::vector<AutoObjMarker*>& others);

  GenStyle style = GenStyle::Horizontal;
  bool isLayerSort = false;
  Ref<SceneObject> prefObj;
  Ref<SceneObject> pointTopLeft;
  Ref<SceneObject> pointBotRight;
  float timeGapMin = 0;
  float timeGapMax = 0;
  /// The most that are about at once.
  int objMax = 0;
  /// It makes one more than this in all; 0 is no limit.
  int genLimit = 0;
  RoutineHandle coGen;
};

}  // namespace oona
