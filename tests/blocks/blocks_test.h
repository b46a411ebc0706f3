#pragma once

#include "support/probe.h"
#include "support/stage_test.h"

namespace oona {

class Blocks : public StageTest {
 protected:
  using Trace = std::vector<std::string>;

  /// A game without rules, with a `Log` to send notes to.
  void Build(const std::string& children, const std::string& sql = "") {
    Register<Probe>();
    Enter(100, "{name: Log, Probe: {}}, " + children, sql);
    Probe::trace.clear();
  }
  static Trace Take() { return std::exchange(Probe::trace, {}); }
  static bool IsOn(std::string_view name) { return Named(name).IsActive(); }
};

}  // namespace oona
