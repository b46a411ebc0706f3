#pragma once

#include "minigames/math/math_puzzle_item.h"
#include "minigames/math/math_puzzle_sign_item2.h"

namespace oona {

/// Number tiles, slots for them and a number to make. Filling the last slot ends the stage, either way.
/// It sits on the stage's root, under which the tiles are created.
class NumberPuzzle : public Component {
 public:
  static void Describe(Type<NumberPuzzle>& type);

  void CheckClear() const;
  /// Makes again each number of the supply that no tile shows any more.
  void RestoreField() const;
  /// The same at the end of the frame.
  void RestoreFieldSoon() { StartRoutine(RestoreAtEndOfFrame()); }
  /// Whether some slot holds the same number as `item`.
  bool IsExistSlot(const NumberTile& item) const;
  void TestPrint() const;

 protected:
  /// What the full slots make.
  virtual int Value() const = 0;
  virtual std::string FailID() const = 0;

  std::vector<Ref<NumberSlot>> slots;

 private:
  void OnStart() override;
  Routine RestoreAtEndOfFrame() const;

  int targetNumber = 0;
  /// The supply: tiles that stay switched off and mark each number and its place.
  std::vector<Ref<NumberTile>> fields;
  /// Fired on this object, for the content to act the result out.
  std::string correctTargetKey;
  std::string wrongTargetKey;
};

/// Adds up its slots.
class MathPuzzleBody final : public NumberPuzzle {
 public:
  static void Describe(Type<MathPuzzleBody>& type) { type.Extends<NumberPuzzle>(); }

 private:
  int Value() const override;
  std::string FailID() const override { return "SoDifficult"; }
};

/// Three slots with a sign between each two; times goes before plus.
class MathPuzzleBody2 final : public NumberPuzzle {
 public:
  static void Describe(Type<MathPuzzleBody2>& type);

 private:
  void Validate(const Validator& check) const override;
  int Value() const override;
  std::string FailID() const override { return "CanNotCopy"; }

  std::vector<Ref<MathPuzzleSignItem2>> signs;
};

}  // namespace oona
