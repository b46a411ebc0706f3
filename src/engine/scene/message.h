#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace oona {

/// Sends `method` to `target`, unless the target is gone or the name is empty. Tells whether it did.
bool SendIfSet(SceneObject* target, std::string_view method, const Value& argument = "");

/// A requester's object and the name of the method through which it wants to be answered.
struct Callback {
  Ref<SceneObject> target;
  std::string method;

  bool IsSet() const { return target && !method.empty(); }
  void Send(const Value& argument = "") const { SendIfSet(target, method, argument); }
};

/// A call that content has wired up: "Method", "Method(argument)" or "Object.Method(argument)".
/// Without an object it goes to the nearest one, at or above its own, that has the method.
struct Binding {
  Ref<SceneObject> target;
  std::string method;
  Value argument;

  /// `given` is passed where the content gave no argument.
  void Invoke(const Value& given = {}) const;
};

/// Something that happens to a widget. Content binds one call or a list of them; code can listen too.
class Event {
 public:
  /// The listener is called for as long as `owner` exists.
  void Listen(Component& owner, std::function<void(const Value&)> listener);
  void Raise(const Value& value = {}) const;

 private:
  friend struct Codec<Event>;

  struct Listener {
    Ref<Component> owner;
    std::function<void(const Value&)> call;
  };

  std::vector<Binding> bindings;
  std::vector<Listener> listeners;
};

template <>
struct Codec<Binding> {
  static void Read(Binding& binding, const Node& node, Reader& reader);
  static void Copy(Binding& to, const Binding& from, const Relinker& relinker);
};

template <>
struct Codec<Event> {
  static void Read(Event& event, const Node& node, Reader& reader);
  static void Copy(Event& to, const Event& from, const Relinker& relinker);
};

}  // namespace oona
