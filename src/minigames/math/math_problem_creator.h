#pragma once

#include <array>

#include "engine/scene/component.h"

namespace oona {

class MathProblemItem;
class Text;

enum class ProblemType {
  /// a + b x c, against the value that reading from left to right gives.
  oPoMo,
  /// A plain sum, whose true value is a decoy: only the hinge tells the answer.
  oPoHinge,
};
constexpr auto NamesOf(ProblemType /*tag*/) { return std::array{"oPoMo", "oPoHinge"}; }

/// Draws a question made to catch a careless reader, and numbers its answer plates.
class MathProblemCreator final : public Component {
 public:
  static void Describe(Type<MathProblemCreator>& type);

  bool CheckAnswer(float answer) const { return answer == mathAnswer; }

 private:
  static float MakeWrongValue(int type, float a, float b);

  void OnStart() override;
  void AskPrecedence();
  void AskMisleadingSum();

  ProblemType problem = ProblemType::oPoMo;
  Ref<Text> questionTxt;
  std::vector<Ref<MathProblemItem>> answerItems;
  /// No plate shows 0, so until this is set none is the answer.
  float mathAnswer = 0;
};

}  // namespace oona
