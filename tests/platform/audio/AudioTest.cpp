/*
 * Checks the engine's audio from loading a clip to hearing it. The fixture builds an engine over
 * the test data and places a speaker node from a template; its tests start sounds on that node's
 * source, move time on by hand with Audio::Update, then read IsPlaying and the record in Played().
 * The record also holds sounds that were started but not heard, so a test can tell silence from
 * nothing having been started. Failed loads are read from a log capture, which has to be set up
 * before the load.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/settings/LogCapture.h"
#include "platform/settings/TempDirectory.h"
#include "support/EngineFixture.h"

using platform::Audio;
using platform::AudioSource;
using platform::Node;
using platform::PlayedSound;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

namespace {

// With no sound device open, the silent backend plays every clip out in real time and records it.
class AudioTest : public testing::Test {
 protected:
  // Members are initialised in the order they are declared, and each one below is reached through
  // an earlier one, so the fixture has to stay first.
  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "platform/audio/fixtures"};
  platform::Scene& scene = fixture.EmptyScene();
  Audio& audio = fixture.GetEngine().GetAudio();
  Node& speaker = fixture.Instantiate("templates/Speaker");
  AudioSource& source = *speaker.GetComponent<AudioSource>();

  // Reduces the record to its heard flags, in the record's order, so that a test can compare a
  // whole run of starts at once.
  std::vector<bool> Heard() const {
    std::vector<bool> heard;
    for (const PlayedSound& sound : audio.Played()) heard.push_back(sound.heard);
    return heard;
  }
};

TEST_F(AudioTest, WavAndOggVorbisFilesLoadAsTheSameSound) {
  const auto wav = audio.LoadClip("Sounds/half_second");
  const auto vorbis = audio.LoadClip("Sounds/half_second_vorbis");
  ASSERT_TRUE(wav);
  ASSERT_TRUE(vorbis);
  for (const auto* clip : {wav.get(), vorbis.get()}) {
    SCOPED_TRACE(clip->Path());
    EXPECT_EQ(clip->GetFormat().sampleFormat, AUDIO_S16SYS);
    EXPECT_EQ(clip->GetFormat().channels, 1);
    EXPECT_EQ(clip->GetFormat().frequency, 8000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);  // the encoder keeps the number of samples
  }
  // A lossy copy of the same tone: close to the original, sample by sample.
  const auto samples = [](const platform::AudioClip& clip) {
    return reinterpret_cast<const std::int16_t*>(clip.Samples().data());
  };
  double difference = 0;
  double loudness = 0;
  // Samples() is counted in bytes and a sample takes two, hence the half: 0.5 s at 8000 Hz in mono
  // is 4000 samples in 8000 bytes.
  for (std::size_t i = 0; i < wav->Samples().size() / 2; ++i) {
    difference += std::abs(samples(*wav)[i] - samples(*vorbis)[i]);
    loudness += std::abs(samples(*wav)[i]);
  }
  // The limit scales with the tone: the summed difference must stay below a fifth of the summed
  // amplitude. Two silent clips would fail as well, since 0 is not less than 0.
  EXPECT_LT(difference, 0.2 * loudness);
}

TEST_F(AudioTest, ASourceFromAFilePlaysItsClipAtItsPitchUntilTheClipIsOver) {
  ASSERT_TRUE(source.Clip());
  EXPECT_EQ(source.Clip()->Path(), "Sounds/Half_Second");
  EXPECT_FLOAT_EQ(source.Clip()->Length(), 0.5f);

  source.Play();
  // A single matcher also asserts that there is exactly one record, which the [0] below relies on.
  // The pitch of 2.5 comes with the template, as nothing here sets it.
  ASSERT_THAT(audio.Played(), ElementsAre(Field(&PlayedSound::pitch, 2.5f)));
  EXPECT_TRUE(audio.Played()[0].heard);
  EXPECT_FALSE(audio.Played()[0].oneShot);
  // Half a second at pitch 2.5 lasts 0.2 s.
  audio.Update(0.15f);
  EXPECT_TRUE(source.IsPlaying());
  audio.Update(0.1f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PlayRestartsTheOwnSoundWhileOneShotsPlayOnTop) {
  source.SetPitch(1);
  source.Play();
  audio.Update(0.4f);
  source.PlayOneShot(source.Clip());
  source.Play();  // from the start again: 0.5 s more
  // 0.8 s have passed since the first Play: without the restart the 0.5 s clip would be over, with
  // it 0.1 s is left.
  audio.Update(0.4f);
  EXPECT_TRUE(source.IsPlaying());
  // A restart adds a record of its own, so the one-shot between the two Plays stands at index 1.
  ASSERT_EQ(audio.Played().size(), 3u);
  EXPECT_TRUE(audio.Played()[1].oneShot);

  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheGlobalPauseHoldsSoundsAndStartsNothingNew) {
  source.Play();
  audio.SetPaused(true);
  // Far longer than the 0.2 s this sound lasts, so it can only still be playing if the pause stops
  // its clock.
  audio.Update(5);
  EXPECT_TRUE(source.IsPlaying());  // held where it was

  source.PlayOneShot(source.Clip());  // asked for during the pause: recorded, not started
  audio.SetPaused(false);
  audio.Update(0.25f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(Heard(), ElementsAre(true, false));
}

TEST_F(AudioTest, NothingIsHeardWithoutAnEnabledListenerOnAnActiveNode) {
  Node& camera = *speaker.Find("Camera");
  camera.SetActive(false);
  source.Play();
  // The node is active again before the listener is disabled, so each unheard Play has one cause
  // alone.
  camera.SetActive(true);
  camera.GetComponent<platform::AudioListener>()->SetEnabled(false);
  source.Play();
  camera.GetComponent<platform::AudioListener>()->SetEnabled(true);
  source.Play();
  EXPECT_THAT(Heard(), ElementsAre(false, false, true));
}

TEST_F(AudioTest, ADisabledOrInactiveSourcePlaysNothing) {
  source.SetEnabled(false);
  source.Play();
  source.SetEnabled(true);
  speaker.SetActive(false);
  source.Play();
  // Unlike a sound that nobody hears, a Play on such a source leaves no record at all.
  EXPECT_TRUE(audio.Played().empty());
}

TEST_F(AudioTest, AMissingOrBrokenClipIsReportedOnceByPathAndPlaysNothing) {
  platform::testing::LogCapture log;
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(audio.LoadClip("Sounds/missing"));
    EXPECT_FALSE(audio.LoadClip("sounds/BROKEN"));
    EXPECT_FALSE(audio.LoadClip("sounds/broken_vorbis"));
  }
  // Six failed loads give three lines: the second round fails again but is not reported again.
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("\"Sounds/missing\""));
  EXPECT_THAT(log.Lines()[1].text, HasSubstr("\"sounds/BROKEN\""));
  EXPECT_THAT(log.Lines()[2].text, HasSubstr("broken_vorbis.ogg: not a readable Ogg Vorbis file"));

  source.SetClip("Sounds/missing");
  source.Play();
  source.PlayOneShot(nullptr);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(audio.Played().empty());
}

// A sound file is read only when it is a file, and only within its bound, whatever its format: a FIFO under a sound's
// name is never waited on.
TEST(AudioFileTest, ASoundThatIsNoFileOrTooLargeIsRefusedByWhatItIs) {
  platform::testing::TempDirectory data;
  const std::filesystem::path sounds = data / "Resources" / "Sounds";
  std::filesystem::create_directories(sounds);
  // Nothing opens this FIFO for writing, so an ordinary blocking open for reading would hang the
  // test.
  ASSERT_EQ(::mkfifo((sounds / "pipe.ogg").c_str(), 0644), 0);
  platform::testing::WriteFile(sounds / "huge.wav", "");
  // One byte past the bound, the smallest size that must be refused; resizing sets it without
  // writing 32 MiB of data.
  std::filesystem::resize_file(sounds / "huge.wav", platform::AudioClip::kMaxFileBytes + 1);  // sparse
  testing_support::EngineFixture fixture(data.Path());
  platform::testing::LogCapture log;
  EXPECT_FALSE(fixture.GetEngine().GetAudio().LoadClip("Sounds/pipe"));
  EXPECT_FALSE(fixture.GetEngine().GetAudio().LoadClip("Sounds/huge"));
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("pipe.ogg is a FIFO, not a file"));
  EXPECT_THAT(log.Lines()[1].text,
              HasSubstr("huge.wav: is 33554433 bytes, more than the 33554432 bytes a sound may have"));
}

TEST_F(AudioTest, PitchIsHeldToItsRange) {
  source.SetPitch(0);
  source.Play();
  audio.Update(4.9f);  // at 0.1, half a second lasts five: long, but not endless
  EXPECT_TRUE(source.IsPlaying());

  source.SetPitch(10);
  source.Play();
  // The clip's length at the top pitch, with 0.01 s added so that the check does not fall on the
  // exact end.
  audio.Update(0.5f / Audio::kMaxPitch + 0.01f);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
