/*
 * Looks up and applies what a class's description declares, without knowing the class itself.
 * Owners come as `void*`; a field's `locate` turns one into the member's address, and its `ops`
 * then read or copy there. Inherited entries sit in the same lists as a class's own, so one loop
 * covers both.
 */
#include "engine/scene/type.h"

#include <algorithm>

#include "engine/core/text_util.h"

namespace oona {
namespace {

/// From the back, so that a class's own entry hides an inherited one.
template <class Info>
const Info* FindNamed(const std::vector<Info>& infos, std::string_view name) {
  const auto found = std::find_if(infos.rbegin(), infos.rend(), [name](const Info& info) { return info.name == name; });
  return found == infos.rend() ? nullptr : &*found;
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& type) : name(NameOf(type)) {}

const FieldInfo* TypeInfo::FindField(std::string_view wanted) const { return FindNamed(fields, wanted); }

const MethodInfo* TypeInfo::FindMethod(std::string_view wanted) const { return FindNamed(methods, wanted); }

void TypeInfo::ReadFields(void* owner, const Node& node, Reader& reader) const {
  // A field named "" takes the whole node, so neither the unknown-key check nor the required check
  // below runs.
  if (const FieldInfo* body = FindField("")) return body->ops->read(body->locate(owner), node, reader);
  for (const auto& [key, value] : node.Entries()) {
    const FieldInfo* field = FindField(key);
    if (!field) value.Fail(fmt::format("{} has no field \"{}\"", name, key));
    field->ops->read(field->locate(owner), value, reader);
  }
  // Absent keys need a pass of their own, as the loop above sees just those present.
  for (const FieldInfo& field : fields) {
    if (field.isRequired && !node.Find(field.name)) node.Fail(fmt::format("{} needs \"{}\"", name, field.name));
  }
}

void TypeInfo::CopyFields(void* to, void* from, const Relinker& relinker) const {
  for (const FieldInfo& field : fields) field.ops->copy(field.locate(to), field.locate(from), relinker);
}

// Copies each entry, then wraps its accessor in the upcast. The lambdas hold references into
// `base`, so it must outlive this type and gain no entries afterwards.
void TypeInfo::Inherit(const TypeInfo& base, void* (*upcast)(void*)) {
  for (const FieldInfo& field : base.fields) {
    fields.emplace_back(field).locate = [&field, upcast](void* self) { return field.locate(upcast(self)); };
  }
  for (const MethodInfo& method : base.methods) {
    methods.emplace_back(method).invoke = [&method, upcast](void* self, const Value& argument) {
      method.invoke(upcast(self), argument);
    };
  }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  // If two types share a name, the one added first is found.
  const auto found = std::ranges::find(types, name, &TypeInfo::name);
  return found == types.end() ? nullptr : *found;
}

}  // namespace oona
