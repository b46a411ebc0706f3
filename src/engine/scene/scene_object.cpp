/*
 * Builds, copies, re-parents, switches and dooms the objects of the scene tree, and delivers named
 * calls to their components. A change of parent goes through Link, which keeps both sides of the
 * relation in step, and is followed by RefreshActivity, which derives an object's effective state
 * from its parent's. Copying makes two passes that share one Relinker, first the tree and then the
 * fields.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text_util.h"
#include "engine/scene/component.h"
#include "engine/scene/relinker.h"
#include "engine/scene/world.h"

namespace oona {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// Takes the subtree along but leaves the parent's list alone, so whoever deletes an object must
// also remove it from there.
SceneObject::~SceneObject() {
  for (SceneObject* child : children) delete child;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  auto& object = *new SceneObject(std::move(name));
  object.Link(parent ? parent : &World::Get().Top());
  object.RefreshActivity();
  return object;
}

SceneObject* SceneObject::Find(std::string_view name) {
  SceneObject* found = nullptr;
  World::Get().Top().Walk([&](SceneObject& object) {
    // False only prunes: the walk still calls this for the remaining siblings, hence the test of
    // `found`. Nothing below an inactive object can be active, so skipping it loses no match.
    if (found || !object.isActiveInHierarchy || object.isDoomed) return false;
    if (object.name == name && !object.isTop) found = &object;
    return !found;
  });
  return found;
}

SceneObject& SceneObject::Instantiate(SceneObject* parent) const {
  Relinker relinker;
  SceneObject& copy = CopyTree(nullptr, relinker);
  // Fields wait for the complete tree, since one in the first object may refer to the last.
  // Linking and catching up come later still, so that components wake with their copied values.
  CopyFields(copy, relinker);
  copy.Link(parent ? parent : &World::Get().Top());
  copy.RefreshActivity();
  return copy;
}

SceneObject& SceneObject::CopyTree(SceneObject* copyParent, Relinker& relinker) const {
  auto& copy = *new SceneObject(name);
  copy.placement = placement;
  copy.isActive = isActive;
  copy.Link(copyParent);
  relinker.Add(*this, copy);
  for (const auto& component : components) {
    Component& twin = copy.Attach(component->GetType());
    twin.isEnabled = component->isEnabled;
    relinker.Add(*component, twin);
  }
  for (const SceneObject* child : children) {
    if (!child->isDoomed) child->CopyTree(&copy, relinker);
  }
  return copy;
}

void SceneObject::CopyFields(SceneObject& copy, const Relinker& relinker) const {
  for (size_t i = 0; i < components.size(); ++i) {
    components[i]->GetType().CopyFields(dynamic_cast<void*>(copy.components[i].get()),
                                        dynamic_cast<void*>(components[i].get()), relinker);
  }
  auto twin = copy.children.begin();
  for (const SceneObject* child : children) {
    // Children are paired by position, so this must skip just those that CopyTree skipped. With
    // children A, doomed B and C, the copy holds A and C, and the iterator moves on only for these
    // two.
    if (!child->isDoomed) child->CopyFields(**twin++, relinker);
  }
}

void SceneObject::Destroy() {
  if (!std::exchange(isDoomed, true)) World::Get().Doom(*this);
}

void SceneObject::KeepAcrossScenes() {
  SetParent(nullptr);
  isPersistent = true;
}

std::string SceneObject::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void SceneObject::SetActive(bool active) {
  isActive = active;
  RefreshActivity();
}

// The whole subtree changes state before any component hears of it, so that the first one to be
// created can already send messages to the last.
void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  PropagateActivity(affected);
  for (Component* component : affected) component->CatchUp();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = isActive && parent && parent->isActiveInHierarchy;
  // Descendants depend on this object only through this flag, so an unchanged value settles the
  // subtree. Switching off a child of an inactive parent ends here.
  if (active == isActiveInHierarchy) return;
  isActiveInHierarchy = active;
  for (const auto& component : components) {
    if (!active) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (SceneObject* child : children) child->PropagateActivity(affected);
}

SceneObject* SceneObject::FindDescendant(std::string_view wanted) const {
  for (SceneObject* child : children) {
    if (child->name == wanted) return child;
    if (SceneObject* found = child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Null leaves the object detached, and the present parent moves it to the end of its siblings.
// Activity is left to the caller, which refreshes it once the tree is ready.
void SceneObject::Link(SceneObject* newParent) {
  if (parent) std::erase(parent->children, this);
  parent = newParent;
  if (parent) parent->children.push_back(this);
  InvalidateRect();
}

void SceneObject::SetParent(SceneObject* newParent) {
  // A cycle would make the recursive walks endless. IsWithin counts the object itself, so it
  // cannot become its own parent either.
  if (newParent && newParent->IsWithin(*this)) return Log::Error("{} cannot become its own descendant", Path());
  // Read before linking, because afterwards it would be computed against the new parent. Scale and
  // rotation keep their local values.
  const Vec2 position = Position();
  Link(newParent ? newParent : &World::Get().Top());
  SetPosition(position);
  RefreshActivity();
}

int SceneObject::SiblingIndex() const {
  return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  std::erase(siblings, this);
  // The index counts the siblings without this object: moving A to 2 in A, B, C leaves B, C and
  // inserts at their end. The clamp also serves SetAsLastSibling, whose index is one too high
  // after the removal.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetAsLastSibling() {
  if (parent) SetSiblingIndex(static_cast<int>(parent->children.size()));
}

Component& SceneObject::Attach(const TypeInfo& type) {
  Component& component = *components.emplace_back(type.create());
  component.object = this;
  component.type = &type;
  // Runs last, so that the hook finds the object and the type set.
  component.OnAttach();
  return component;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
  Component& component = Attach(type);
  component.CatchUp();
  return component;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), NameOf(type)));
}

bool SceneObject::Understands(std::string_view method) const {
  return std::ranges::any_of(components, [method](const auto& c) { return c->GetType().FindMethod(method); });
}

void SceneObject::Send(std::string_view method, const Value& argument) {
  if (!isActiveInHierarchy) return Log::Error("{} is inactive and cannot receive {}", Path(), method);
  Call(method, argument);
}

void SceneObject::Call(std::string_view method, const Value& argument) {
  // Resolved up front: a receiver may add components, or overwrite the field that `method` views.
  std::vector<std::pair<Component*, const MethodInfo*>> receivers;
  for (const auto& component : components) {
    if (const MethodInfo* info = component->GetType().FindMethod(method)) receivers.emplace_back(component.get(), info);
  }
  if (receivers.empty()) Log::Error("{} has no receiver for {}", Path(), method);
  for (const auto& receiver : receivers) {
    // The cast yields the address of the complete object, which may differ from that of its
    // Component base.
    receiver.first->Guard([&] { receiver.second->invoke(dynamic_cast<void*>(receiver.first), argument); });
  }
}

}  // namespace oona
