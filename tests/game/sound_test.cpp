// The sound service's rules, seen through what its one source actually did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game_fixture.h"

namespace game {
namespace {

class Sound : public test_support::GameFixture {
 protected:
  // The state is saved before the world starts, 0 meaning sound on. Dropping the journal leaves
  // each test with only its own entries.
  SoundManager& Begin(int sound_state = 0) {
    store().set("SoundState", sound_state);
    Start();
    world().load_scene_now(Util::SCENE_TEST);
    SoundManager* s = FindSound();
    EXPECT_NE(s, nullptr);
    s->TakeJournal();
    return *s;
  }
};

using Journal = std::vector<std::string>;

// Index 7 is treated as 2, and currentBGM records 2, not 7. A change of music stops the old one
// first.
TEST_F(Sound, MusicIsNotRestartedAndAnyOtherIndexMeansStageMusic) {
  SoundManager& s = Begin();
  s.PlayBGM(2);
  s.PlayBGM(2);
  EXPECT_EQ(s.TakeJournal(), (Journal{"bgm:2"}));
  s.PlayBGM(1);
  EXPECT_EQ(s.TakeJournal(), (Journal{"stop", "bgm:1"}));
  EXPECT_EQ(s.currentBGM, 1);
  s.PlayBGM(7);
  EXPECT_EQ(s.TakeJournal(), (Journal{"stop", "bgm:2"}));
  EXPECT_EQ(s.currentBGM, 2);
  EXPECT_TRUE(s.BGMManager->is_playing());
}

// Effects run from 1 to 42; 0 and 43, just outside, leave no entry.
TEST_F(Sound, EffectsPlayOverMusicAndOutOfRangeIndicesDoNothing) {
  SoundManager& s = Begin();
  s.PlayBGM(1);
  s.PlaySE(1);
  s.PlaySE(42);
  s.PlaySE(0);
  s.PlaySE(43);
  EXPECT_EQ(s.TakeJournal(), (Journal{"bgm:1", "se:1", "se:42"}));
  EXPECT_TRUE(s.BGMManager->is_playing());
  EXPECT_EQ(s.BGMManager->clip(), s.BGM01);
}

TEST_F(Sound, StopSESilencesTheMusicToo) {
  SoundManager& s = Begin();
  s.PlayBGM(2);
  s.PlaySE(3);
  s.StopSE();
  EXPECT_FALSE(s.BGMManager->is_playing());
  s.TakeJournal();
  // currentBGM still says 2, so asking for it again does not restart it.
  s.PlayBGM(2);
  EXPECT_TRUE(s.TakeJournal().empty());
  // Resets currentBGM, so the next request really starts the music. The source is already silent,
  // so no second stop is recorded.
  s.StopBGM();
  s.PlayBGM(2);
  EXPECT_EQ(s.TakeJournal(), (Journal{"bgm:2"}));
}

TEST_F(Sound, SoundOffStopsMusicAndPlaysNothing) {
  SoundManager& s = Begin();
  s.PlayBGM(1);
  store().set("SoundState", 1);
  // With sound off, asking for an effect stops the running music and sets currentBGM to 0.
  s.PlaySE(1);
  EXPECT_FALSE(s.BGMManager->is_playing());
  EXPECT_EQ(s.currentBGM, 0);
  s.PlayBGM(2);
  EXPECT_EQ(s.TakeJournal(), (Journal{"bgm:1", "stop"}));
  // Turning sound on again starts music 1 from the beginning.
  store().set("SoundState", 0);
  // Starts because currentBGM is 0; had it stayed 1, the request would count as already playing.
  s.PlayBGM(1);
  EXPECT_EQ(s.TakeJournal(), (Journal{"bgm:1"}));
}

// The journal shows resume instead of a second bgm:1: the music goes on rather than being started
// again.
TEST_F(Sound, PauseAndResumeAroundAFullScreenAd) {
  SoundManager& s = Begin();
  s.PlayBGM(1);
  s.PauseBGM();
  EXPECT_FALSE(s.BGMManager->is_playing());
  s.ResumeBGM();
  EXPECT_TRUE(s.BGMManager->is_playing());
  EXPECT_EQ(s.TakeJournal(), (Journal{"bgm:1", "pause", "resume"}));
}

TEST_F(Sound, TheSoundObjectSurvivesSceneChanges) {
  SoundManager& s = Begin();
  s.PlayBGM(1);
  world().load_scene_now(Util::SCENE_SPLASH);
  Run(0.1);
  world().load_scene_now(Util::SCENE_TEST);
  // Comparing addresses proves it is the same object, not a new one made by the second load.
  EXPECT_EQ(FindSound(), &s);
  EXPECT_TRUE(s.BGMManager->is_playing());
}

}  // namespace
}  // namespace game
