#pragma once

#include <cstddef>
#include <typeinfo>
#include <utility>

namespace oona {

/// Base of whatever a `Ref` can point to: scene objects and components.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() {
    anchor->target = nullptr;
    Anchor::Release(anchor);
  }

 private:
  friend class RefBase;

  /// Outlives its target for as long as handles point to it.
  struct Anchor {
    Referable* target;
    int holders;

    static void Release(Anchor* anchor);
  };

  Anchor* anchor = new Anchor{this, 1};
};

/// The part of `Ref` that does not depend on the target's type.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Referable* target) : anchor(target ? target->anchor : nullptr) { Hold(); }
  RefBase(const RefBase& other) : anchor(other.anchor) { Hold(); }
  RefBase(RefBase&& other) noexcept : anchor(std::exchange(other.anchor, nullptr)) {}
  RefBase& operator=(RefBase other) noexcept {
    std::swap(anchor, other.anchor);
    return *this;
  }
  ~RefBase() {
    if (anchor) Referable::Anchor::Release(anchor);
  }

  Referable* Target() const { return anchor ? anchor->target : nullptr; }

 protected:
  [[noreturn]] static void ThrowEmpty(const std::type_info& type);

 private:
  void Hold() const {
    if (anchor) ++anchor->holders;
  }

  Referable::Anchor* anchor = nullptr;
};

/// A weak handle: it reads as empty once its target is gone.
///
/// Following an empty handle throws. The engine catches that around every callback and logs it, so
/// a reference missing from a template costs one error line and not a crash.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target) {}
  Ref(T& target) : RefBase(&target) {}

  T* Get() const { return static_cast<T*>(Target()); }
  operator T*() const { return Get(); }
  explicit operator bool() const { return Target() != nullptr; }

  T& operator*() const {
    if (!Target()) ThrowEmpty(typeid(T));
    return *Get();
  }
  T* operator->() const { return &**this; }
};

}  // namespace oona
