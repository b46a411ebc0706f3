/*
 * Reads an animator's states into clips. Each state gets its own ClipReader, which takes in the
 * shared clips first and the state's own entries after, so later single values replace earlier
 * ones while tracks and events add up. The readers append to the same subjects and calls, and
 * clips refer to those by index. That lets copies of an animator share the clips, while subjects
 * and calls are copied and relinked for each.
 */
#include "engine/animation/clip.h"

#include <array>

#include "engine/core/game_time.h"
#include "engine/core/text_util.h"
#include "engine/resources/resources.h"
#include "engine/resources/validator.h"

namespace oona {
namespace {

constexpr std::array<std::string_view, 7> kClipKeys{"use", "keys", "events", "length", "loop", "next", "ease"};

/// Reads one state: the shared clips that it uses, then its own entries on top of them.
class ClipReader {
 public:
  ClipReader(AnimatorStates& states, Reader& reader) : states(states), reader(reader) {}

  Clip Read(const std::string& name, const Node& node) {
    clip.name = name;
    Add(node);
    // A given length wins over the time of the last key or event; keys beyond it are not reached.
    clip.steps = Time::StepsFor(givenLength.value_or(length));
    // FireEvents needs the order of steps; a stable sort keeps events of one step in the order
    // they were read.
    std::ranges::stable_sort(clip.events, {}, &Clip::TimedEvent::step);
    if (!clip.events.empty() && clip.events.back().step > clip.steps) node.Fail("an event lies past the clip's end");
    if (clip.isLooping && clip.steps == 0) node.Fail("a clip without length cannot loop");
    // Advance tests for looping before it looks at the next state.
    if (clip.isLooping && !clip.next.empty()) node.Fail("a looping clip never reaches its next state");
    return std::move(clip);
  }

 private:
  void Add(const Node& node, bool isShared = false) {
    for (const auto& [key, value] : node.Entries()) {
      if (std::ranges::count(kClipKeys, key) == 0) value.Fail(fmt::format("a clip has no \"{}\"", key));
    }
    if (const Node* uses = node.Find("use")) {
      if (isShared) uses->Fail("a shared clip cannot use another");
      for (const Node* use : uses->Items()) Add(Resources::Get().RequireDocument(use->Text(), *use), true);
    }
    if (const Node* loop = node.Find("loop")) Parse(clip.isLooping, *loop);
    if (const Node* given = node.Find("length")) givenLength = ParseAs<float>(*given);
    if (const Node* next = node.Find("next")) {
      clip.next = next->Text();
      // The named state may come later in the same node, so the check waits. It holds a reference
      // to the object and a pointer into the document, which must both live until then.
      reader.CheckLater([&object = reader.Object(), next] { Validator(*next).State(&object, next->Text()); });
    }
    if (const Node* tracks = node.Find("keys")) {
      // This easing covers just the keys of the same node, not those of a shared clip.
      const Node* ease = node.Find("ease");
      for (const auto& [target, keys] : tracks->Entries())
        AddTrack(target, keys, ease ? ParseAs<Curve>(*ease) : Curve());
    }
    if (const Node* events = node.Find("events")) {
      for (const auto& [time, calls] : events->Entries()) AddEvents(time, calls);
    }
  }

  /// `target` is "property", "Object.property", "Component.field" or "Object.Component.field".
  void AddTrack(std::string_view target, const Node& keys, Curve ease) {
    // For "Arm.Image.color" the property is "color"; "Image", if a known type, becomes the
    // component, which leaves "Arm" to resolve.
    auto names = Split(target, '.');
    const std::string_view property = names.back();
    names.pop_back();
    std::string_view component;
    // An object may well be called "Text" or "Image"; it wins over the component.
    const bool namesChild = names.size() == 1 && reader.Object().FindDescendant(names[0]);
    if (!names.empty() && !namesChild && Resources::Get().Types().Find(names.back())) {
      component = names.back();
      names.pop_back();
    }
    if (names.size() > 1) keys.Fail(fmt::format("cannot make out \"{}\"", target));
    SceneObject& object = names.empty() ? reader.Object() : reader.Resolve(names[0], keys);
    clip.tracks.push_back({SubjectFor(object), Track::Parse(object, component, property, keys, ease)});
    length = std::max(length, clip.tracks.back().keys->Length());
  }

  // Gives one index per object across the animator's states, so its resting scale is taken just
  // once, while reading.
  size_t SubjectFor(SceneObject& object) {
    const auto known = std::ranges::find_if(states.subjects, [&](const auto& s) { return s.object == &object; });
    if (known != states.subjects.end()) return known - states.subjects.begin();
    states.subjects.push_back({object, object.Scale()});
    return states.subjects.size() - 1;
  }

  void AddEvents(std::string_view timeText, const Node& calls) {
    const auto time = ParseFloat(timeText);
    if (!time || *time < 0) calls.Fail(fmt::format("\"{}\" is not a time", timeText));
    length = std::max(length, *time);
    for (const Node* call : calls.Items()) {
      // The index is that of the call which the next line appends.
      clip.events.push_back({Time::StepsFor(*time), states.calls.size()});
      ReadValue(states.calls.emplace_back(), *call, reader);
    }
  }

  AnimatorStates& states;
  Reader& reader;
  Clip clip;
  float length = 0;
  std::optional<float> givenLength;
};

}  // namespace

void Codec<AnimatorStates>::Read(AnimatorStates& states, const Node& node, Reader& reader) {
  auto clips = std::make_shared<std::vector<Clip>>();
  for (const auto& [name, state] : node.Entries()) clips->push_back(ClipReader(states, reader).Read(name, state));
  if (clips->empty()) node.Fail("an animator needs a state");
  states.clips = std::move(clips);
}

void Codec<AnimatorStates>::Copy(AnimatorStates& to, const AnimatorStates& from, const Relinker& relinker) {
  to.clips = from.clips;
  to.subjects = from.subjects;
  // Relinks in place after the whole copy, which carries the resting scales over. The order must
  // stay, as the shared clips hold indexes.
  for (Track::Subject& subject : to.subjects) CopyValue(subject.object, subject.object, relinker);
  CopyValue(to.calls, from.calls, relinker);
}

}  // namespace oona
