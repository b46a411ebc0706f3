#pragma once

#include "blocks/wiring.h"

namespace oona {

/// Fires its key when the `ActionObj` beside it is tapped several times in quick succession.
class KnockAction final : public Component {
 public:
  static void Describe(Type<KnockAction>& type);

  bool IsKnockable() const { return !isOncePlay; }
  void Knocking();
  void SetEventTargetAction(std::string_view key) const { FireKey(Object(), key); }

 private:
  void OnEnable() override { Restart(coResetKnock, ResetKnock()); }
  void OnStart() override;
  Routine ResetKnock();

  int knockLimit = 0;
  /// A longer pause starts the count again.
  float timeGap = 0;
  std::string targetKeyID;
  bool isResultEnd = false;

  int knockCount = 0;
  bool isOncePlay = false;
  /// Seconds since the last knock.
  float resetTime = 0;
  RoutineHandle coResetKnock;
};

}  // namespace oona
