/*
 * Feeds MicrophoneListener with generated signals and checks its measurements, when it holds the
 * microphone open and which sounds it mutes. The fixture grants microphone use and Listen spawns a
 * listener and steps once, so tests that need other conditions set them before calling Listen.
 * Loudness serves as the sign that samples are really arriving.
 */
#include "app/services/microphone_listener.h"

#include <numbers>

#include "app/sound/sound_manager.h"
#include "data/global.h"
#include "support/engine_test.h"

namespace oona {
namespace {

using ::testing::Pair;
using ::testing::UnorderedElementsAre;

class MicrophoneListenerTest : public EngineTest {
 protected:
  MicrophoneListenerTest() { Global::isUsableMicrophone = true; }

  MicrophoneListener& Listen(const std::string& yaml = "MicrophoneListener: {}") {
    auto& listener = Spawn(yaml).Require<MicrophoneListener>();
    Step();
    return listener;
  }

  HeadlessMicrophone& microphone = host->microphone;
};

TEST_F(MicrophoneListenerTest, MeasuresSilenceBlowingAndATone) {
  const MicrophoneListener& listener = Listen();
  EXPECT_EQ(listener.loudness, 0);
  // Silence gives the floor of -160, since the logarithm of zero would be minus infinity.
  EXPECT_EQ(listener.DbValue, -160);
  EXPECT_EQ(listener.PitchValue, 0);

  microphone.SetBlowing(true);
  for (int i = 0; i < 120; ++i) {
    Step();
    // Checked on each of the 120 steps, because a single gap in the samples would let the loudness
    // drop.
    ASSERT_GT(listener.loudness, 40);
  }

  microphone.signal = [](int64_t sample) {
    return 0.5 * std::sin(2 * std::numbers::pi * 1000 * static_cast<double>(sample) / Capture::kSampleRate);
  };
  Step();
  // A sine of amplitude 0.5 has a mean absolute value of 0.5 * 2 / pi = 0.318, which is 31.8 as a
  // percentage. Its RMS is 0.354, and 20 * log10(0.354 / 0.1) is about 11 dB.
  EXPECT_NEAR(listener.loudness, 31.8, 1);
  EXPECT_NEAR(listener.DbValue, 11, 0.2);
  EXPECT_NEAR(listener.PitchValue, 1000, 5);
}

TEST_F(MicrophoneListenerTest, AMicrophoneThatDeliversLateHoldsNothingUp) {
  microphone.isPluggedIn = false;
  microphone.SetBlowing(true);
  const MicrophoneListener& listener = Listen();
  Wait(2);
  EXPECT_EQ(listener.loudness, 0);

  microphone.isPluggedIn = true;
  Wait(0.6F);
  EXPECT_GT(listener.loudness, 20);
}

TEST_F(MicrophoneListenerTest, StaysShutWithoutPermission) {
  Global::isUsableMicrophone = false;
  microphone.SetBlowing(true);
  MicrophoneListener& listener = Listen();
  // An explicit start must not get round the missing permission either.
  listener.StartMicrophoneListener();
  Wait(1);
  EXPECT_FALSE(microphone.IsOpen());
  EXPECT_EQ(listener.loudness, 0);
}

TEST_F(MicrophoneListenerTest, MicrophoneIsOpenOnlyWhileItListens) {
  microphone.SetBlowing(true);
  MicrophoneListener& listener = Listen("MicrophoneListener: {startMicOnStartup: false}");
  const auto expectListening = [&](bool isListening, const char* when) {
    EXPECT_EQ(microphone.IsOpen(), isListening) << when;
    EXPECT_EQ(listener.loudness > 20, isListening) << when;
  };
  expectListening(false, "not started");

  // The field acts as a request that the next step picks up.
  listener.startMicrophoneListener = true;
  Step();
  expectListening(true, "started");

  host->GetEngine().SetPaused(true);
  // No step lies between the pause and this check, so the microphone has to close within SetPaused
  // itself.
  expectListening(false, "in the background");
  host->GetEngine().SetPaused(false);
  Wait(0.6F);
  expectListening(true, "back");

  microphone.isPluggedIn = false;
  Step();
  EXPECT_EQ(listener.loudness, 0) << "a lost microphone must not repeat its last samples";
  microphone.isPluggedIn = true;

  listener.stopMicrophoneListener = true;
  Wait(1);
  expectListening(false, "stopped");

  listener.StartMicrophoneListener();
  // Destroyed right after the start, the listener must still give the microphone back.
  listener.Object().Destroy();
  Step();
  EXPECT_FALSE(microphone.IsOpen());
}

TEST_F(MicrophoneListenerTest, SilencesItsOwnMixerButNotTheGame) {
  Global::bgmVal = Global::sfxVal = 1;
  SoundManager::Instance().PlaySound(SoundManager::SoundType::BGM, "BGM", "MapWalk");
  // The dot names the object itself, so the listener mutes the mixer its own audio source plays
  // through. HomeNap keeps playing at 0 while the music and the effect stay at 1.
  MicrophoneListener& listener = Listen(R"(
    MicrophoneListener: {masterMixer: .}
    AudioMixer: {}
    AudioSource: {clip: Sounds/BGM/HomeNap, mixer: ., playOnEnable: true})");
  PlaySfx(SoundCode::SFX_16);
  Step();
  EXPECT_THAT(host->audio.Playing(),
              UnorderedElementsAre(Pair("MapWalk", 1), Pair("16. clear", 1), Pair("HomeNap", 0)));

  listener.stopMicrophoneListener = true;
  Step();
  EXPECT_THAT(host->audio.Playing(),
              UnorderedElementsAre(Pair("MapWalk", 1), Pair("16. clear", 1), Pair("HomeNap", 1)));
}

}  // namespace
}  // namespace oona
