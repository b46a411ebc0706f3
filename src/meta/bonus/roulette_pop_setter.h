#pragma once

#include <string>
#include <string_view>

#include "app/ui/pop_setter.h"
#include "stage/prize.h"

namespace oona {

/// The prize wheel. It takes its price and grants its prize the moment it opens; the spin only shows
/// the result. It answers with the code of the sector that it stops on.
class RoulettePopSetter final : public PopSetter {
 public:
  static void Describe(Type<RoulettePopSetter>& type);

  /// What the sector of that code pays: no item for "Lose", or for a code that is none.
  static Prize PrizeOf(std::string_view code);

  void Init(int level, bool isAds);
  /// False when the level has no rates or the save has refused the spin: nothing was taken, and the popup is gone.
  bool HasStarted() const { return !Object().IsDoomed(); }

 private:
  bool RouletteStart(int level, bool isAds);
  Routine StartRoteate(std::string code, float in_angle);

  Ref<Text> title;
  Ref<SceneObject> resultBoard;
  /// Full turns before the prize's sector.
  float limitRound = 0;
  /// Degrees a frame for each turn that is left.
  float wheelSpeed = 0;
  float startDuration = 0;
  /// A peg has passed the pointer.
  Event onTick;
};

}  // namespace oona
