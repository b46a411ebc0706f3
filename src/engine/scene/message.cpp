/*
 * Carries calls from events to methods that content names. A Binding is read from text, given a
 * target object, checked later, and relinked when it is copied. Raising an Event invokes its
 * bindings first and then the listeners added from code.
 */
#include "engine/scene/message.h"

#include "engine/core/text_util.h"
#include "engine/resources/validator.h"

namespace oona {

bool SendIfSet(SceneObject* target, std::string_view method, const Value& argument) {
  if (!target || method.empty()) return false;
  target->Send(method, argument);
  return true;
}

void Binding::Invoke(const Value& given) const {
  // An argument written in the content wins over the one the event gives.
  if (target) target->Call(method, argument.IsNone() ? given : argument);
}

void Event::Listen(Component& owner, std::function<void(const Value&)> listener) {
  listeners.push_back({owner, std::move(listener)});
}

void Event::Raise(const Value& value) const {
  for (const Binding& binding : bindings) binding.Invoke(value);
  // The copy lets a listener call Listen during the loop; what it adds is first called at the next
  // Raise.
  for (const Listener& listener : std::vector(listeners)) {
    if (listener.owner) listener.owner->Guard([&] { listener.call(value); });
  }
}

void Codec<Binding>::Read(Binding& binding, const Node& node, Reader& reader) {
  std::string_view call = node.Text();
  // The argument is cut off first, so that a dot inside it is not taken for the one before the
  // method. In `Door.Open(fast)`, `open` is 9 and the size 15, so the argument is the 4 letters
  // from 10 on, and `Door.Open` remains.
  if (const size_t open = call.find('('); open != std::string_view::npos) {
    if (!call.ends_with(')')) node.Fail("the call lacks its closing parenthesis");
    binding.argument = std::string(call.substr(open + 1, call.size() - open - 2));
    call = call.substr(0, open);
  }
  if (const size_t dot = call.rfind('.'); dot != std::string_view::npos) {
    binding.method = call.substr(dot + 1);
    binding.target = reader.Resolve(call.substr(0, dot), node);
  } else {
    binding.method = call;
    SceneObject* receiver = &reader.Object();
    while (receiver && !receiver->Understands(call)) receiver = receiver->Parent();
    if (!receiver) node.Fail(fmt::format("nothing at or above {} has a method \"{}\"", reader.Object().Name(), call));
    binding.target = receiver;
  }
  // The target's fields may not have been read yet, so the check waits. It refers to `node`, which
  // must live until then.
  reader.CheckLater(
      [binding, check = Validator(node)] { check.Method(binding.target, binding.method, binding.argument); });
}

void Codec<Binding>::Copy(Binding& to, const Binding& from, const Relinker& relinker) {
  // The plain assignment leaves the target in the source's tree until CopyValue relinks it.
  to = from;
  CopyValue(to.target, from.target, relinker);
}

void Codec<Event>::Read(Event& event, const Node& node, Reader& reader) { ReadValue(event.bindings, node, reader); }

void Codec<Event>::Copy(Event& to, const Event& from, const Relinker& relinker) {
  // Only bindings are copied; listeners stay with the event they were added to.
  CopyValue(to.bindings, from.bindings, relinker);
}

}  // namespace oona
