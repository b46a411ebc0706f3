#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/resources/codec.h"
#include "engine/scene/value.h"

namespace oona {

class Component;
class Validator;

/// A member that content may set.
struct FieldInfo {
  std::string_view name;
  const ValueOps* ops = nullptr;
  std::function<void*(void* owner)> locate;
  bool isRequired = false;

  /// A template that leaves this field out does not load.
  void Required() { isRequired = true; }
};

/// A member function that a message reaches.
struct MethodInfo {
  using ArgumentCheck = void (*)(const std::string& argument, const Validator& check, const SceneObject& receiver);

  std::string_view name;
  std::function<void(void* owner, const Value&)> invoke;
  /// Throws when the parameter cannot take the value; none for a method without one.
  void (*tryArgument)(const Value&) = nullptr;
  ArgumentCheck checkArgument = nullptr;

  /// Has the argument checked on loading, wherever content gives one.
  void CheckArgument(ArgumentCheck check) { checkArgument = check; }
};

/// What a class's `Describe` has declared.
struct TypeInfo {
  explicit TypeInfo(const std::type_info& type);

  const FieldInfo* FindField(std::string_view wanted) const;
  const MethodInfo* FindMethod(std::string_view wanted) const;
  void ReadFields(void* owner, const Node& node, Reader& reader) const;
  void CopyFields(void* to, void* from, const Relinker& relinker) const;
  void Inherit(const TypeInfo& base, void* (*upcast)(void*));

  std::string name;
  /// Components only.
  Component* (*create)() = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
};

template <class T>
const TypeInfo& TypeOf();

/// What a `Describe` writes to. Names must be literals.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info(info) {}

  /// Takes over the fields and methods of a base class.
  template <class Base>
  void Extends() {
    info.Inherit(TypeOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
  }

  /// Any type with a `Codec` will do.
  template <class V, class Owner>
  FieldInfo& Field(std::string_view name, V Owner::*member) {
    return info.fields.emplace_back(
        FieldInfo{name, &kValueOps<V>, [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); }});
  }

  /// The one field of a class whose entry in a template is not a list of fields.
  template <class V>
  void Body(V T::*member) {
    Field("", member);
  }

  template <class Result, class Owner>
  MethodInfo& Method(std::string_view name, Result (Owner::*method)()) {
    return info.methods.emplace_back(
        MethodInfo{name, [method](void* self, const Value& /*ignored*/) { (static_cast<T*>(self)->*method)(); }});
  }

  /// The parameter is a text, number, flag, enumeration, `Vec3` or `SceneObject*`.
  template <class Result, class Owner, class Parameter>
  MethodInfo& Method(std::string_view name, Result (Owner::*method)(Parameter)) {
    using Plain = std::remove_cvref_t<Parameter>;
    return info.methods.emplace_back(MethodInfo{
        name, [method](void* self, const Value& value) { (static_cast<T*>(self)->*method)(value.As<Plain>()); },
        [](const Value& value) { value.As<Plain>(); }});
  }

 private:
  TypeInfo& info;
};

template <class T>
concept Described = requires(Type<T>& type) {
  T::Describe(type);
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo described = [] {
    TypeInfo info(typeid(T));
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
      info.create = []() -> Component* { return new T; };
    }
    if constexpr (Described<T>) {
      Type<T> type(info);
      T::Describe(type);
    }
    return info;
  }();
  return described;
}

/// A plain record with a `Describe` can be the value of a field.
template <Described T>
struct Codec<T> {
  static void Read(T& value, const Node& node, Reader& reader) { TypeOf<T>().ReadFields(&value, node, reader); }
  static void Copy(T& to, const T& from, const Relinker& relinker) {
    TypeOf<T>().CopyFields(&to, const_cast<T*>(&from), relinker);
  }
};

/// The components that templates may name, each under its class's name.
class TypeRegistry {
 public:
  template <class... Components>
  void Add() {
    (types.push_back(&TypeOf<Components>()), ...);
  }

  const TypeInfo* Find(std::string_view name) const;

 private:
  std::vector<const TypeInfo*> types;
};

}  // namespace oona
