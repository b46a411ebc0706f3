/*
 * Checks the real playlist prefab, both as it plays and as data. The playlist stays silent until
 * AppManager's Init has run, then goes through the pieces of the scene last given to NextBgm.
 */
#include "app/app_manager.h"
#include "host/common/ogg_stream.h"
#include "support/engine_test.h"

namespace oona {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using PlaylistTest = EngineTest;

TEST_F(PlaylistTest, StartsOnceTheHubIsLoadedAndGoesRoundTheScenesPieces) {
  Spawn("use: Prefabs/Public/Playlist");
  AppManager::Instance().NextBgm(Scene::Main);
  Wait(1);
  EXPECT_THAT(host->journal.TakeNames("sound"), IsEmpty());

  AppManager::Instance().Init(nullptr, "");
  Wait(180);
  // Three minutes fit each map piece once; their order is left open.
  EXPECT_THAT(host->journal.TakeNames("sound"), UnorderedElementsAre("MapWalk", "MapMischief", "MapSkip"));

  AppManager::Instance().NextBgm(Scene::Home);
  Wait(100);
  EXPECT_THAT(host->journal.TakeNames("sound"), UnorderedElementsAre("HomeNap", "HomeTea"));
}

TEST_F(PlaylistTest, TimesAreThoseOfTheClips) {
  const Node& playlist = Resources::Get().RequireDocument("Prefabs/Public/Playlist", Node());
  for (const Node* entry : playlist.Find("SoundHelper")->Find("bgms")->Items()) {
    const std::string name = entry->Find("bgmName")->Text();
    const auto clip = OggStream::Open(Resources::Get().FindSound("Sounds/BGM/" + name).value());
    // The next piece is timed by the written bgmTime, so a replaced clip needs its entry updated
    // to within 0.05 seconds.
    EXPECT_NEAR(ParseAs<float>(*entry->Find("bgmTime")), clip->Length(), 0.05) << name;
  }
}

}  // namespace
}  // namespace oona
