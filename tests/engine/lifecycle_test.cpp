/*
 * Checks that losing focus, being minimised or going to the background freezes the world's clock
 * and suspends the audio, and that the matching return event undoes both. The tests build SDL
 * events by hand, pass them to the lifecycle object and then run frames on the world it controls.
 * The fixture's world lives through a whole test, so the table cases share one running clock.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/platform/lifecycle.h"

namespace {

SDL_Event window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event app_event(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { audio_.open(true); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world_.frame(eng::World::kHeadlessFrame);
  }
  eng::World world_;
  eng::Audio audio_;
  // Must stay declared after world_ and audio_, which it is built from.
  eng::Lifecycle lifecycle_{world_, audio_};
};

// Every way a player turns away holds the game, and every way back lets it go.
TEST_F(LifecycleTest, AwayStopsTimeAndSoundUntilBack) {
  struct Case {
    const char* what;
    SDL_Event away, back;
  };
  const Case cases[] = {
      {"focus", window_event(SDL_WINDOWEVENT_FOCUS_LOST),
       window_event(SDL_WINDOWEVENT_FOCUS_GAINED)},
      {"minimise", window_event(SDL_WINDOWEVENT_MINIMIZED), window_event(SDL_WINDOWEVENT_RESTORED)},
      {"background", app_event(SDL_APP_WILLENTERBACKGROUND), app_event(SDL_APP_DIDENTERFOREGROUND)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frames(3);
    // The baseline is read again for each case because time adds up: the first case leaves 3 + 6 =
    // 9 frames behind it.
    const double time = world_.time();
    const long count = world_.frame_count();

    lifecycle_.handle(c.away);
    EXPECT_TRUE(lifecycle_.away());
    EXPECT_TRUE(audio_.suspended());
    // Frames are still asked for while away, but neither the time nor the frame count may move.
    frames(120);
    EXPECT_EQ(world_.time(), time);
    EXPECT_EQ(world_.frame_count(), count);

    lifecycle_.handle(c.back);
    EXPECT_FALSE(lifecycle_.away());
    EXPECT_FALSE(audio_.suspended());
    frames(6);
    EXPECT_NEAR(world_.time(), time + 6 * eng::World::kHeadlessFrame, 1e-9);
  }
}

TEST_F(LifecycleTest, OtherEventsLeaveTheGameRunning) {
  for (SDL_Event e : {window_event(SDL_WINDOWEVENT_MOVED), window_event(SDL_WINDOWEVENT_RESIZED),
                      app_event(SDL_MOUSEMOTION)}) {
    lifecycle_.handle(e);
    EXPECT_FALSE(lifecycle_.away());
  }
  frames(2);
  EXPECT_EQ(world_.frame_count(), 2);
}

}  // namespace
