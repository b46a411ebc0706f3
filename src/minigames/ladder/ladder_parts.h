#pragma once

#include "engine/scene/component.h"

namespace oona {

class LadderGame;
class Text;

/// One upright of a ladder, with the button that starts a walk down it.
class LadderGameLineSetter final : public Component {
 public:
  static void Describe(Type<LadderGameLineSetter>& type);

  /// `isOn` marks it as the goal line.
  void Init(int idx, bool isOn);
  SceneObject* GetStarter() const { return starter; }
  SceneObject* GetStartPos() const { return startPos; }
  SceneObject* GetEndPos() const { return endPos; }

 private:
  void ClickedStarter();

  Ref<LadderGame> body;
  Ref<SceneObject> wood;
  Ref<SceneObject> scratch;
  Ref<SceneObject> starter;
  Ref<Text> alphabat;
  Ref<SceneObject> startPos;
  Ref<SceneObject> endPos;
  int index = 0;
};

/// A cell of the ladder's grid.
struct LadderGameBridgeData {
  /// The line on its left.
  int line = 0;
  /// The row, from the top.
  int order = 0;
};

/// A rung between two neighbouring lines. Its object stands at the left end.
class LadderGameBridgeSetter final : public Component {
 public:
  static void Describe(Type<LadderGameBridgeSetter>& type);

  void Init(LadderGameBridgeData cell) { data = cell; }
  int GetLine() const { return data.line; }
  int GetOrder() const { return data.order; }
  Vec2 GetStartPos() const { return Object().Position(); }
  Vec2 GetEndPos() const { return endPos->Position(); }

 private:
  void OnStart() override;

  Ref<SceneObject> image;
  Ref<SceneObject> endPos;
  LadderGameBridgeData data;
};

}  // namespace oona
