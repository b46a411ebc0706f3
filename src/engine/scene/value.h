#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace oona {

class SceneObject;

/// The argument of a message, or none.
///
/// Content can only write texts, so a text reads as the number or flag it spells. No argument reads
/// as "", 0, false or no object. Reading a value as something it cannot be throws.
class Value {
 public:
  Value() = default;
  Value(bool flag) : held(flag) {}
  Value(int number) : held(number) {}
  Value(float number) : held(number) {}
  Value(const char* text) : held(std::string(text)) {}
  Value(std::string text) : held(std::move(text)) {}
  Value(Vec3 vector) : held(vector) {}
  Value(SceneObject* object);
  Value(const Ref<SceneObject>& object) : held(object) {}

  template <class Enum>
  requires std::is_enum_v<Enum> Value(Enum value) : held(static_cast<int>(value)) {}

  bool IsNone() const { return std::holds_alternative<std::monostate>(held); }

  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  std::string AsText() const;
  Vec3 AsVector() const;
  SceneObject* AsObject() const;

  /// As whatever a parameter of type `T` accepts.
  template <class T>
  auto As() const {
    if constexpr (std::is_same_v<T, bool>) return AsBool();
    if constexpr (std::is_same_v<T, int>) return AsInt();
    if constexpr (std::is_enum_v<T>) return static_cast<T>(AsInt());
    if constexpr (std::is_same_v<T, float>) return AsFloat();
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) return AsText();
    if constexpr (std::is_same_v<T, Vec3>) return AsVector();
    if constexpr (std::is_same_v<T, SceneObject*> || std::is_same_v<T, Ref<SceneObject>>) return AsObject();
  }

 private:
  [[noreturn]] void ThrowNot(std::string_view wanted) const;

  std::variant<std::monostate, bool, int, float, std::string, Vec3, Ref<SceneObject>> held;
};

}  // namespace oona
