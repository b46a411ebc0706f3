/*
 * Adds the concrete maths components to a registry, one group per game; the abstract bases
 * NumberPuzzle and NumberTile are not added themselves.
 */
#include "minigames/math/math_types.h"

#include "minigames/math/math_problem_creator.h"
#include "minigames/math/math_problem_item.h"
#include "minigames/math/math_puzzle_body.h"

namespace oona {

void RegisterMathTypes(TypeRegistry& types) {
  types.Add<MathProblemCreator, MathProblemItem>();
  types.Add<MathPuzzleBody, MathPuzzleItem, MathPuzzleSlot>();
  types.Add<MathPuzzleBody2, MathPuzzleItem2, MathPuzzleSlot2, MathPuzzleSignItem2>();
}

}  // namespace oona
