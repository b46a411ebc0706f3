/*
 * Runs one answer plate: it shows a number and, once chosen, draws the cat over and fires the key
 * for right or wrong. Init keeps the creator and fills the plate; ReportAnswer judges the number
 * against that creator, so Init has to come first. The verdict waits in isCorrect until
 * StartMoveChecker sees the cat arrive.
 */
#include "minigames/math/math_problem_item.h"

#include "blocks/movers/cat_pusher.h"
#include "blocks/wiring.h"
#include "engine/core/text_util.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/math/math_problem_creator.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

const Vec2 kMovingCatSize{288.4F, 392};

}  // namespace

void MathProblemItem::Describe(Type<MathProblemItem>& type) {
  type.Field("answerTxt", &MathProblemItem::answerTxt).Required();
  type.Field("hinges", &MathProblemItem::hinges).Required();
  type.Field("catTrigerPos", &MathProblemItem::catTrigerPos).Required();
  type.Field("catWaitingPos", &MathProblemItem::catWaitingPos).Required();
  type.Field("catPusher", &MathProblemItem::catPusher).Required();
  type.Field("cat", &MathProblemItem::cat).Required();
  type.Field("moveCatImg", &MathProblemItem::moveCatImg).Required();
  type.Field("correctTargetKey", &MathProblemItem::correctTargetKey);
  type.Field("wrongTargetKey", &MathProblemItem::wrongTargetKey);
  type.Method("ReportAnswer", &MathProblemItem::ReportAnswer);
}

void MathProblemItem::Init(MathProblemCreator& creator, float val) {
  target = creator;
  SetValue(val, creator.CheckAnswer(val));
}

void MathProblemItem::SetValue(float val, bool is_hinge) {
  answerTxt->text = fmt::format("{}", val);
  Object().SetName(answerTxt->text);
  hinges->SetActive(is_hinge);
}

const std::string& MathProblemItem::GetAnswer() const { return answerTxt->text; }

void MathProblemItem::OnEnable() {
  // Picks up a walk that was under way when the plate was disabled; one that has arrived must not
  // run again.
  if (coMove && !isClosed) ResumeRoutine(coMove);
}

void MathProblemItem::ReportAnswer() {
  cat->Require<Image>().sprite = moveCatImg;
  cat->SetSize(kMovingCatSize);
  Stage().ScreenBlock();
  // The plate is judged by the text it shows now. fmt writes a float so that it parses back to the
  // same value, so the exact comparison holds; text that does not parse counts as wrong.
  const std::optional<float> shown = ParseFloat(GetAnswer());
  isCorrect = shown && target->CheckAnswer(*shown);
  if (isCorrect) catPusher->SetEnabled(false);
  if (!coMove) coMove = StartRoutine(StartMoveChecker());
}

Routine MathProblemItem::StartMoveChecker() {
  while (!isClosed) {
    co_await EndOfFrame();
    // Halves the distance left each frame, 80 to 40 to 20, so arrival is judged by height and not
    // by equal positions.
    cat->SetPosition(Lerp(cat->Position(), catWaitingPos->Position(), 0.5F));
    isClosed = catTrigerPos->Position().y <= catWaitingPos->Position().y;
  }
  FireKeyIfSet(Object(), isCorrect ? correctTargetKey : wrongTargetKey);
  if (!isCorrect) co_return;
  Stage().SetGamePause(true);
  Stage().MathResult(true);
}

}  // namespace oona
