#pragma once

#include "blocks/wiring.h"

namespace oona {

class Text;

/// Numbers scattered over an area, to be tapped in order from 1 to 20. Each that goes brings a new one.
class NumberCountGame final : public Component {
 public:
  static void Describe(Type<NumberCountGame>& type);

  /// In the world.
  Vec2 GenRandomPosition() const;
  bool IsOverlapPosition(const SceneObject& target) const;
  bool IsCorrect(int number) const;
  void ClearCheck() const;
  void RemoveItem(const SceneObject& target);
  const Objects& GetItems() const { return items; }

 private:
  void Validate(const Validator& check) const override;
  void OnStart() override;

  void CreateItem(int number);

  /// The last number to come, unless `isOverCreate` keeps them coming.
  int targetCount = 0;
  bool isOverCreate = false;
  Ref<SceneObject> topLeft;
  Ref<SceneObject> botRight;
  /// A common, an uncommon and a rare look.
  Objects prefItems;
  int defaultCount = 10;

  /// The highest number so far.
  int itemCount = 0;
  /// The number to tap next.
  int sequence = 1;
  Objects items;
};

/// One number. Its animator has the states `Start` and `End`; the latter ends with `FinishedAni`.
class NumberCountGameItemSetter final : public Component {
 public:
  static void Describe(Type<NumberCountGameItemSetter>& type);

  void Init(int number);
  int GetNumber() const;

 private:
  Routine FindPosition();
  void ClickedNumber();
  void FinishedAni();

  Ref<NumberCountGame> body;
  Ref<Text> numberTxt;
};

}  // namespace oona
