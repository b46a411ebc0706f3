/*
 * Runs the real SDL sound code without hardware and judges it by the samples it produces. The
 * fixture makes two tones as music, lets SDL's disk driver write the mix to a file, and reads that
 * file back once the loudspeaker is gone. Volumes then tells how loud each tone was over time,
 * from which the tests read cross-fades, clicks and pauses. The microphone is tested the other way
 * round, with a file as its input.
 */
#include "host/common/sdl_audio.h"

#include <vorbis/vorbisenc.h>

#include <complex>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "app/music_rotation.h"
#include "engine/core/log.h"
#include "host/common/sdl_microphone.h"
#include "support/engine_test.h"

namespace oona {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kRate = OggStream::kSampleRate;
constexpr float kAmplitude = 0.4F;
/// Tones and the stretches they are measured over both come in whole hundredths of a second.
constexpr int kStretch = kRate / 100;

// The angle in radians that a tone has reached at a sample. With `sample` 1 it is the step from
// one sample to the next.
double Phase(int hertz, size_t sample) { return 2 * std::numbers::pi * hertz * static_cast<double>(sample) / kRate; }

/// An Ogg Vorbis file with one second of a steady tone.
std::string EncodeTone(int hertz) {
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, 1, kRate, 0.9F);
  vorbis_comment comment{};
  vorbis_dsp_state encoder;
  vorbis_analysis_init(&encoder, &info);
  vorbis_block block;
  vorbis_block_init(&encoder, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::string file;
  const auto write = [&](ogg_packet& packet) {
    ogg_stream_packetin(&stream, &packet);
    // Flushing after each packet puts it on a page at once, so nothing is left in the stream when
    // the encoder is done.
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
      file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  };
  // A Vorbis stream must open with these three header packets, before any audio.
  std::array<ogg_packet, 3> headers{};
  vorbis_analysis_headerout(&encoder, &comment, headers.data(), &headers[1], &headers[2]);
  std::ranges::for_each(headers, write);

  float* samples = *vorbis_analysis_buffer(&encoder, kRate);
  for (int i = 0; i < kRate; ++i) samples[i] = kAmplitude * static_cast<float>(std::sin(Phase(hertz, i)));
  vorbis_analysis_wrote(&encoder, kRate);
  // A count of zero marks the end of the input. Without it the encoder would hold back the last
  // blocks.
  vorbis_analysis_wrote(&encoder, 0);
  for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1; write(packet)) {
    vorbis_analysis(&block, &packet);
  }

  // Taken down in reverse order of creation. The encoder state refers to `info`, which therefore
  // goes last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&encoder);
  vorbis_info_clear(&info);
  return file;
}

/// The volume, from 0 to 1, at which a tone plays in each stretch of a recording.
std::vector<float> Volumes(const std::vector<float>& recording, int hertz) {
  std::vector<float> volumes;
  // A rest that is shorter than a stretch is left out.
  for (size_t start = 0; start + kStretch <= recording.size(); start += kStretch) {
    std::complex<double> sum;
    // Correlates the stretch with the tone. In a hundredth of a second 300 Hz completes 3 periods
    // and 700 Hz completes 7, so neither tone adds to the other's sum. Taking the magnitude
    // afterwards makes it irrelevant at which phase the stretch begins.
    for (size_t i = 0; i < kStretch; ++i) sum += double{recording[start + i]} * std::polar(1.0, Phase(hertz, i));
    // A tone at full volume sums to kAmplitude * kStretch / 2, which this scales to 1.
    volumes.push_back(static_cast<float>(std::abs(sum)) * 2 / kStretch / kAmplitude);
  }
  return volumes;
}

/// Plays the game into SDL's "disk" driver, which writes the mix to a file.
class SdlAudioTest : public EngineTest {
 protected:
  SdlAudioTest() {
    // SDL reads these variables when it opens the device, so they are set before the loudspeaker
    // is made.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recordingFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    WriteContent("Sounds/BGM/Low.ogg", EncodeTone(300));
    WriteContent("Sounds/BGM/High.ogg", EncodeTone(700));
    host->audio.loudspeaker = &loudspeaker.emplace();
  }
  ~SdlAudioTest() override {
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
  }

  /// After each step the device gets to write some more, however fast or slow the machine is.
  void Record(float seconds) const {
    for (int i = 0; i < Time::StepsFor(seconds); ++i) {
      Step();
      // One sixtieth of a second of frames beyond what the file holds now. The wait below has no
      // time limit, so Record must not be called while the loudspeaker is paused and the file does
      // not grow.
      const auto enough = std::filesystem::file_size(recordingFile) + sizeof(OggStream::Frame) * kRate / 60;
      while (std::filesystem::file_size(recordingFile) < enough)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  /// Ends the run and reads the left channel.
  std::vector<float> TakeRecording() {
    // The game is relaunched while the loudspeaker it was given still exists. Only then is the
    // device closed, so that the file is complete when it is read.
    Relaunch();
    loudspeaker.reset();
    std::ifstream file(recordingFile, std::ios::binary);
    std::vector<float> samples;
    // An incomplete frame at the end of the file fails the read and is dropped.
    for (OggStream::Frame frame; file.read(reinterpret_cast<char*>(&frame), sizeof frame);) samples.push_back(frame[0]);
    return samples;
  }

  std::string recordingFile = dataFolder + "/mix.raw";
  std::optional<SdlAudio> loudspeaker;
};

class Hub final : public Component {
 public:
  MusicRotation music{*this};
};

TEST_F(SdlAudioTest, MusicRotatesAndCrossFades) {
  Global::bgmVal = 1;
  MusicRotation& music = SceneObject::Create("Hub").AddComponent<Hub>().music;
  music.SetBgmList({{"Main", "Low", 2, 0}, {"Main", "High", 2, 0}});
  music.NextBgm(Scene::Main);
  Record(5.8F);
  // Either piece may come first, so the journal tells which tone to expect. It is read before
  // TakeRecording relaunches the game.
  const auto pieces = host->journal.TakeNames("sound");
  const std::vector<float> recording = TakeRecording();
  const auto first = Volumes(recording, pieces.at(0) == "Low" ? 300 : 700);
  const auto second = Volumes(recording, pieces.at(0) == "Low" ? 700 : 300);

  std::vector<std::string> heard;
  for (size_t i = 0; i < first.size(); ++i) {
    // Adds a state when both volumes lie within 0.07 of it and it differs from the last one heard.
    // Volumes of 0.72 and 0.27 count as "mostly first", while 0.5 and 0.5 match nothing, so a
    // smooth fade yields each state once.
    const auto hear = [&](const char* what, float firstVolume, float secondVolume) {
      const bool matches = std::abs(first[i] - firstVolume) < 0.07F && std::abs(second[i] - secondVolume) < 0.07F;
      if (matches && (heard.empty() || heard.back() != what)) heard.emplace_back(what);
    };
    hear("first", 1, 0);
    hear("mostly first", 0.7F, 0.3F);
    hear("mostly second", 0.3F, 0.7F);
    hear("second", 0, 1);
  }
  EXPECT_THAT(
      heard, ElementsAre("first", "mostly first", "mostly second", "second", "mostly second", "mostly first", "first"));
}

TEST_F(SdlAudioTest, VolumeJumpsAndStopsDoNotClick) {
  const std::string clip = *Resources::Get().FindSound("Sounds/BGM/Low");
  auto voice = loudspeaker->Play(clip, 1, true);
  // The volume alternates between 0 and 1 and ends at 1, so the voice is at its loudest when it is
  // stopped.
  for (int i = 0; i < 10; ++i) {
    Record(0.1F);
    voice->SetVolume(static_cast<float>(i % 2));
  }
  Record(0.1F);
  // Dropping the voice is what stops it. The recording goes on a little, to catch how the sound
  // ends.
  voice.reset();
  Record(0.1F);

  const std::vector<float> recording = TakeRecording();
  float largestJump = 0;
  for (size_t i = 1; i < recording.size(); ++i)
    largestJump = std::max(largestJump, std::abs(recording[i] - recording[i - 1]));
  // A sine is steepest where it crosses zero, and there it moves by its amplitude times the phase
  // step of one sample. A hard cut near a peak would jump by almost 0.4 instead.
  EXPECT_NEAR(largestJump, kAmplitude * Phase(300, 1), 0.01) << "no steeper than the tone itself";
  EXPECT_EQ(recording.back(), 0);
}

TEST_F(SdlAudioTest, PauseHoldsAClipAndThenItPlaysToItsEnd) {
  loudspeaker->SetPaused(true);
  const auto voice = loudspeaker->Play(*Resources::Get().FindSound("Sounds/BGM/Low"), 1, false);
  const auto written = std::filesystem::file_size(recordingFile);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(std::filesystem::file_size(recordingFile), written) << "not even silence is mixed";
  EXPECT_EQ(voice->Position(), 0);
  loudspeaker->SetPaused(false);
  Record(1.2F);
  EXPECT_FALSE(voice->IsPlaying());

  const auto volumes = Volumes(TakeRecording(), 300);
  // One second of tone fills 100 stretches. It need not start on the border of one, hence the
  // tolerance.
  EXPECT_NEAR(std::ranges::count_if(volumes, [](float volume) { return volume > 0.5F; }), 100, 1);
}

TEST_F(SdlAudioTest, MicrophoneDeliversWhatTheDeviceHears) {
  const std::string input = dataFolder + "/room.raw";
  // The same value throughout, so it does not matter which part of the input is read.
  const std::vector<float> room(size_t{20} * kRate, 0.25F);
  std::ofstream(input, std::ios::binary)
      .write(reinterpret_cast<const char*>(room.data()), std::ssize(std::as_bytes(std::span(room))));
  setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "20", 1);

  SdlMicrophone microphone;
  const auto capture = microphone.Open();
  // Unset here because the destructor does not clear this variable.
  unsetenv("SDL_DISKAUDIOFILEIN");
  std::array<float, 256> samples{};
  // Waits up to ten seconds. The last sample stays 0 until input has reached the end of the
  // buffer.
  for (int tries = 0; tries < 1000 && samples.back() == 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    capture->Read(samples);
  }
  EXPECT_TRUE(capture->IsRecording());
  EXPECT_THAT(samples, Each(0.25F));
}

TEST_F(SdlAudioTest, WithoutDevicesEachWarnsOnceAndBlowingStillWorks) {
  loudspeaker.reset();
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  std::vector<std::string> warnings;
  Log::Redirect([&](Log::Level /*level*/, std::string_view line) { warnings.emplace_back(line); });

  EXPECT_EQ(loudspeaker.emplace().Play(*Resources::Get().FindSound("Sounds/BGM/Low"), 1, false), nullptr);
  SdlMicrophone microphone;
  microphone.Open();
  // The second opening must add no warning: the list below has to match exactly.
  const auto capture = microphone.Open();
  Log::Redirect({});
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("no sound device"), HasSubstr("no microphone")));

  // Without a device the capture still delivers, silence at first and a loud signal while blowing.
  std::array<float, 256> samples{};
  capture->Read(samples);
  EXPECT_THAT(samples, Each(0));
  microphone.SetBlowing(true);
  capture->Read(samples);
  EXPECT_GT(std::ranges::max(samples), 0.5F);
}

}  // namespace
}  // namespace oona
