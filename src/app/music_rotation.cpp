/*
 * Plays playlist entries in an endless routine on the hub. SetBgmList fills the lists and NextBgm
 * sets the scene; TakeNextEntry turns that scene into a playlist and the shared index into an
 * entry, and the routine waits out its time before asking again. A change of scene restarts the
 * routine and so cuts that wait short.
 */
#include "app/music_rotation.h"

#include "app/app_manager.h"
#include "engine/core/random.h"
#include "engine/core/text_util.h"

namespace oona {

void BgmData::Describe(Type<BgmData>& type) {
  type.Field("bgmTag", &BgmData::bgmTag).Required();
  type.Field("bgmName", &BgmData::bgmName).Required();
  type.Field("bgmTime", &BgmData::bgmTime).Required();
  type.Field("bgmTimeOffset", &BgmData::bgmTimeOffset);
}

void MusicRotation::SetBgmList(const std::vector<BgmData>& list) {
  DebugLog("=========BGM SET=========");
  // Both states are taken before the loop, or the first entry added would make its own list count
  // as filled.
  const bool wasMainFilled = !mainBgms.empty();
  const bool wasHomeFilled = !homeBgms.empty();
  for (size_t i = 0; i < list.size(); ++i) {
    const BgmData& entry = list[i];
    const bool isMain = entry.bgmTag == "Main";
    if (!isMain && entry.bgmTag != "Home") continue;
    const bool wasFilled = isMain ? wasMainFilled : wasHomeFilled;
    DebugLog("---{} {} {}", ToLower(entry.bgmTag), wasFilled ? "break" : "set", i);
    if (wasFilled) break;
    (isMain ? mainBgms : homeBgms).push_back(entry);
  }
  if (!coChangeBgm.IsRunning()) hub.Restart(coChangeBgm, StartBgmChanger());
}

void MusicRotation::NextBgm(Scene scene) {
  if (std::exchange(bgmScene, scene) != scene) hub.Restart(coChangeBgm, StartBgmChanger());
}

void MusicRotation::Stop() {
  Component::StopRoutine(coChangeBgm);
  // Emptied lists let a later SetBgmList fill them anew.
  mainBgms.clear();
  homeBgms.clear();
}

Routine MusicRotation::StartBgmChanger() {
  while (true) {
    if (const BgmData* entry = TakeNextEntry()) {
      AppManager::PlayBGM("BGM", entry->bgmName);
      DebugLog("=== {} bgm = {} : {} + {}", ToLower(entry->bgmTag), entry->bgmName, entry->bgmTime,
               entry->bgmTimeOffset);
      co_await Seconds(entry->bgmTime + entry->bgmTimeOffset);
    }
    // Without this wait the loop would spin forever within one frame whenever there is no entry to
    // play.
    co_await EndOfFrame();
  }
}

const BgmData* MusicRotation::TakeNextEntry() {
  if (bgmScene != Scene::Main && bgmScene != Scene::Game && bgmScene != Scene::Home) return nullptr;
  const std::vector<BgmData>& playlist = bgmScene == Scene::Home ? homeBgms : mainBgms;
  const int count = static_cast<int>(playlist.size());
  if (count == 0) return nullptr;

  // Both lists share the index, so one left over from a longer list, or the initial -1, is drawn
  // afresh. The next line advances a drawn number too: among three entries a draw of 1 plays entry
  // 2, and 2 wraps to 0.
  if (bgmIdx < 0 || bgmIdx > count) bgmIdx = Random::Range(0, count);
  bgmIdx = bgmIdx + 1 < count ? bgmIdx + 1 : 0;
  return &playlist[bgmIdx];
}

}  // namespace oona
