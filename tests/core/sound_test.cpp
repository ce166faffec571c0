/*
 * Starts the game from a save with chosen volumes, then plays effects and tunes by name and
 * compares the recorded events and the audio sources with what was asked. The saved percentages
 * arrive as fractions, so 40 becomes 0.4.
 */
#include "core/sound.h"

#include "platform/audio/audio_source.h"
#include "test_game.h"

namespace lark {
namespace {

using testing::ElementsAre;

TEST(Sound, EffectsSoundSideBySideAndMusicStartsOverFromItsBeginning) {
  TestGame play({.stored = {{"SAVE_FirstStartNum", 1}, {"SAVE_MusicNum", 40}, {"SAVE_AudioNum", 0}}});
  play.reachTitle();
  const Sound& sound = *Sound::_instance;
  AudioSource& music = *sound.audiosource;
  EXPECT_FLOAT_EQ(music.volume, 0.4f);
  EXPECT_FLOAT_EQ(sound.audiosource2->volume, 0.4f);
  EXPECT_FLOAT_EQ(sound.audiosourceSE->volume, 0);
  // Taking the events empties the list, so the later checks see only what the test itself plays.
  play.events.take(EventKind::sound);
  ASSERT_THAT(play.events.take(EventKind::music), testing::Contains("bgm_login"));

  Sound::PlayAudioByName("se_lost");
  Sound::PlayAudioByName("se_lost");
  Sound::PlayAudioByName("no such effect");
  EXPECT_THAT(play.events.take(EventKind::sound), ElementsAre("se_lost", "se_lost"));

  Sound::PlayMusicByName("bgm_login");
  EXPECT_THAT(play.events.take(EventKind::music), ElementsAre("bgm_login"));
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(music.loop);

  // An unknown tune still stops the one that was playing.
  Sound::PlayMusicByName("no such tune");
  play.frame();
  EXPECT_FALSE(music.isPlaying());
}

}  // namespace
}  // namespace lark
