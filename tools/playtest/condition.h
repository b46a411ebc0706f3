#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/headless/journal.h"

namespace oona::playtest {

class Words;

/// What `expect` checks and `until` waits for.
struct Condition {
  /// `events` must outlive the condition.
  static Condition Read(Words& words, const std::vector<Journal::Entry>& events);

  std::function<bool()> holds;
  /// Says what there is in its place, for when it does not hold.
  std::function<std::string()> complaint;
};

}  // namespace oona::playtest
