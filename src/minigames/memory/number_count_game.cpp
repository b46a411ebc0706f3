/*
 * Scatters numbered items over an area for the player to tap in rising order. CreateItem makes an
 * item, which then looks for a free spot with the game's help and judges its taps through it. A
 * tap is compared with `sequence` at once, but `sequence` moves on only in RemoveItem, when the
 * item's end animation is over.
 */
#include "minigames/memory/number_count_game.h"

#include "engine/animation/animator.h"
#include "engine/resources/validator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/placing.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

constexpr int kWinningNumber = 20;

}  // namespace

void NumberCountGame::Describe(Type<NumberCountGame>& type) {
  type.Field("targetCount", &NumberCountGame::targetCount);
  type.Field("isOverCreate", &NumberCountGame::isOverCreate);
  type.Field("topLeft", &NumberCountGame::topLeft).Required();
  type.Field("botRight", &NumberCountGame::botRight).Required();
  type.Field("prefItems", &NumberCountGame::prefItems).Required();
  type.Field("defaultCount", &NumberCountGame::defaultCount);
}

void NumberCountGame::Validate(const Validator& check) const {
  check.That(prefItems.size() == 3, "prefItems must name three templates");
  // With ten numbers at the start and a target of 15, creation would stop before 20.
  check.That(isOverCreate || targetCount >= kWinningNumber, "the winning number would never come");
  for (const SceneObject* item : prefItems) {
    check.State(item, "Start");
    check.State(item, "End");
  }
}

void NumberCountGame::OnStart() {
  for (int number = 1; number <= defaultCount; ++number) CreateItem(number);
}

void NumberCountGame::CreateItem(int number) {
  const int roll = Random::Range(0, 100);
  // Rolls below 60 take the first template, 60 to 89 the second, the rest the third.
  SceneObject& item = prefItems[roll < 60 ? 0 : roll < 90 ? 1 : 2]->Instantiate(&Object());
  item.Require<NumberCountGameItemSetter>().Init(number);
  items.emplace_back(item);
  ++itemCount;
}

Vec2 NumberCountGame::GenRandomPosition() const {
  return RandomPointBetween(topLeft->Position(), botRight->Position());
}

// Treats items as circles: widths of 100 and 80 give a reach of 90, so centres 85 apart overlap
// and 90 apart do not. The target may itself be in `items` and has to be skipped, or no spot would
// be free.
bool NumberCountGame::IsOverlapPosition(const SceneObject& target) const {
  return std::ranges::any_of(items, [&target](const SceneObject* other) {
    const Vec2 position = other->AnchoredPosition();
    const float distance = glm::distance(position, target.AnchoredPosition());
    const float reach = (other->Size().x + target.Size().x) / 2;
    if (other == &target || distance >= reach) return false;
    DebugLog("--over--pos = {}, {}, range_dis = {} < size_dis = {}", position.x, position.y, distance, reach);
    return true;
  });
}

bool NumberCountGame::IsCorrect(int number) const {
  DebugLog("----IsCorrect sequence = {}, number = {}", sequence, number);
  return number == sequence;
}

void NumberCountGame::ClearCheck() const {
  DebugLog("----ClearCheck sequence = {}", sequence);
  // `sequence` is still the number just tapped here, as RemoveItem raises it later.
  if (sequence == kWinningNumber) Stage().CustomResult(true);
}

void NumberCountGame::RemoveItem(const SceneObject& target) {
  std::erase_if(items, [&target](const SceneObject* item) { return item == &target; });
  ++sequence;
  DebugLog("----RemoveItem sequence = {} / targetCount = {}", sequence, targetCount);
  // With ten at the start and a target of 20, the first removal makes 11 and the tenth makes 20;
  // then `itemCount` stops it.
  if (isOverCreate || itemCount < targetCount) CreateItem(itemCount + 1);
}

void NumberCountGameItemSetter::Describe(Type<NumberCountGameItemSetter>& type) {
  using Self = NumberCountGameItemSetter;
  type.Field("body", &Self::body).Required();
  type.Field("numberTxt", &Self::numberTxt).Required();
  type.Method("ClickedNumber", &Self::ClickedNumber);
  type.Method("FinishedAni", &Self::FinishedAni);
}

void NumberCountGameItemSetter::Init(int number) {
  numberTxt->text = std::to_string(number);
  Object().SetName("Number" + numberTxt->text);
  TouchSleep(Object());
  Object().SetActive(true);
  StartRoutine(FindPosition());
}

// Unreadable text gives 0, which matches nothing, as `sequence` starts at 1 and only rises.
int NumberCountGameItemSetter::GetNumber() const { return ParseInt(numberTxt->text).value_or(0); }

Routine NumberCountGameItemSetter::FindPosition() {
  while (true) {
    // Moves first, because the overlap test reads the object's position. A clash waits a frame and
    // tries again without limit, so the area must have room for the items.
    Object().SetPosition(body->GenRandomPosition());
    if (!body->IsOverlapPosition(Object())) break;
    co_await EndOfFrame();
  }
  Object().Require<Animator>().Play("Start");
  Object().Require<Image>().raycastTarget = true;
}

void NumberCountGameItemSetter::ClickedNumber() {
  if (Stage().IsScreenBlocked()) return;
  DebugLog("----ClickedNumber num = {}", GetNumber());
  TouchSleep(Object());
  Object().Require<Animator>().Play("End");
  PlayTouchSound();
  if (body->IsCorrect(GetNumber())) {
    body->ClearCheck();
  } else {
    Stage().CustomResult(false);
  }
}

void NumberCountGameItemSetter::FinishedAni() {
  DebugLog("----FinishedAni");
  body->RemoveItem(Object());
}

}  // namespace oona
