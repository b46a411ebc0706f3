#pragma once

#include "engine/scene/component.h"

namespace oona {

/// One of a chain of objects, each of which gives way to the next when it is clicked.
class LinkedObj final : public Component {
 public:
  static void Describe(Type<LinkedObj>& type);

  void ClickedSelf();
  bool IsDone() const { return isDone; }
  /// Other links no longer switch it.
  bool IsBlocked() const { return isBlocked; }

 private:
  using Links = std::vector<Ref<LinkedObj>>;

  bool IsClickAllowed() const;
  static void Switch(const Links& links, bool active);

  bool isAlwaysActive = false;
  bool isClickedEnd = false;
  bool isClickedDone = false;
  Links onObjects;
  Links offObjects;
  Links needObjects;
  bool isNeedActive = false;
  /// When set, the stage must be zoomed to less than the first, or to more than the second.
  float needZoomMin = 0;
  float needZoomMax = 0;
  Links checkObjects;
  bool isDone = false;
  bool isBlocked = false;
};

}  // namespace oona
