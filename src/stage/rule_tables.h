#pragma once

#include <string_view>

namespace oona {

// The regular rules of every game. The few that need more than a name are in stage_rules.cpp.

/// What a report comes to.
struct Verdict {
  enum class Kind { Nothing, Clear, Fail };

  Kind kind = Kind::Nothing;
  /// The key of the fail's text.
  std::string_view failID;
  float delay = 0;
  /// With its mark and, for a fail, a buzz.
  bool isEffect = true;

  constexpr Verdict After(float seconds) const { return {kind, failID, seconds, isEffect}; }
  constexpr Verdict NoEffect() const { return {kind, failID, delay, false}; }
};

inline constexpr Verdict kClear{Verdict::Kind::Clear};
constexpr Verdict Fail(std::string_view failID) { return {Verdict::Kind::Fail, failID}; }

/// The kinds of report that the tables judge, each by a name.
enum class Report {
  Select,       ///< the tapped object
  Knock,        ///< the object knocked on
  Contact,      ///< what the cat has run into
  UseItem,      ///< "Item>Target"
  PlayAction,   ///< the object whose clip has ended
  ObjectTimer,  ///< none
  Custom,       ///< "true" or "false"
  TimeOut,      ///< none
};

Verdict Judge(Report report, int gameID, std::string_view name = "");

}  // namespace oona
