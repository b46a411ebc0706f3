#pragma once

#include "blocks/wiring.h"
#include "minigames/ladder/ladder_parts.h"

namespace oona {

/// A ladder lottery. The player picks a line; a walker goes down it, crosses every bridge on the way,
/// and wins by ending on the goal line. Lines and bridges become children of this object.
class LadderGame final : public Component {
 public:
  static void Describe(Type<LadderGame>& type);

  void GameStart(int start_index);

 private:
  static constexpr float lineGap = 367;
  /// From the first row to the last.
  static constexpr float orderHeight = 860;
  static constexpr int baseLineEa = 2;
  /// The number of rows.
  static constexpr int maxHeight = 11;

  void Validate(const Validator& check) const override;
  void OnStart() override { SetGame(); }

  void SetGame();
  void CreateLine(int line);
  void CreateBridges();
  void CreateBridge(LadderGameBridgeData item);
  void PlaceGoals() const;
  Routine MovePlayer(int last_line);

  int LineCount() const { return std::max(lineEA, baseLineEa); }
  float LineX(int line) const;

  Ref<SceneObject> prefLine;
  /// Its height is that of the first row.
  Ref<SceneObject> prefBridge;
  Ref<SceneObject> goPlayer;
  /// The true goal, then the decoys.
  Objects goGoals;
  Ref<SceneObject> goPanel;
  int lineEA = 0;
  int bridgeMin = 0;
  int bridgeMax = 0;

  int goalIdx = -1;
  /// The markers at the top and at the bottom of each line.
  Objects starters;
  Objects goals;
  std::vector<Ref<LadderGameBridgeSetter>> bridges;
  /// In this object's space, so that the path holds when the window is resized.
  std::vector<Vec2> movePoints;
};

}  // namespace oona
