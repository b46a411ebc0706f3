#pragma once

#include <string_view>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace oona {

/// Plays one of its named states at a time. The first state is the default: it starts whenever the
/// object becomes active, unless another has been asked for. A disabled animator stands still.
class Animator final : public Component {
 public:
  static void Describe(Type<Animator>& type);

  /// Starts a state, even the one that is playing, at a fraction of its length.
  void PlayFrom(std::string_view state, float normalizedTime);
  void Play(std::string_view state) { PlayFrom(state, 0); }

  bool HasState(std::string_view state) const { return FindClip(state) != nullptr; }
  bool IsPlaying(std::string_view state) const;
  /// How many lengths of the current state have passed. It grows past 1, looping or not.
  float NormalizedTime() const;

  /// The engine's calls: one step on, and the first pose of a state that began late in the step.
  void Advance();
  void PoseIfFresh();

 private:
  void OnEnable() override;
  void OnDisable() override;

  const Clip* FindClip(std::string_view state) const;
  void Enter(const Clip* newClip, int atStep);
  void Pose();
  void FireEvents();

  AnimatorStates states;

  /// None stands for the default state, about to begin.
  const Clip* clip = nullptr;
  std::vector<Track::Memory> memories;
  /// Steps since the state began, and within the present pass.
  int elapsed = 0;
  int position = 0;
  size_t nextEvent = 0;
  /// The state has begun but not had its first `Advance`.
  bool isFresh = true;
  bool isOver = false;
  /// Counts the changes of state, so that a pass can tell when a callback has cut it short.
  unsigned generation = 0;
};

}  // namespace oona
