#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/type.h"
#include "engine/scene/value.h"

namespace oona {

class CanvasGroup;
class Component;
class Control;
class Graphic;
class Mask;

/// Where a rectangle sits in its parent's.
struct Placement {
  /// Two points of the parent, from (0, 0) at its bottom left to (1, 1). Apart, they stretch the rectangle.
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  /// The point of the rectangle that is positioned, and that it turns and scales around.
  Vec2 pivot{0.5F, 0.5F};
  /// The pivot's offset from the anchors.
  Vec2 anchoredPosition{0, 0};
  /// What the size adds to the span of the anchors: the size itself while they are together.
  Vec2 sizeDelta{0, 0};
  Vec2 scale{1, 1};
  /// Degrees, counter-clockwise.
  float rotation = 0;

  friend bool operator==(const Placement&, const Placement&) = default;
};

/// A named rectangle in the scene's tree, carrying components. Later siblings are drawn on top.
///
/// Adding, destroying, re-parenting and switching objects is safe from inside any callback. A plain
/// pointer is good until the end of the step; keep a `Ref` for longer.
class SceneObject final : public Referable {
 public:
  ~SceneObject() override;

  /// A new, empty, active object that fills `parent`, or the screen.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  /// The first object of that name that is active in the hierarchy.
  static SceneObject* Find(std::string_view name);

  /// Copies this template or live object, with its descendants, to the end of `parent`'s children
  /// (or into the scene). Declared fields are copied; references within the copy point into it.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  /// Takes effect at the end of the step; the object is no longer drawn or hit.
  void Destroy();
  bool IsDoomed() const { return isDoomed; }
  /// Makes the object a root that survives scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  /// The names from the root down, joined by "/".
  std::string Path() const;

  /// The object's own switch, whatever its parents' are.
  bool IsActive() const { return isActive; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
  void SetActive(bool active);

  // ---- Tree

  SceneObject* Parent() const { return parent && !parent->isTop ? parent : nullptr; }
  /// Copy the list before a loop that re-parents, reorders or adds children.
  const std::vector<SceneObject*>& Children() const { return children; }
  /// The first descendant of that name, depth first, active or not.
  SceneObject* FindDescendant(std::string_view wanted) const;
  /// Whether this is `ancestor` or one of its descendants.
  bool IsWithin(const SceneObject& ancestor) const;

  /// Makes the object the last child of `newParent` (a root with none), keeping its world position.
  void SetParent(SceneObject* newParent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// Visits this object and its descendants depth first; `visit` returns whether to go into children.
  template <class Visit>
  void Walk(Visit&& visit) {
    if (!visit(*this)) return;
    for (SceneObject* child : children) child->Walk(visit);
  }

  // ---- Components

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  Component& AddComponent(const TypeInfo& type);

  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(TypeOf<T>()));
  }

  /// The first component that is a `T`, or none.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// The first `T`, which the content must have supplied: its absence throws, like an empty `Ref`.
  template <class T>
  T& Require() const {
    if (T* match = Get<T>()) return *match;
    ThrowMissing(typeid(T));
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
  }

  /// Every `T` here and below, depth first; objects switched off below this one count only on request.
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) {
    std::vector<T*> matches;
    Walk([&](const SceneObject& object) {
      if (&object != this && !object.isActive && !includeInactive) return false;
      for (T* match : object.GetAll<T>()) matches.push_back(match);
      return true;
    });
    return matches;
  }

  /// The nearest `T` at or above this object.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent ? match : parent->GetInParents<T>();
  }

  /// Calls `method` on every component that declares it. It is an error when there is none, or when
  /// the object is not active in the hierarchy.
  void Send(std::string_view method, const Value& argument = {});
  /// The same for a binding that was checked on loading, which also reaches an inactive object.
  void Call(std::string_view method, const Value& argument);
  bool Understands(std::string_view method) const;

  /// The components that drawing and hit tests ask every object for, kept at hand.
  struct UiComponents {
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Control* control = nullptr;
  } ui;

  // ---- Rectangle. World units are the logical screen's pixels, origin bottom left.

  const Placement& GetPlacement() const { return placement; }
  void SetPlacement(const Placement& newPlacement);

  Vec2 AnchoredPosition() const { return placement.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { Change(&Placement::anchoredPosition, position); }
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
  /// The pivot relative to the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  /// The pivot in the world.
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);

  /// Before scaling, stretch included.
  Vec2 Size() const;
  void SetSize(Vec2 newSize);
  Vec2 Scale() const { return placement.scale; }
  void SetScale(Vec2 scale) { Change(&Placement::scale, scale); }
  float Rotation() const { return placement.rotation; }
  void SetRotation(float degrees) { Change(&Placement::rotation, degrees); }
  Vec2 Pivot() const { return placement.pivot; }
  void SetPivot(Vec2 pivot) { Change(&Placement::pivot, pivot); }
  /// Stretches the object over its whole parent, unscaled.
  void FillParent() { SetPlacement({.pivot = placement.pivot}); }

  /// From the object's own space, whose origin is its pivot.
  const Affine& ToWorld() const;
  /// How long the object's own unit is in the world along each of its axes.
  Vec2 WorldScale() const;
  Rect LocalRect() const;
  Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }
  /// Whether a world point lies in the turned and scaled rectangle.
  bool Contains(Vec2 point) const;

 private:
  friend class World;
  friend class TemplateBuilder;

  explicit SceneObject(std::string name);

  template <class T>
  void Change(T Placement::*member, T value) {
    if (placement.*member == value) return;
    placement.*member = value;
    InvalidateRect();
  }

  void InvalidateRect();
  void RefreshRect() const;
  Vec2 AnchorPoint() const;

  SceneObject& CopyTree(SceneObject* copyParent, Relinker& relinker) const;
  void CopyFields(SceneObject& copy, const Relinker& relinker) const;
  Component& Attach(const TypeInfo& type);
  void Link(SceneObject* newParent);
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::string name;
  /// A root's parent is the world's hidden top object; a template's root has none.
  SceneObject* parent = nullptr;
  /// Owned.
  std::vector<SceneObject*> children;
  std::vector<std::unique_ptr<Component>> components;

  Placement placement;
  mutable Affine toWorld;
  mutable Vec2 size{0, 0};
  mutable bool isRectStale = true;

  bool isActive = true;
  bool isActiveInHierarchy = false;
  bool isDoomed = false;
  bool isPersistent = false;
  bool isTop = false;
};

}  // namespace oona
