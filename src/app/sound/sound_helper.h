#pragma once

#include <vector>

#include "app/music_rotation.h"

namespace oona {

/// Hands its scene's playlist to the hub as soon as the player's settings are loaded.
class SoundHelper final : public Component {
 public:
  static void Describe(Type<SoundHelper>& type);

 private:
  void Validate(const Validator& check) const override;
  void OnStart() override;

  Routine HandOverPlaylist();

  std::vector<BgmData> bgms;
};

}  // namespace oona
