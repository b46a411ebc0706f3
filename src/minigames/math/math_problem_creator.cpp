/*
 * At start one of two questions is written and its answers are dealt to the plates. AskPrecedence
 * has a true answer among wrong ones, while AskMisleadingSum fills the plates from MakeWrongValue
 * and then overwrites one with the true sum. Both leave the value to be accepted in mathAnswer.
 */
#include "minigames/math/math_problem_creator.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "minigames/math/math_problem_item.h"

namespace oona {
namespace {

constexpr int kWrongValueTypes = 4;

float DrawOperand(int min, int max) { return static_cast<float>(Random::Range(min, max)); }

}  // namespace

void MathProblemCreator::Describe(Type<MathProblemCreator>& type) {
  type.Field("problem", &MathProblemCreator::problem);
  type.Field("questionTxt", &MathProblemCreator::questionTxt).Required();
  type.Field("answerItems", &MathProblemCreator::answerItems).Required();
}

float MathProblemCreator::MakeWrongValue(int type, float a, float b) {
  // For 12 and 3 the values are 36, 4, 37 and 5.
  const std::array<float, kWrongValueTypes> values{a * b, a / b, a * b + 1, a / b + 1};
  return type >= 0 && type < kWrongValueTypes ? values[type] : 0;
}

void MathProblemCreator::OnStart() {
  if (problem == ProblemType::oPoMo) {
    AskPrecedence();
  } else {
    AskMisleadingSum();
  }
}

void MathProblemCreator::AskPrecedence() {
  const float a = DrawOperand(1, 11);
  const float b = DrawOperand(2, 11);
  const float c = DrawOperand(2, 11);
  questionTxt->text = fmt::format("{0} + {1} X {2} =", a, b, c);
  mathAnswer = b * c + a;
  const MathProblemItem* answer = Random::Pick(answerItems);
  // For 2 + 3 X 4 the answer is 14 and the other plates show 20, the result of adding first. As c
  // is at least 2, the two always differ.
  for (MathProblemItem* item : answerItems) item->Init(*this, item == answer ? mathAnswer : (a + b) * c);
}

void MathProblemCreator::AskMisleadingSum() {
  const float a = DrawOperand(2, 11);
  // A multiple of `a` keeps the quotient whole. With both factors at least 2, no value in the pool
  // equals the true sum.
  const float p = a * DrawOperand(2, 10);
  questionTxt->text = fmt::format("{0} + {1} =", p, a);

  std::array<float, kWrongValueTypes> pool{};
  for (int type = 0; type < kWrongValueTypes; ++type) pool[type] = MakeWrongValue(type, p, a);
  Random::Shuffle(pool);
  // A plate for which no value is left takes no part.
  for (; answerItems.size() > pool.size(); answerItems.pop_back()) answerItems.back()->Object().SetActive(false);
  const int count = static_cast<int>(answerItems.size());
  for (int i = 0; i < count; ++i) answerItems[i]->Init(*this, pool[i]);

  const int hinged = Random::Range(0, count);
  // Adding 1 to count - 1 places keeps the decoy off the hinged plate: of four, hinged 3 and a
  // draw of 1 give plate 1.
  const int decoy = (hinged + Random::Range(0, count - 1) + 1) % count;
  answerItems[decoy]->SetValue(p + a, false);
  if (hinged == decoy) return;  // A lone plate.
  // The accepted value is the hinged plate's wrong one, not the sum on the decoy.
  mathAnswer = pool[hinged];
  answerItems[hinged]->SetValue(mathAnswer, true);
}

}  // namespace oona
