#pragma once

#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/resources/node.h"
#include "engine/resources/sprite.h"

// How the value of a declared field is read from a template and copied to an instance.
namespace oona {

class Relinker;
class SceneObject;

/// What a field may ask about the template it is being read from.
class Reader {
 public:
  explicit Reader(std::vector<std::function<void()>>& checks, SceneObject& object) : checks(checks), object(object) {}

  /// The object that carries the component being read.
  SceneObject& Object() const { return object; }

  /// The object that a reference means: "." or "..", a name, a path of names, or another template
  /// ("Prefabs/..."). Names are looked for below the object first, then below each parent in turn.
  SceneObject& Resolve(std::string_view reference, const Node& where) const;

  /// Runs a check once every field of the template has been read.
  void CheckLater(std::function<void()> check) const { checks.push_back(std::move(check)); }

 private:
  std::vector<std::function<void()>>& checks;
  SceneObject& object;
};

/// Specialised for each type of field: a static `Read`, and a `Copy` where assigning is not enough.
template <class T>
struct Codec;

template <class T>
void ReadValue(T& value, const Node& node, Reader& reader) {
  Codec<T>::Read(value, node, reader);
}

template <class T>
void CopyValue(T& to, const T& from, const Relinker& relinker) {
  if constexpr (requires { Codec<T>::Copy(to, from, relinker); }) {
    Codec<T>::Copy(to, from, relinker);
  } else {
    to = from;
  }
}

// Values that mean the same wherever they are written.

void Parse(bool& value, const Node& node);
void Parse(int& value, const Node& node);
void Parse(float& value, const Node& node);
void Parse(std::string& value, const Node& node);
/// `[x, y]`, or one number for both.
void Parse(Vec2& value, const Node& node);
/// `[left, top, right, bottom]`, `[sides, ends]`, or one number for all.
void Parse(Insets& value, const Node& node);
/// A name from the palette, "#RRGGBB" or "#RRGGBBAA"; then optionally an alpha: `ink 0.6`.
void Parse(Color& value, const Node& node);
void Parse(Curve& value, const Node& node);
void Parse(Sprite& value, const Node& node);

int ParseChoice(const Node& node, std::span<const char* const> names);

/// An enumeration counting from 0 is written by name. Next to it goes, in the same order:
///   `constexpr auto NamesOf(Side) { return std::array{"Left", "Right"}; }`
template <class Enum>
requires std::is_enum_v<Enum>
void Parse(Enum& value, const Node& node) { value = static_cast<Enum>(ParseChoice(node, NamesOf(Enum{}))); }

template <class T>
concept Parsable = requires(T& value, const Node& node) {
  Parse(value, node);
};

template <Parsable T>
T ParseAs(const Node& node) {
  T value{};
  Parse(value, node);
  return value;
}

template <Parsable T>
struct Codec<T> {
  static void Read(T& value, const Node& node, Reader& /*reader*/) { Parse(value, node); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Node& node, Reader& reader) {
    list.clear();
    for (const Node* item : node.Items()) ReadValue(list.emplace_back(), *item, reader);
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const Relinker& relinker) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], relinker);
  }
};

/// The object that `node` names, or the first of its components for which `accepts` holds.
Referable* ResolveReference(const Node& node, const Reader& reader, bool (*accepts)(Referable*),
                            const std::type_info& wanted);
void CopyReference(RefBase& to, const RefBase& from, const Relinker& relinker);

/// A reference to a component is written as one to its object.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& ref, const Node& node, Reader& reader) {
    const auto accepts = [](Referable* candidate) { return dynamic_cast<T*>(candidate) != nullptr; };
    ref = static_cast<T*>(ResolveReference(node, reader, accepts, typeid(T)));
  }
  static void Copy(Ref<T>& to, const Ref<T>& from, const Relinker& relinker) { CopyReference(to, from, relinker); }
};

/// A codec with its type erased.
struct ValueOps {
  const std::type_info& type;
  void (*read)(void* value, const Node&, Reader&);
  void (*copy)(void* to, const void* from, const Relinker&);
};

template <class T>
inline const ValueOps kValueOps{
    typeid(T), [](void* value, const Node& node, Reader& reader) { ReadValue(*static_cast<T*>(value), node, reader); },
    [](void* to, const void* from, const Relinker& relinker) {
      CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), relinker);
    }};

}  // namespace oona
