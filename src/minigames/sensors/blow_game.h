#pragma once

#include "blocks/wiring.h"

namespace oona {

/// A game that is blown or shouted at, through the `MicrophoneListener` beside it. A player who has
/// refused the microphone shakes the phone instead.
class BlowGame : public Component {
 public:
  static void Describe(Type<BlowGame>& type);

 protected:
  void Validate(const Validator& check) const override;
  void OnStart() override;

  virtual bool IsDone() const = 0;
  /// A blow or a shake has counted.
  virtual void GameResult() = 0;

 private:
  Routine StartGame();
  /// Without the microphone only the cool-down needs a clock.
  Routine StartShakeGame();
  void ShakeResult() { Blow(); }
  void Blow();

  float checkTimeGap = 0.1F;
  /// Seconds until the next blow counts.
  float brakerTime = 0;
};

}  // namespace oona
