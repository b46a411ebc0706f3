/*
 * Spawns audio sources from inline descriptions and compares their own state with what the host
 * reports as audible. The host lists playing clips by name with their final volume, so a silenced
 * clip and a stopped one can be told apart. Errors come either from loading the description or,
 * later, from the log.
 */
#include "engine/audio/audio_source.h"

#include "support/engine_test.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, ClipLastsItsLengthUnlessItLoops) {
  auto& once = Spawn("AudioSource: {clip: Sounds/BGM/MapSkip, playOnEnable: true}").Require<AudioSource>();
  auto& looped = Spawn("AudioSource: {clip: Sounds/BGM/MapSkip, loop: true}").Require<AudioSource>();
  EXPECT_FALSE(looped.IsPlaying());
  looped.Play();

  // The clip lasts about 63 seconds: at 64 the single play is over and the loop is 1 second into
  // its second pass.
  Wait(62);
  EXPECT_NEAR(once.GetTime(), 62, 0.01);
  Wait(2);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_NEAR(looped.GetTime(), 1, 0.01);

  looped.Object().SetActive(false);
  EXPECT_THAT(host->audio.Playing(), IsEmpty());
}

TEST_F(AudioSourceTest, MixerScalesTheVolumeInDecibelsAndPauseSilencesAll) {
  SceneObject& radio = Spawn(R"(
    AudioMixer: {MasterVolume: -20}
    AudioSource: {clip: Sounds/BGM/MapSkip, volume: 0.5, mixer: ., playOnEnable: true})");
  // -20 decibels is a factor of 0.1, and 0.1 * 0.5 = 0.05.
  EXPECT_THAT(host->audio.Playing(), ElementsAre(Pair("MapSkip", FloatNear(0.05F, 1e-4F))));

  radio.Require<AudioMixer>().masterVolume = AudioMixer::kSilent;
  Step();
  EXPECT_THAT(host->audio.Playing(), ElementsAre(Pair("MapSkip", 0)));

  host->GetEngine().SetPaused(true);
  EXPECT_THAT(host->audio.Playing(), IsEmpty());
}

TEST_F(AudioSourceTest, MissingAndDamagedClipsAreErrors) {
  EXPECT_THAT(LoadError("AudioSource: {clip: Sounds/SFX/nothing}"), HasSubstr("unknown sound"));

  // The file exists, so the description loads; the damage shows up as a logged error when playing
  // begins.
  WriteContent("Sounds/SFX/torn.ogg", "OggS and no more");
  EXPECT_FALSE(Spawn("AudioSource: {clip: Sounds/SFX/torn, playOnEnable: true}").Require<AudioSource>().IsPlaying());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("torn.ogg")));
}

}  // namespace
}  // namespace oona
