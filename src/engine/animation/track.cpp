#include <glm/common.hpp>

#include "engine/animation/clip.h"
#include "engine/core/text_util.h"

namespace oona {
namespace {

template <class T>
concept Blendable = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>;

/// Values over time, written `{0: a, 0.5 out: b}`: an easing after a time shapes the way to that
/// key. A lone value holds throughout. What cannot be blended jumps at each key.
template <class T>
class Keys {
 public:
  Keys(const Node& node, Curve defaultEase) {
    if (!node.IsMap()) {
      keys.push_back({0, defaultEase, ParseAs<T>(node)});
      return;
    }
    for (const auto& [label, value] : node.Entries()) {
      const auto words = Split(label, ' ');
      const auto time = ParseFloat(words[0]);
      const auto ease = words.size() > 1 ? Curve::Named(words[1]) : defaultEase;
      if (!time || !ease || words.size() > 2) value.Fail(fmt::format("\"{}\" is not a time and an easing", label));
      if (*time < (keys.empty() ? 0 : keys.back().time)) value.Fail("keys must be in the order of their times");
      keys.push_back({*time, *ease, ParseAs<T>(value)});
    }
    if (keys.empty()) node.Fail("a track needs a key");
  }

  float Length() const { return keys.back().time; }

  /// None before the first key of something that cannot be blended: that is left as it is until then.
  std::optional<T> At(float time) const {
    // A key counts as reached at the step that its time falls on.
    constexpr float kSlack = 1e-4F;
    const auto next = std::ranges::upper_bound(keys, time + kSlack, {}, &Key::time);
    if (next == keys.begin()) return Blendable<T> ? std::optional(next->value) : std::nullopt;
    const Key& last = *(next - 1);
    if constexpr (Blendable<T>) {
      if (next != keys.end()) {
        return LerpUnclamped(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
      }
    }
    return last.value;
  }

 private:
  struct Key {
    float time;
    Curve ease;
    T value;
  };

  std::vector<Key> keys;
};

/// Writes its value through a setter. Given a `rest` value, a clip that is cut short writes that.
template <class T>
class SettingTrack final : public Track {
 public:
  using Setter = std::function<void(const Subject&, const T&)>;

  SettingTrack(Keys<T> keys, Setter set, std::optional<T> rest)
      : keys(std::move(keys)), set(std::move(set)), rest(std::move(rest)) {}

  void Apply(const Subject& subject, float time, Memory& /*memory*/) const override {
    if (const auto value = keys.At(time)) set(subject, *value);
  }
  void Revert(const Subject& subject, Memory& /*memory*/) const override {
    if (rest) set(subject, *rest);
  }
  float Length() const override { return keys.Length(); }

 private:
  Keys<T> keys;
  Setter set;
  std::optional<T> rest;
};

/// Adds the change of its value to a property, so that code may move the object at the same time.
class OffsetTrack final : public Track {
 public:
  using Adder = void (*)(SceneObject&, Vec2);

  OffsetTrack(Keys<Vec2> keys, Adder add) : keys(std::move(keys)), add(add) {}

  void Apply(const Subject& subject, float time, Memory& memory) const override {
    const Vec2 offset = keys.At(time).value_or(Vec2(0, 0));
    add(*subject.object, offset - std::exchange(memory.applied, offset));
  }
  void Revert(const Subject& subject, Memory& memory) const override {
    add(*subject.object, -std::exchange(memory.applied, {0, 0}));
  }
  float Length() const override { return keys.Length(); }

 private:
  Keys<Vec2> keys;
  Adder add;
};

class TrackParser {
 public:
  using Subject = Track::Subject;

  TrackParser(const SceneObject& object, const Node& node, Curve ease) : object(object), node(node), ease(ease) {}

  std::unique_ptr<Track> OfObject(std::string_view property) const {
    if (property == "at") return Through(&SceneObject::SetAnchoredPosition);
    if (property == "x") return Through(&SceneObject::SetAnchoredX);
    if (property == "y") return Through(&SceneObject::SetAnchoredY);
    if (property == "size") return Through(&SceneObject::SetSize);
    if (property == "scale") return Through(&SceneObject::SetScale);
    if (property == "rotation") return Through(&SceneObject::SetRotation);
    if (property == "active") return Through(&SceneObject::SetActive);
    if (property == "move")
      return Offset([](SceneObject& o, Vec2 by) { o.SetAnchoredPosition(o.AnchoredPosition() + by); });
    if (property == "turn") return Offset([](SceneObject& o, Vec2 by) { o.SetRotation(o.Rotation() + by.x); });
    if (property == "grow") return Setting<Vec2>(Grow, Vec2(1, 1));
    if (property == "alpha") return Alpha();
    if (property == "fill") return OfField("", "fillAmount");
    if (property == "color" || property == "sprite" || property == "text") return OfField("", property);
    node.Fail(fmt::format("\"{}\" cannot be animated", property));
  }

  /// A declared field of the first component that has it, or of the first of a named type.
  std::unique_ptr<Track> OfField(std::string_view component, std::string_view name) const {
    const auto index = FindComponent(component, name);
    if (!index)
      node.Fail(
          fmt::format("{} has no {} with a \"{}\"", object.Path(), component.empty() ? "component" : component, name));
    if (name == "enabled") {
      return Setting<bool>([i = *index](const Subject& s, bool on) { s.object->Components()[i]->SetEnabled(on); });
    }
    auto track = OfFieldOfType<float, Vec2, Color, bool, int, Sprite, std::string>(*index, FieldOf(*index, name));
    if (!track) node.Fail(fmt::format("\"{}\" cannot be animated", name));
    return track;
  }

 private:
  /// Scales by a factor of the scale at rest, keeping whichever way the object faces now.
  static void Grow(const Subject& subject, Vec2 factor) {
    const Vec2 size = glm::abs(subject.restScale * factor);
    const Vec2 now = subject.object->Scale();
    subject.object->SetScale({std::copysign(size.x, now.x), std::copysign(size.y, now.y)});
  }

  /// A canvas group's alpha where there is one, else that of the picture or text.
  std::unique_ptr<Track> Alpha() const {
    if (FindComponent("", "alpha")) return OfField("", "alpha");
    const auto index = FindComponent("", "color");
    if (!index) node.Fail(fmt::format("{} needs a CanvasGroup to fade", object.Path()));
    return Setting<float>([i = *index, &field = FieldOf(*index, "color")](const Subject& subject, float alpha) {
      Locate<Color>(subject, i, field).a = alpha;
    });
  }

  std::optional<size_t> FindComponent(std::string_view component, std::string_view field) const {
    for (size_t i = 0; i < object.Components().size(); ++i) {
      const TypeInfo& type = object.Components()[i]->GetType();
      if ((component.empty() || type.name == component) && (field == "enabled" || type.FindField(field))) return i;
    }
    return std::nullopt;
  }

  const FieldInfo& FieldOf(size_t index, std::string_view name) const {
    return *object.Components()[index]->GetType().FindField(name);
  }

  template <class T>
  static T& Locate(const Subject& subject, size_t index, const FieldInfo& field) {
    return *static_cast<T*>(field.locate(dynamic_cast<void*>(subject.object->Components()[index].get())));
  }

  template <class T, class... Others>
  std::unique_ptr<Track> OfFieldOfType(size_t index, const FieldInfo& field) const {
    if (field.ops->type == typeid(T)) {
      return Setting<T>([index, &field](const Subject& s, const T& value) { Locate<T>(s, index, field) = value; });
    }
    if constexpr (sizeof...(Others) > 0) return OfFieldOfType<Others...>(index, field);
    return nullptr;
  }

  template <class T>
  std::unique_ptr<Track> Setting(typename SettingTrack<T>::Setter set, std::optional<T> rest = std::nullopt) const {
    return std::make_unique<SettingTrack<T>>(Keys<T>(node, ease), std::move(set), std::move(rest));
  }

  template <class T>
  std::unique_ptr<Track> Through(void (SceneObject::*set)(T)) const {
    return Setting<T>([set](const Subject& subject, T value) { (*subject.object.*set)(value); });
  }

  std::unique_ptr<Track> Offset(OffsetTrack::Adder add) const {
    return std::make_unique<OffsetTrack>(Keys<Vec2>(node, ease), add);
  }

  const SceneObject& object;
  const Node& node;
  Curve ease;
};

}  // namespace

std::unique_ptr<Track> Track::Parse(const SceneObject& object, std::string_view component, std::string_view property,
                                    const Node& keys, Curve defaultEase) {
  const TrackParser parser(object, keys, defaultEase);
  return component.empty() ? parser.OfObject(property) : parser.OfField(component, property);
}

}  // namespace oona
