/*
 * Checks which sounds are audible, and how loud, after effects and music are requested from
 * SoundManager. Each sound lives as a child of the manager's object, so counting the children
 * shows whether finished ones are removed. The fixture turns both volume settings up to 1, and
 * tests change them to see when they are read.
 */
#include "app/sound/sound_manager.h"

#include "data/global.h"
#include "support/engine_test.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;
using ::testing::Pair;
using SoundType = SoundManager::SoundType;

// The tolerance of 0.04 absorbs the step or two by which a fade can be off.
auto Sounds(const std::string& clip, float volume) { return Pair(clip, FloatNear(volume, 0.04F)); }

class SoundManagerTest : public EngineTest {
 protected:
  SoundManagerTest() { Global::bgmVal = Global::sfxVal = 1; }

  static void PlayMusic(const std::string& name) { SoundManager::Instance().PlaySound(SoundType::BGM, "BGM", name); }
  static size_t LiveSounds() { return SoundManager::Instance().Object().Children().size(); }
  auto Playing() const { return host->audio.Playing(); }
};

TEST_F(SoundManagerTest, EffectCutsOffOnlyItsOwnCodeAndLeavesNothingBehind) {
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_16);
  PlaySfx(SoundCode::SFX_2);
  SoundManager::Instance().PlaySound(SoundType::SFX, "other", SoundCode::SFX_16);
  PlaySfx("no such clip");
  // The second SFX_2 replaces the first, but SFX_16 sounds twice because one of them was played
  // under another code. The unknown clip adds nothing.
  EXPECT_THAT(Playing(), ElementsAre(Sounds("16. clear", 1), Sounds("2. touch", 1), Sounds("16. clear", 1)));

  Step();
  SoundManager::Instance().SetVolume(SoundType::SFX, 0);
  Step();
  EXPECT_THAT(Playing(), ElementsAre(Sounds("16. clear", 0), Sounds("2. touch", 0), Sounds("16. clear", 0)));

  Wait(10);
  EXPECT_EQ(LiveSounds(), 0);
  SoundManager::Instance().SetVolume(SoundType::SFX, 1);
}

TEST_F(SoundManagerTest, DelayedEffectTakesTheSettingOfItsOwnTime) {
  PlaySfx(SoundCode::SFX_16, 0.5F);
  Wait(0.4F);
  EXPECT_THAT(Playing(), IsEmpty());
  // Changed before the delay of 0.5 seconds is over, so the effect starts at the new volume of 0.
  Global::sfxVal = 0;
  Wait(0.2F);
  EXPECT_THAT(Playing(), ElementsAre(Sounds("16. clear", 0)));
}

TEST_F(SoundManagerTest, FirstMusicStartsAtOnceAndLaterMusicCrossFades) {
  PlayMusic("MapWalk");
  EXPECT_THAT(Playing(), ElementsAre(Sounds("MapWalk", 1)));

  PlayMusic("MapSkip");
  EXPECT_THAT(Playing(), ElementsAre(Sounds("MapWalk", 1), Sounds("MapSkip", 0)));
  Wait(0.25F);
  // A full fade takes one second, so a quarter of a second moves both pieces by 0.25.
  EXPECT_THAT(Playing(), ElementsAre(Sounds("MapWalk", 0.75F), Sounds("MapSkip", 0.25F)));

  // A piece that is still fading in turns back from where it is.
  PlayMusic("HomeNap");
  Wait(0.1F);
  // 0.1 seconds later MapWalk has gone from 0.75 to 0.65 and MapSkip back from 0.25 to 0.15, while
  // HomeNap has risen to 0.1.
  EXPECT_THAT(Playing(), ElementsAre(Sounds("MapWalk", 0.65F), Sounds("MapSkip", 0.15F), Sounds("HomeNap", 0.1F)));

  Wait(100);
  // After 100 seconds HomeNap is still there, and the faded pieces have been removed.
  EXPECT_THAT(Playing(), ElementsAre(Sounds("HomeNap", 1)));
  EXPECT_EQ(LiveSounds(), 1);
}

TEST_F(SoundManagerTest, MusicThatIsSwitchedOffPlaysOnUnheard) {
  Global::bgmVal = 0;
  PlayMusic("MapWalk");
  PlayMusic("MapSkip");
  Wait(0.5F);
  EXPECT_THAT(Playing(), ElementsAre(Sounds("MapWalk", 0), Sounds("MapSkip", 0)));

  SoundManager::Instance().SetVolume(SoundType::BGM, 1);
  Step();
  // The fade went on while unheard: after half a second MapSkip is halfway, at 0.5.
  EXPECT_THAT(Playing(), ::testing::Contains(Sounds("MapSkip", 0.5F)));
  Wait(1);
  EXPECT_THAT(Playing(), ElementsAre(Sounds("MapSkip", 1)));
}

}  // namespace
}  // namespace oona
