#pragma once

#include <array>

#include "blocks/wiring.h"

namespace oona {

enum class CheckStyle { Active };
constexpr auto NamesOf(CheckStyle /*tag*/) { return std::array{"Active"}; }

/// Checks on request whether all of a set of objects are switched on.
class ObjectCheckAction final : public Component {
 public:
  static void Describe(Type<ObjectCheckAction>& type);

  void Checking();

 private:
  /// Fired on this object when they all are.
  std::string targetKey;
  CheckStyle checkStyle = CheckStyle::Active;
  Objects checkObjects;
  /// Tells the stage which of them are, whether or not that is all.
  bool isResult = false;
};

}  // namespace oona
