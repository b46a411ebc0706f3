/*
 * Checks names from templates against component types, animators and content files, and turns each
 * miss into a ContentError at `where`. The complaints are formatted before That looks at the
 * result, so null objects must be turned away first.
 */
#include "engine/resources/validator.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/resources/resources.h"

namespace oona {

void Validator::Method(const SceneObject* target, std::string_view method, const Value& argument) const {
  if (!target || method.empty()) return;
  That(target->Understands(method), fmt::format("{} has no method \"{}\"", target->Path(), method));
  if (argument.IsNone()) return;
  // Each component that has the method must accept the argument, not just the first.
  for (const auto& component : target->Components()) {
    const MethodInfo* info = component->GetType().FindMethod(method);
    if (!info) continue;
    try {
      if (info->tryArgument) info->tryArgument(argument);
    } catch (const std::invalid_argument& error) {
      where.Fail(fmt::format("{}: {}", method, error.what()));
    }
    if (info->checkArgument) info->checkArgument(argument.AsText(), *this, *target);
  }
}

void Validator::State(const SceneObject* object, std::string_view state) const {
  if (!object) return;
  const auto* animator = object->Get<Animator>();
  That(animator && animator->HasState(state), fmt::format("{} has no state \"{}\"", object->Path(), state));
}

void Validator::Picture(std::string_view path) const {
  // FindSprite is used and not Sprite::Load, which would log the miss and carry on.
  That(bool(Resources::Get().FindSprite(path)), fmt::format("unknown picture \"{}\"", path));
}

void Validator::Sound(std::string_view path) const {
  That(Resources::Get().FindSound(path).has_value(), fmt::format("unknown sound \"{}\"", path));
}

}  // namespace oona
