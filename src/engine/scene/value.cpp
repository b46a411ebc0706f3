/*
 * Converts a message's argument to the type its receiver wants. Numbers, and flags not held as
 * such, are read by way of `AsText`, so a typed value and a text that spells it take the same
 * path. Vectors and objects are not read back from text.
 */
#include "engine/scene/value.h"

#include <stdexcept>

#include "engine/core/text_util.h"
#include "engine/scene/scene_object.h"

namespace oona {

Value::Value(SceneObject* object) : held(Ref<SceneObject>(object)) {}

// A number does not pass for a flag: 1 becomes "1" and throws, as does an empty text, while no
// argument gives false.
bool Value::AsBool() const {
  if (const auto* flag = std::get_if<bool>(&held)) return *flag;
  const std::string text = AsText();
  if (!IsNone() && text != "true" && text != "false") ThrowNot("true or false");
  return text == "true";
}

int Value::AsInt() const {
  if (IsNone()) return 0;
  if (const auto number = ParseInt(AsText())) return *number;
  ThrowNot("a whole number");
}

float Value::AsFloat() const {
  if (IsNone()) return 0;
  if (const auto number = ParseFloat(AsText())) return *number;
  ThrowNot("a number");
}

std::string Value::AsText() const {
  if (const auto* text = std::get_if<std::string>(&held)) return *text;
  if (const auto* flag = std::get_if<bool>(&held)) return fmt::format("{}", *flag);
  if (const auto* whole = std::get_if<int>(&held)) return fmt::format("{}", *whole);
  if (const auto* real = std::get_if<float>(&held)) return fmt::format("{}", *real);
  if (const auto* v = std::get_if<Vec3>(&held)) return fmt::format("({}, {}, {})", v->x, v->y, v->z);
  // Only an object or no argument gets this far, so `AsObject` cannot throw. It must not, because
  // `ThrowNot` calls `AsText` for its message and the two would recurse.
  const SceneObject* object = AsObject();
  return object ? object->Name() : "";
}

Vec3 Value::AsVector() const {
  if (const auto* vector = std::get_if<Vec3>(&held)) return *vector;
  if (!IsNone()) ThrowNot("a vector");
  return {0, 0, 0};
}

SceneObject* Value::AsObject() const {
  if (const auto* object = std::get_if<Ref<SceneObject>>(&held)) return *object;
  if (!IsNone()) ThrowNot("an object");
  return nullptr;
}

void Value::ThrowNot(std::string_view wanted) const {
  throw std::invalid_argument(fmt::format("the argument \"{}\" is not {}", AsText(), wanted));
}

}  // namespace oona
