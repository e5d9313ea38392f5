/*
 * Checks how game sounds reach the one audio source of a scene. Each test calls PlayClip and then
 * reads two places: the source, for the clip it holds and whether it plays, and the engine's audio
 * record, for what was started and whether it was heard. The record keeps growing within a test,
 * so its size tells how many sounds were started.
 */
#include <gtest/gtest.h>

#include "core/AudioController.h"
#include "core/Main.h"
#include "game/GameComponents.h"
#include "platform/audio/AudioSource.h"
#include "support/EngineFixture.h"

namespace {

using GameSound = AudioController::GameSound;

class AudioControllerTest : public testing::Test {
 protected:
  AudioControllerTest() {
    RegisterGameComponents(fixture.GetRegistry());
    engine.LoadScene("AudioTest");
  }

  AudioController& audio() { return *Main::Instance()->GetAudioController(); }
  platform::AudioSource& source() { return *engine.CurrentScene().FindComponent<platform::AudioSource>(); }
  // Gives "none" for a source without a clip, so that a missing clip can be compared like a path.
  std::string SourceClip() { return source().Clip() ? source().Clip()->Path() : "none"; }

  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "core/fixtures"};
  platform::Engine& engine = fixture.GetEngine();
};

TEST_F(AudioControllerTest, EachSoundPlaysItsClipOnTheOneSource) {
  const std::pair<GameSound, const char*> cases[] = {
      {GameSound::PlatformDefault, "sounds/land"},
      {GameSound::PlatformSave, "sounds/save"},
      {GameSound::PlatformMove, "sounds/move"},
      {GameSound::GameOver, "sounds/over"},
  };
  for (const auto& [sound, clip] : cases) {
    SCOPED_TRACE(clip);
    audio().PlayClip(sound);
    EXPECT_EQ(SourceClip(), clip);
    EXPECT_TRUE(source().IsPlaying());
    ASSERT_FALSE(engine.GetAudio().Played().empty());
    EXPECT_EQ(engine.GetAudio().Played().back().clip, clip);
    // The clip is set on the source and played from there; a one-shot would overlap the earlier
    // sound instead of replacing it.
    EXPECT_FALSE(engine.GetAudio().Played().back().oneShot);
  }
}

TEST_F(AudioControllerTest, ANewSoundCutsOffTheOneStillPlaying) {
  audio().PlayClip(GameSound::PlatformDefault);
  engine.Frame(0.05f);  // the landing sound is still playing
  ASSERT_TRUE(source().IsPlaying());
  audio().PlayClip(GameSound::PlatformSave);
  EXPECT_EQ(SourceClip(), "sounds/save");
  EXPECT_TRUE(source().IsPlaying());
  EXPECT_EQ(engine.GetAudio().Played().size(), 2u);
}

TEST_F(AudioControllerTest, AnUnknownSoundSetsNoClipAndPlaysNothing) {
  audio().PlayClip(GameSound::PlatformDefault);
  // Values outside the enum, above and below, clear the clip left by the sound before. The record
  // stays at one entry, so nothing was started.
  audio().PlayClip(static_cast<GameSound>(7));
  EXPECT_EQ(SourceClip(), "none");
  EXPECT_FALSE(source().IsPlaying());
  EXPECT_EQ(engine.GetAudio().Played().size(), 1u);
  audio().PlayClip(static_cast<GameSound>(-1));
  EXPECT_EQ(SourceClip(), "none");
}

TEST_F(AudioControllerTest, WithTheSoundSwitchedOffTheClipIsStillSetAndStartedButNotHeard) {
  // Pausing the audio affects only whether a sound is heard: the clip is still set and recorded,
  // with heard false.
  engine.GetAudio().SetPaused(true);  // what the sound switch does
  audio().PlayClip(GameSound::GameOver);
  EXPECT_EQ(SourceClip(), "sounds/over");
  ASSERT_EQ(engine.GetAudio().Played().size(), 1u);
  EXPECT_EQ(engine.GetAudio().Played()[0].clip, "sounds/over");
  EXPECT_FALSE(engine.GetAudio().Played()[0].heard);

  engine.GetAudio().SetPaused(false);
  audio().PlayClip(GameSound::GameOver);
  EXPECT_TRUE(engine.GetAudio().Played().back().heard);
}

}  // namespace
