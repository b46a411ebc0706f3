/*
 * Spaces pages along one axis and glides objects to a target, keeping a busy flag until the move
 * ends. A caller sets the callback first and then calls `Paging`; both a finished glide and a
 * declined one pass through `EndMove`, which reports and frees the pager.
 */
#include "app/ui/page_setter.h"

#include "engine/core/game_time.h"

namespace oona {

void PageSetter::Describe(Type<PageSetter>& type) {
  type.Field("direction", &PageSetter::direction);
  type.Field("ruleTopLeft", &PageSetter::ruleTopLeft);
  type.Field("ruleBottomRight", &PageSetter::ruleBottomRight);
  type.Field("reposPages", &PageSetter::reposPages);
  type.Field("needDistance", &PageSetter::needDistance);
  type.Field("delay", &PageSetter::delay);
  type.Field("pageSpeed", &PageSetter::pageSpeed);
}

Routine PageSetter::LayOutPages() {
  co_await Seconds(delay);
  if (direction != Direction::Horizontal && direction != Direction::Vertical) co_return;

  const int axis = direction == Direction::Horizontal ? 0 : 1;
  // The gap is measured after the delay, so `GetPageGap` gives 0 until then, and stays 0 if the
  // direction is not one of the two axes.
  pageGap = std::abs(ruleTopLeft->Position()[axis] - ruleBottomRight->Position()[axis]);
  for (size_t i = 0; i < reposPages.size(); ++i) {
    Vec2 position = reposPages[i]->Position();
    // Each page is centred in its own gap: with a gap of 1000, the first three stand at 500, 1500
    // and 2500.
    position[axis] = (static_cast<float>(i) + 0.5F) * pageGap;
    reposPages[i]->SetPosition(position);
  }
}

void PageSetter::SetCallback(SceneObject* target, std::string stringCallback) {
  callback = {target, std::move(stringCallback)};
  isPaging = true;
}

void PageSetter::Paging(SceneObject& pagingTgt, Vec2 targetPos, float distance) {
  // The requester waits for the report, so a declined move must end like any other.
  if (needDistance != 0 && distance <= needDistance) return EndMove(callback);
  StartRoutine(Glide(pagingTgt, targetPos, callback));
}

void PageSetter::Focucing(SceneObject& pagingTgt, Vec2 targetPos) {
  isPaging = true;
  StartRoutine(Glide(pagingTgt, targetPos, {}));
}

// The callback is taken by value, so a later `SetCallback` does not redirect a glide that is under
// way.
Routine PageSetter::Glide(Ref<SceneObject> moved, Vec2 targetPos, Callback arrival) {
  do {
    // Each step covers a share of the distance that is left, so the glide slows down and need not
    // arrive exactly. Within 1 unit the loop ends and the target position is set outright.
    moved->SetPosition(Lerp(moved->Position(), targetPos, Time::kDelta * pageSpeed));
    co_await EndOfFrame();
  } while (glm::distance(moved->Position(), targetPos) > 1);
  moved->SetPosition(targetPos);
  EndMove(arrival);
}

void PageSetter::EndMove(const Callback& arrival) {
  // The report goes out before the pager is marked free.
  arrival.Send();
  isPaging = false;
}

void PagingAction::Describe(Type<PagingAction>& type) {
  type.Field("pageSetter", &PagingAction::pageSetter).Required();
}

}  // namespace oona
