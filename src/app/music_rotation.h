#pragma once

#include <string>
#include <vector>

#include "data/global.h"
#include "engine/scene/component.h"

namespace oona {

/// One entry of a playlist.
struct BgmData {
  static void Describe(Type<BgmData>& type);

  /// "Main" or "Home": the playlist it belongs to.
  std::string bgmTag;
  std::string bgmName;
  /// The next entry starts `bgmTime + bgmTimeOffset` seconds after this one.
  float bgmTime = 0;
  float bgmTimeOffset = 0;
};

/// Plays the map's or the home's playlist round and round, across scene changes.
class MusicRotation {
 public:
  /// `hub` runs the rotation's routine.
  explicit MusicRotation(Component& hub) : hub(hub) {}

  /// Fills the playlists that are still empty, and starts the rotation unless it runs.
  void SetBgmList(const std::vector<BgmData>& list);
  /// Moves on to the playlist of that scene, unless it is the one that plays.
  void NextBgm(Scene scene);
  void Stop();

 private:
  Routine StartBgmChanger();
  const BgmData* TakeNextEntry();

  Component& hub;
  RoutineHandle coChangeBgm;
  std::vector<BgmData> mainBgms;
  std::vector<BgmData> homeBgms;
  Scene bgmScene = Scene::BgmNull;
  /// The entry played last, in whichever playlist.
  int bgmIdx = -1;
};

}  // namespace oona
