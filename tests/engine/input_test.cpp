// The primary pointer as the frame sees it: from the feed, from window events,
// through the letterbox.
#include <gtest/gtest.h>

#include <SDL_events.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/input.h"

namespace {

using eng::Input;
using eng::Vec2;

// "P" pressed, "H" held, "R" released, "-" none.
std::string state_of(const Input& in) {
  // The letters are always added in the order P, H, R, so the frame of a press, in which the
  // pointer also counts as held, reads "PH".
  std::string s;
  if (in.pressed_this_frame()) s += "P";
  if (in.held()) s += "H";
  if (in.released_this_frame()) s += "R";
  return s.empty() ? "-" : s;
}

struct InputFixture : ::testing::Test {
  // The world must stay declared above input, whose initialiser adds the service to it.
  eng::World world;
  Input& input = world.add_service<Input>();

  std::string step() {
    world.frame(eng::World::kHeadlessFrame);
    return state_of(input);
  }
};

// Changes are queued as they are fed and applied by later frames, a press and a release never in
// the same one. In "moves wait behind a press" the first frame takes only the down at (0, 0) and
// shows "PH"; the second takes both moves and the up and shows "R" at (60, 0).
TEST(Input, FedChangesApplyOneTransitionPerFrame) {
  struct Case {
    const char* name;
    std::vector<std::pair<char, Vec2>> feed;  // d down, m move, u up
    std::vector<std::string> frames;
    Vec2 last_position;
  };
  const std::vector<Case> cases = {
      {"tap inside one frame", {{'d', {10, 20}}, {'u', {10, 20}}}, {"PH", "R", "-"}, {10, 20}},
      {"press and hold", {{'d', {5, 5}}}, {"PH", "H", "H"}, {5, 5}},
      {"moves wait behind a press",
       {{'d', {0, 0}}, {'m', {30, 0}}, {'m', {60, 0}}, {'u', {60, 0}}},
       {"PH", "R", "-"},
       {60, 0}},
      {"press while held is only a move", {{'d', {1, 1}}, {'d', {2, 2}}}, {"PH", "H"}, {2, 2}},
      {"release while up is only a move", {{'u', {7, 7}}}, {"-", "-"}, {7, 7}},
      {"two taps",
       {{'d', {1, 1}}, {'u', {1, 1}}, {'d', {2, 2}}, {'u', {2, 2}}},
       {"PH", "R", "PH", "R", "-"},
       {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps queued changes and the last position from leaking into the
    // next.
    eng::World w;
    Input& in = w.add_service<Input>();
    for (auto [kind, at] : c.feed) {
      if (kind == 'd') in.feed_down(at);
      if (kind == 'm') in.feed_move(at);
      if (kind == 'u') in.feed_up(at);
    }
    std::vector<std::string> seen;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      w.frame(eng::World::kHeadlessFrame);
      seen.push_back(state_of(in));
    }
    EXPECT_EQ(seen, c.frames);
    EXPECT_EQ(in.position(), c.last_position);
  }
}

// The delta is measured from the position of the frame before: (130, 180) after (100, 200) gives
// (30, -20), and a frame without changes gives zero. The press position stays at (100, 200)
// through the later move.
TEST_F(InputFixture, DeltaAndPressPositionFollowTheFrames) {
  input.feed_down({100, 200});
  step();
  EXPECT_EQ(input.press_position(), Vec2(100, 200));
  EXPECT_EQ(input.delta(), Vec2(100, 200));  // from where the pointer was before
  input.feed_move({130, 180});
  step();
  EXPECT_EQ(input.delta(), Vec2(30, -20));
  step();
  EXPECT_EQ(input.delta(), Vec2(0, 0));
  EXPECT_EQ(input.press_position(), Vec2(100, 200));
}

TEST_F(InputFixture, AskingTwiceInOneFrameAppliesTheQueueOnce) {
  // The UI asks for this frame's state itself, whatever order the systems run in.
  input.feed_down({1, 1});
  input.feed_up({1, 1});
  world.frame(eng::World::kHeadlessFrame);
  // The frame has already applied the down. If this second call took the next change from the
  // queue, the up would turn the press into a release within the same frame.
  input.begin_frame(world);
  EXPECT_TRUE(input.pressed_this_frame());
  EXPECT_FALSE(input.released_this_frame());
}

SDL_Event mouse_button(Uint32 type, Uint32 which, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouse_motion(Uint32 which, int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, not pixels, so x and y run from 0 to 1.
SDL_Event finger(Uint32 type, SDL_TouchID touch, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// All six events arrive before the first frame, yet they amount to one press and one release. The
// window size is left at its default, where the fractions scale by 1080 and 1920: 0.5, 0.5 becomes
// (540, 960) and 0.25, 0.5 becomes (270, 960).
TEST_F(InputFixture, ATouchAndTheMouseSdlMakesOfItPressOnce) {
  // SDL reports a finger both as itself and as a mouse with the touch id.
  input.handle_sdl_event(finger(SDL_FINGERDOWN, 3, 7, 0.5f, 0.5f));
  input.handle_sdl_event(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 540, 960));
  input.handle_sdl_event(finger(SDL_FINGERMOTION, 3, 7, 0.25f, 0.5f));
  input.handle_sdl_event(mouse_motion(SDL_TOUCH_MOUSEID, 900, 100));
  input.handle_sdl_event(finger(SDL_FINGERUP, 3, 7, 0.25f, 0.5f));
  input.handle_sdl_event(mouse_button(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 270, 960));
  EXPECT_EQ(step(), "PH");
  EXPECT_EQ(input.position(), Vec2(540, 960));
  EXPECT_EQ(step(), "R");
  EXPECT_EQ(input.position(), Vec2(270, 960));
  EXPECT_EQ(step(), "-");
}

// Here the mouse is the real device and the touch is the copy, marked by SDL_MOUSE_TOUCHID. The
// position ends at (120, 100), where the left button went up, and not at the copy's 0.1, 0.1,
// which would be (108, 192). The right button pressed in between changes nothing.
TEST_F(InputFixture, AMouseAndTheTouchSdlMakesOfItPressOnce) {
  input.handle_sdl_event(mouse_button(SDL_MOUSEBUTTONDOWN, 0, 100, 100));
  input.handle_sdl_event(finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.1f, 0.1f));
  input.handle_sdl_event(mouse_button(SDL_MOUSEBUTTONDOWN, 0, 100, 100, SDL_BUTTON_RIGHT));
  input.handle_sdl_event(mouse_button(SDL_MOUSEBUTTONUP, 0, 120, 100));
  input.handle_sdl_event(finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0.1f, 0.1f));
  EXPECT_EQ(step(), "PH");
  EXPECT_EQ(step(), "R");
  EXPECT_EQ(input.position(), Vec2(120, 100));
  EXPECT_EQ(step(), "-");
}

TEST_F(InputFixture, OnlyTheFirstFingerIsThePointer) {
  input.handle_sdl_event(finger(SDL_FINGERDOWN, 3, 1, 0.5f, 0.5f));
  input.handle_sdl_event(finger(SDL_FINGERDOWN, 3, 2, 0.9f, 0.9f));
  input.handle_sdl_event(finger(SDL_FINGERMOTION, 3, 2, 0.8f, 0.8f));
  // The second finger lifts while the first is still down, so the pointer must stay held; only the
  // lifting of finger 1 releases it.
  input.handle_sdl_event(finger(SDL_FINGERUP, 3, 2, 0.8f, 0.8f));
  EXPECT_EQ(step(), "PH");
  EXPECT_EQ(step(), "H");
  EXPECT_EQ(input.position(), Vec2(540, 960));
  input.handle_sdl_event(finger(SDL_FINGERUP, 3, 1, 0.5f, 0.5f));
  EXPECT_EQ(step(), "R");
}

// The picture is 1080 by 1920, scaled to fit and centred. In a 1080 by 1080 window the scale is
// 1080 / 1920 = 0.5625, so the picture is 607.5 wide with bars of 236.25, and window x 540 maps to
// (540 - 236.25) / 0.5625 = 540. In 1080 by 3840 the scale is 1 and the bars are 960 high, so y
// 2880 maps to 1920.
TEST_F(InputFixture, WindowPointsMapThroughTheLetterbox) {
  struct Case {
    int w, h;
    Vec2 window, screen;
  };
  const Case cases[] = {
      {1080, 1920, {12, 34}, {12, 34}},
      {540, 960, {270, 480}, {540, 960}},
      {1080, 1080, {540, 540}, {540, 960}},            // bars left and right
      {1080, 1080, {236.25f, 0}, {0, 0}},              // the left edge of the picture
      {1080, 3840, {1080, 1920 + 960}, {1080, 1920}},  // bars above and below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    input.set_window_size(c.w, c.h);
    const Vec2 got = input.window_to_screen(c.window);
    EXPECT_NEAR(got.x, c.screen.x, 1e-3);
    EXPECT_NEAR(got.y, c.screen.y, 1e-3);
  }
}

TEST_F(InputFixture, TouchesMapThroughTheLetterboxToo) {
  input.set_window_size(2160, 1920);
  // The picture is 1080 wide in the middle of 2160: x from 540 to 1620.
  input.handle_sdl_event(finger(SDL_FINGERDOWN, 3, 1, 0.75f, 0.5f));
  step();
  EXPECT_NEAR(input.position().x, 1080, 1e-3);
  EXPECT_NEAR(input.position().y, 960, 1e-3);
}

}  // namespace
