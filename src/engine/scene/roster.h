#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace oona {

/// The live components of one kind, for a system that visits them every step. They join in
/// `OnEnable` and drop out by themselves.
template <class T>
class Roster {
 public:
  void Join(T& component) {
    if (std::ranges::find(members, &component, &Ref<T>::Get) == members.end()) members.emplace_back(component);
  }

  /// In the order of joining, including those that join meanwhile.
  template <class Visit>
  void ForEach(Visit&& visit) {
    std::erase_if(members, [](const Ref<T>& member) { return !member || !member->IsLive(); });
    for (size_t i = 0; i < members.size(); ++i) {
      T& member = *members[i];
      if (member.IsLive()) member.Guard([&] { visit(member); });
    }
  }

 private:
  std::vector<Ref<T>> members;
};

}  // namespace oona
