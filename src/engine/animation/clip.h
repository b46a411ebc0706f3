#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/message.h"

namespace oona {

/// The keys of one property of one object.
class Track {
 public:
  /// What a relative track knows of one playback.
  struct Memory {
    /// The offset that it has added to the property so far.
    Vec2 applied{0, 0};
  };

  /// The object that a track moves, and the scale which that had before any clip touched it.
  struct Subject {
    Ref<SceneObject> object;
    Vec2 restScale{1, 1};
  };

  virtual ~Track() = default;

  /// Reads `property`'s keys for `object`.
  static std::unique_ptr<Track> Parse(const SceneObject& object, std::string_view component, std::string_view property,
                                      const Node& keys, Curve defaultEase);

  virtual void Apply(const Subject& subject, float time, Memory& memory) const = 0;
  /// Takes back what a relative track has done, when its clip is cut short.
  virtual void Revert(const Subject& /*subject*/, Memory& /*memory*/) const {}
  virtual float Length() const = 0;
};

/// What one state of an animator plays. All instances of a template share it.
struct Clip {
  struct BoundTrack {
    /// Index into `AnimatorStates::subjects`.
    size_t subject = 0;
    std::unique_ptr<Track> keys;
  };

  struct TimedEvent {
    int step = 0;
    /// Index into `AnimatorStates::calls`.
    size_t call = 0;
  };

  std::string name;
  std::vector<BoundTrack> tracks;
  /// In the order of their times.
  std::vector<TimedEvent> events;
  int steps = 0;
  bool isLooping = false;
  /// The state that follows; "" holds the last pose.
  std::string next;
};

/// An animator's clips, and the objects and calls that they stand for in this instance.
struct AnimatorStates {
  std::shared_ptr<const std::vector<Clip>> clips;
  std::vector<Track::Subject> subjects;
  std::vector<Binding> calls;
};

template <>
struct Codec<AnimatorStates> {
  static void Read(AnimatorStates& states, const Node& node, Reader& reader);
  static void Copy(AnimatorStates& to, const AnimatorStates& from, const Relinker& relinker);
};

}  // namespace oona
