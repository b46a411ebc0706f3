#pragma once

#include "minigames/sensors/blow_game.h"

namespace oona {

/// Three blows bring an ember up to a campfire.
class ShoutCampfireGame final : public BlowGame {
 public:
  static void Describe(Type<ShoutCampfireGame>& type);

 private:
  static constexpr size_t kBlows = 3;

  void Validate(const Validator& check) const override;
  bool IsDone() const override { return gameSequence == kBlows; }
  void GameResult() override;

  /// The fire before the first blow, and after each.
  Objects groups;
  size_t gameSequence = 0;
};

}  // namespace oona
