#pragma once

#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

namespace oona {

class CatPusher;
class MathProblemCreator;
class Text;

/// One answer to a `MathProblemCreator`'s question. Choosing it sends the cat there; on its arrival the
/// plate fires one of its two keys, and the content acts out the rest.
class MathProblemItem final : public Component {
 public:
  static void Describe(Type<MathProblemItem>& type);

  void Init(MathProblemCreator& creator, float val);
  /// The plate's object is named after its number.
  void SetValue(float val, bool is_hinge);
  const std::string& GetAnswer() const;

 private:
  void OnEnable() override;
  void ReportAnswer();
  Routine StartMoveChecker();

  Ref<Text> answerTxt;
  Ref<SceneObject> hinges;
  /// The cat has arrived once this marker is no higher than `catWaitingPos`.
  Ref<SceneObject> catTrigerPos;
  Ref<SceneObject> catWaitingPos;
  Ref<CatPusher> catPusher;
  Ref<SceneObject> cat;
  Sprite moveCatImg;
  std::string correctTargetKey;
  std::string wrongTargetKey;

  Ref<MathProblemCreator> target;
  bool isCorrect = false;
  bool isClosed = false;
  RoutineHandle coMove;
};

}  // namespace oona
