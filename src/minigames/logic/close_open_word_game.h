#pragma once

#include <array>
#include <map>

#include "blocks/wiring.h"
#include "engine/ui/pointer.h"

namespace oona {

/// Where the top of a tile points. The last three are only for goals.
enum class CloseOpenWordDirection { Up, Right, Down, Left, Vertical, Horizontal, All };
constexpr auto NamesOf(CloseOpenWordDirection /*tag*/) {
  return std::array{"Up", "Right", "Down", "Left", "Vertical", "Horizontal", "All"};
}

/// Letter tiles that must be put in order and turned, with the "c" set against the "l" to make one
/// letter of the two. Each release of a tile fires one of two keys on this object.
class CloseOpenWordGame final : public Component {
 public:
  static void Describe(Type<CloseOpenWordGame>& type);

  void CheckWords(const SceneObject& go);

 private:
  void Validate(const Validator& check) const override;
  void OnStart() override;

  void ResetOrder() const;
  std::string ReadWord() const;
  bool IsSolvedBy(const SceneObject& go) const;

  Objects items;
  Ref<SceneObject> inputTL;
  Ref<SceneObject> inputBR;
  std::string goalWords;
  /// In the order of `items`.
  std::vector<CloseOpenWordDirection> goalWordDirections;
  std::string correctKey;
  std::string wrongKey;
  std::map<std::string, Ref<SceneObject>> words;
};

/// A letter tile: it is dragged freely, and a tap turns it a quarter clockwise.
class CloseOpenWordItem final : public Component, public PressHandler, public DragHandler {
 public:
  static void Describe(Type<CloseOpenWordItem>& type);

  const std::string& GetID() const { return wordID; }
  /// The rank from the left.
  int GetOrder() const { return order; }
  void SetOrder(int rank) { order = rank; }
  CloseOpenWordDirection GetDirection() const { return direction; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  static constexpr float CLICK_RANGE = 20;

  void Follow(Vec2 pointer);
  void ChangeDirection();

  std::string wordID;
  Ref<CloseOpenWordGame> wordGame;
  Grip grip;
  Vec2 offsetPos{0, 0};
  Vec2 clickPos{0, 0};
  /// The gesture is still a tap.
  bool isClicked = false;
  int order = 0;
  CloseOpenWordDirection direction = CloseOpenWordDirection::Up;
};

}  // namespace oona
