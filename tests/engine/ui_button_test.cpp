// Buttons: what a tap calls, and how a button looks while pressed or locked.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/ui_scene.h"

namespace {

using namespace uitest;
using eng::Button;
using eng::Color;

struct Controller : eng::Behaviour {
  int gohan = 0;
  Controller() {
    // The operation is published under a name, and a button finds it by that same string.
    expose("SelectMode_Gohan", [this] { ++gohan; });
  }
};

// The member order sets the scene up: the larger element is made before the button at the same
// centre, so a tap there lies within both. The constructor then gives the one behind a click
// recorder, so a tap that gets past the button shows up in the journal.
struct ButtonScene : UiScene {
  Controller& controller = world.create("TitleManager").add<Controller>();
  Object& behind = element("behind", {540, 960}, {600, 600});
  Object& object = element("After_ModeGohanButton", {540, 960}, {300, 120});
  Button& button = object.add<Button>();
  eng::UiImage& image = *object.get<eng::UiImage>();

  ButtonScene() {
    behind.add<Clicks>(&journal);
    button.on_click_call(controller, "SelectMode_Gohan");
  }
};

TEST(UiButton, ATapCallsTheBoundOperation) {
  ButtonScene s;
  int plain = 0;
  // A plain callback is added to the named binding, and one tap must run both.
  s.button.on_click([&] { ++plain; });
  s.tap({540, 960});
  EXPECT_EQ(s.controller.gohan, 1);
  EXPECT_EQ(plain, 1);
  EXPECT_TRUE(s.take().empty());  // the button took the tap
  s.button.remove_all_listeners();
  s.tap({540, 960});
  EXPECT_EQ(s.controller.gohan, 1);
}

TEST(UiButton, ALockedButtonTakesTheTapAndDoesNothing) {
  struct Case {
    const char* name;
    void (*lock)(ButtonScene&);
  };
  // The lock is set on the button itself in one case and on a group above it in the other; the
  // button's own flag is left alone in the second.
  const Case cases[] = {
      {"not interactable", [](ButtonScene& s) { s.button.interactable = false; }},
      {"under a locked group",
       [](ButtonScene& s) {
         Object& panel = s.world.create("panel", &s.canvas);
         s.object.set_parent(&panel);
         panel.add<eng::CanvasGroup>().interactable = false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonScene s;
    c.lock(s);
    // The tap comes straight after the lock, with no frames run in between by this test.
    s.tap({540, 960});
    EXPECT_EQ(s.controller.gohan, 0);
    EXPECT_TRUE(s.take().empty());  // nothing behind it got the tap either
    EXPECT_EQ(s.image.state_tint, s.button.disabled_color);
  }
}

TEST(UiButton, TheTintFollowsPressAndLock) {
  ButtonScene s;
  s.image.color = {100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};  // as a locked mode shows
  // Frames are run after each change, before the tint is read.
  s.frames();
  EXPECT_EQ(s.image.state_tint, s.button.normal_color);
  s.input.feed_down({540, 960});
  s.frames();
  EXPECT_TRUE(s.button.pressed());
  EXPECT_EQ(s.image.state_tint, s.button.pressed_color);
  s.input.feed_up({1000, 100});  // slid off: let go without a click
  s.frames();
  EXPECT_EQ(s.image.state_tint, s.button.normal_color);
  EXPECT_EQ(s.controller.gohan, 0);

  s.button.interactable = false;
  s.frames();
  EXPECT_EQ(s.image.state_tint, s.button.disabled_color);
  s.button.interactable = true;
  s.frames();
  EXPECT_EQ(s.image.state_tint, s.button.normal_color);
  // The element's own colour is the game's; the state only multiplies it.
  EXPECT_EQ(s.image.color, (Color{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1}));
}

TEST(UiButton, AButtonOfAScreenThatIsGoneDoesNothing) {
  ButtonScene s;
  // The button still holds its binding to this controller. From here on s.controller refers to a
  // destroyed object, so the test must not read it.
  s.world.destroy_now(s.controller.object());
  s.tap({540, 960});  // must not reach the destroyed controller

  // Capturing starts before the binding is made, so the message counts whether it is logged on
  // binding or on the tap.
  eng::log::Capture log;
  Controller& other = s.world.create("other").add<Controller>();
  // The binding to the destroyed controller is dropped first, which leaves the unknown name as the
  // one thing the next tap can call.
  s.button.remove_all_listeners();
  s.button.on_click_call(other, "NoSuchOperation");
  s.tap({540, 960});
  EXPECT_TRUE(log.contains("NoSuchOperation"));
  EXPECT_EQ(other.gohan, 0);
}

}  // namespace
