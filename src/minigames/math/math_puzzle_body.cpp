/*
 * Judges the number puzzles and keeps their tiles in supply. OnStart puts out one tile for each
 * field; from then on every tile that enters a slot leads to CheckClear, which compares Value with
 * the target once no slot is empty. After each drop RestoreField puts back numbers that have
 * vanished from the stage. The two puzzles differ in how Value reads the slots and in the fail ID.
 */
#include "minigames/math/math_puzzle_body.h"

#include <set>

#include "blocks/wiring.h"
#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

void Supply(const SceneObject& field) {
  // The supply tile stays switched off as a template, so its copy has to be placed and switched on
  // here.
  SceneObject& tile = field.Instantiate(Stage().GetGameContent());
  tile.SetPosition(field.Position());
  tile.SetActive(true);
}

}  // namespace

void NumberPuzzle::Describe(Type<NumberPuzzle>& type) {
  type.Field("targetNumber", &NumberPuzzle::targetNumber).Required();
  type.Field("slots", &NumberPuzzle::slots).Required();
  type.Field("fields", &NumberPuzzle::fields).Required();
  type.Field("correctTargetKey", &NumberPuzzle::correctTargetKey);
  type.Field("wrongTargetKey", &NumberPuzzle::wrongTargetKey);
}

void NumberPuzzle::OnStart() {
  for (const auto& field : fields) Supply(field->Object());
}

void NumberPuzzle::CheckClear() const {
  // A slot counts as filled by its number, so a tile that reads 0 leaves its slot counted as
  // empty.
  const auto filled = std::ranges::count_if(slots, [](const auto& slot) { return slot->GetNumber() != 0; });
  DebugLog("{}/{}", filled, slots.size());
  if (filled < std::ssize(slots)) return;
  if (Value() == targetNumber) {
    FireKeyIfSet(Object(), correctTargetKey);
    Stage().GameClear(true);
  } else {
    FireKeyIfSet(Object(), wrongTargetKey);
    Stage().GameOver(FailID(), true);
  }
}

Routine NumberPuzzle::RestoreAtEndOfFrame() const {
  co_await EndOfFrame();
  RestoreField();
  TestPrint();
}

void NumberPuzzle::RestoreField() const {
  DebugLog("----RestoreField");
  std::set<int> shown;
  for (const NumberTile* tile : Object().GetAllInChildren<NumberTile>()) {
    // A destroyed tile can still be found among the children; counting it would keep its number
    // from coming back.
    if (!tile->Object().IsDoomed()) shown.insert(tile->GetNumber());
  }
  for (const auto& field : fields) {
    DebugLog("---try-number = {}", field->GetNumber());
    // Two fields with the same number come back together, and only when no tile shows that number.
    if (shown.contains(field->GetNumber())) continue;
    DebugLog("---restor-number = {}", field->GetNumber());
    Supply(field->Object());
  }
}

bool NumberPuzzle::IsExistSlot(const NumberTile& item) const {
  DebugLog("----IsExistField i = {}", item.GetNumber());
  // An empty slot also reads 0, so the link is tested first to keep it from matching a tile
  // without a number.
  return std::ranges::any_of(
      slots, [&item](const auto& slot) { return slot->GetLinkedItem() && slot->GetNumber() == item.GetNumber(); });
}

void NumberPuzzle::TestPrint() const {
  for (size_t i = 0; i < slots.size(); ++i) {
    const NumberTile* held = slots[i]->GetLinkedItem();
    DebugLog("{} slot = {}", i, held ? held->Object().Name() : "");
  }
}

int MathPuzzleBody::Value() const {
  int sum = 0;
  for (const auto& slot : slots) sum += slot->GetNumber();
  return sum;
}

void MathPuzzleBody2::Describe(Type<MathPuzzleBody2>& type) {
  type.Extends<NumberPuzzle>();
  type.Field("signs", &MathPuzzleBody2::signs).Required();
}

void MathPuzzleBody2::Validate(const Validator& check) const {
  check.That(slots.size() >= 3 && signs.size() >= 2, "the puzzle needs three slots and two signs");
}

// The signs are read when the slots are judged; turning one does not judge the puzzle by itself.
// With 2, 3 and 4, plus then times gives 2 + 12 = 14, and times then plus gives 6 + 4 = 10.
int MathPuzzleBody2::Value() const {
  const int a = slots[0]->GetNumber();
  const int b = slots[1]->GetNumber();
  const int c = slots[2]->GetNumber();
  if (signs[0]->IsMultiple()) return signs[1]->IsMultiple() ? a * b * c : a * b + c;
  return signs[1]->IsMultiple() ? a + b * c : a + b + c;
}

}  // namespace oona
