#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace oona {

class Animator;
class Button;
class RoadPuzzleGameRotater;

/// Nine road tiles that turn. Once they join up to one of three exits, the cat can be sent along them.
class RoadPuzzleGame final : public Component {
 public:
  static void Describe(Type<RoadPuzzleGame>& type);

  void RefreshGoButton();

 private:
  struct Route {
    /// Also a state of `panelMove`.
    std::string_view name;
    std::string_view logLine;
    Animator* go = nullptr;
    Animator* result = nullptr;
  };

  void Validate(const Validator& check) const override;
  void OnStart() override { RefreshGoButton(); }

  std::optional<Route> FindRoute() const;
  void ClickedGo();

  /// Row by row, from the top left.
  std::vector<Ref<RoadPuzzleGameRotater>> roads;
  Ref<SceneObject> cat;
  Ref<Animator> panelMove;
  Ref<Animator> goLeft;
  Ref<Animator> goRight;
  Ref<Animator> goUp;
  Ref<Animator> resultLeft;
  Ref<Animator> resultRight;
  Ref<Animator> resultUp;
  Ref<Button> btnGo;
};

/// One road tile: a tap turns it a quarter clockwise.
class RoadPuzzleGameRotater final : public Component {
 public:
  static void Describe(Type<RoadPuzzleGameRotater>& type);

  /// 0, -90, -180 or -270.
  float GetDegree() const { return rotateTarget; }

 private:
  void Validate(const Validator& check) const override;
  void ClickedRoad();

  Ref<RoadPuzzleGame> body;
  float rotateTarget = 0;
};

}  // namespace oona
