/*
 * Moves one clip forward step by step: Advance sets the position, writes the pose, fires the
 * events due, then wraps, follows the next state or holds the end. Enter is where the state
 * changes, and it raises generation. Setters and event calls may change the state in the middle of
 * a step, so Pose and Advance compare generation before they touch the clip again, which may by
 * then be null.
 */
#include "engine/animation/animator.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/resources/validator.h"
#include "engine/scene/roster.h"

namespace oona {

void Animator::Describe(Type<Animator>& type) {
  type.Body(&Animator::states);
  type.Method("Play", &Animator::Play)
      .CheckArgument([](const std::string& state, const Validator& check, const SceneObject& receiver) {
        check.State(&receiver, state);
      });
}

const Clip* Animator::FindClip(std::string_view state) const {
  const auto found = std::ranges::find(*states.clips, state, &Clip::name);
  return found == states.clips->end() ? nullptr : &*found;
}

void Animator::PlayFrom(std::string_view state, float normalizedTime) {
  const Clip* wanted = FindClip(state);
  if (!wanted) return Log::Error("{} has no state \"{}\"", Object().Path(), state);
  // Rounds to the nearest step: 0.5 of a 5-step clip is 2.5, so it starts at step 3.
  Enter(wanted, static_cast<int>(std::lround(Clamp01(normalizedTime) * static_cast<float>(wanted->steps))));
}

bool Animator::IsPlaying(std::string_view state) const { return (clip ? *clip : states.clips->front()).name == state; }

float Animator::NormalizedTime() const {
  return clip ? static_cast<float>(elapsed) / static_cast<float>(std::max(clip->steps, 1)) : 0;
}

void Animator::OnEnable() { Engine::Get().GetAnimators().Join(*this); }

void Animator::OnDisable() {
  // Disabling just this component keeps the clip and its position; an inactive object goes back to
  // the default state.
  if (!Object().IsActiveInHierarchy()) Enter(nullptr, 0);
}

void Animator::Enter(const Clip* newClip, int atStep) {
  // A clip that ran to its end keeps what it did, such as an added offset.
  const bool isCutShort = clip && (clip->isLooping || position < clip->steps);
  for (size_t i = 0; isCutShort && i < clip->tracks.size(); ++i) {
    const Track::Subject& subject = states.subjects[clip->tracks[i].subject];
    if (subject.object) clip->tracks[i].keys->Revert(subject, memories[i]);
  }
  ++generation;
  clip = newClip;
  elapsed = position = atStep;
  isFresh = true;
  isOver = false;
  if (!clip) return;
  memories.assign(clip->tracks.size(), {});
  // An event on the starting step itself still fires: with events at 0, 5 and 10, starting at 5
  // gives index 1.
  nextEvent = std::ranges::lower_bound(clip->events, atStep, {}, &Clip::TimedEvent::step) - clip->events.begin();
}

void Animator::Advance() {
  if (!clip) Enter(&states.clips->front(), 0);
  // The first Advance shows the starting step itself; moving on begins with the second.
  if (!std::exchange(isFresh, false)) {
    ++elapsed;
    if (isOver) return;
    position = std::min(position + 1, clip->steps);
  }
  const unsigned playing = generation;
  Pose();
  if (generation == playing) FireEvents();
  if (generation != playing || position < clip->steps) return;

  // The last step and step 0 share one Advance: the end pose stays, events at 0 fire, and the next
  // pose is step 1.
  if (clip->isLooping) {
    position = 0;
    nextEvent = 0;
    FireEvents();
  } else if (!clip->next.empty()) {
    Play(clip->next);
  } else {
    isOver = true;
  }
}

void Animator::PoseIfFresh() {
  if (!clip) Enter(&states.clips->front(), 0);
  if (isFresh) Pose();
}

void Animator::Pose() {
  const unsigned playing = generation;
  const float time = static_cast<float>(position) * Time::kDelta;
  for (size_t i = 0; generation == playing && i < clip->tracks.size(); ++i) {
    const Track::Subject& subject = states.subjects[clip->tracks[i].subject];
    if (subject.object) clip->tracks[i].keys->Apply(subject, time, memories[i]);
  }
}

// Events that fall on the same step all fire, even when the first one ends the state.
void Animator::FireEvents() {
  const std::vector<Clip::TimedEvent>& events = clip->events;
  // nextEvent moves on before the calls, since a call may enter another state and set it anew.
  const size_t first = nextEvent;
  while (nextEvent < events.size() && events[nextEvent].step <= position) ++nextEvent;
  for (size_t i = first, end = nextEvent; i < end; ++i) states.calls[events[i].call].Invoke();
}

}  // namespace oona
