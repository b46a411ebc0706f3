/*
 * Holds two components that move their object after others. ObjectPositionSyncer copies a position
 * late in each update, while ObjectTracker eases along a list of waypoints in a routine. The
 * tracker picks its waypoint anew on every pass, so switching objects on or off redirects it at
 * once.
 */
#include "blocks/movers/followers.h"

#include "data/global.h"
#include "engine/resources/validator.h"

namespace oona {

void ObjectPositionSyncer::Describe(Type<ObjectPositionSyncer>& type) {
  type.Field("targetPos", &ObjectPositionSyncer::targetPos).Required();
  type.Field("isSkipX", &ObjectPositionSyncer::isSkipX);
  type.Field("isSkipY", &ObjectPositionSyncer::isSkipY);
}

void ObjectPositionSyncer::OnLateUpdate() {
  Vec2 position = targetPos->Position();
  // If both flags are set, only x is skipped.
  if (isSkipX) {
    position.x = Object().Position().x;
  } else if (isSkipY) {
    position.y = Object().Position().y;
  }
  Object().SetPosition(position);
}

void ObjectTracker::Describe(Type<ObjectTracker>& type) {
  type.Field("detectTargets", &ObjectTracker::detectTargets);
  type.Field("speed", &ObjectTracker::speed);
  type.Field("target", &ObjectTracker::target);
  type.Field("methodName", &ObjectTracker::methodName);
  type.Field("methodValue", &ObjectTracker::methodValue);
}

void ObjectTracker::Validate(const Validator& check) const { check.Method(target, methodName, methodValue); }

void ObjectTracker::OnEnable() {
  // Made once and kept, so a later enabling resumes the same routine.
  if (!coMove) coMove = RoutineHandle(Track());
  ResumeRoutine(coMove);
}

size_t ObjectTracker::WaypointIndex() const {
  // With four waypoints of which the last two are off, this gives 2. Those before the first active
  // one from the end do not matter.
  size_t idx = detectTargets.size();
  while (idx > 0 && !detectTargets[idx - 1]->IsActive()) --idx;
  return idx;
}

Routine ObjectTracker::Track() {
  while (true) {
    const size_t idx = WaypointIndex();
    // This also catches an empty list, where the index is 0 but there is no goal to read.
    if (idx == detectTargets.size()) {
      co_await Seconds(0.1F);
      continue;
    }
    DebugLog("track idx = {}", idx);
    const Ref<SceneObject> waypoint = detectTargets[idx];
    Object().SetPosition(Lerp(Object().Position(), waypoint->Position(), speed));
    if (idx == 0) {
      // Sent once, when it first heads for the goal and not on arrival.
      if (!std::exchange(isEnded, true)) SendIfSet(target, methodName, methodValue);
      // Lerp only closes in on the goal, so the last unit is jumped and the routine ends.
      if (glm::distance(Object().Position(), waypoint->Position()) < 1)
        co_return Object().SetPosition(waypoint->Position());
    }
    if (waypoint->Parent() != Object().Parent()) Object().SetParent(waypoint->Parent());
    co_await EndOfFrame();
  }
}

}  // namespace oona
