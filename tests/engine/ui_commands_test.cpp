// The console touching the screen and reading back what objects show.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/console.h"
#include "engine/automation/ui_commands.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui_scene.h"

namespace {

using namespace uitest;

// Runs console command lines against a small interface scene and checks what they cause: counted
// clicks, pointer positions, frames spent, journal entries and exact JSON replies. ConsoleScene
// joins a world, a console, one button and a camera, and each test adds the objects it needs.
// Commands that touch the screen advance the world themselves, so their effects are read straight
// after run_line. The show and where tests change the world directly and run frames() before
// asking for a reply. A bad command surfaces as a ConsoleError from run_line, or as a return code
// from run.
std::shared_ptr<eng::Picture> named_picture(std::string name, int w, int h) {
  return std::make_shared<eng::Picture>(std::move(name), nullptr, w, h,
                                        std::weak_ptr<const void>{});
}

struct Controller : eng::Behaviour {
  int starts = 0;
  Controller() {
    // The button finds this action by its exposed name, so the string must match the one given to
    // on_click_call. Each click then adds one to starts.
    expose("PushStart", [this] { ++starts; });
  }
};

// Notes where the pointer went down, as a stage reads the pointer itself.
struct PressWatcher : eng::Behaviour {
  std::vector<Vec2> presses;
  void update() override {
    const eng::Input& input = *world().service<eng::Input>();
    // A held pointer adds no further entries, because the position is stored just on the frame
    // where the press begins.
    if (input.pressed_this_frame()) presses.push_back(input.position());
  }
};

struct ConsoleScene : UiScene {
  // The streams are declared ahead of the console because members are built in this order and the
  // console is handed both of them. The world comes from the base class, so it already exists when
  // the members below create their objects in it.
  std::ostringstream out, err;
  eng::Console console{out, err};
  Controller& controller = world.create("SelectStageManager").add<Controller>();
  Object& button = element("gohan_stageButtons[0]", {300, 400}, {200, 100});
  eng::Camera& camera = world.create("Main Camera").add<eng::Camera>();

  ConsoleScene() {
    eng::add_ui_commands(console, world);
    button.add<eng::Button>().on_click_call(controller, "PushStart");
    button.get<eng::UiImage>()->picture = named_picture("Images/Stage/stage_1", 200, 100);
    frames();
  }
  std::string reply(const std::string& line) {
    // Earlier output is dropped first, so the returned text belongs to this one command. A failing
    // command throws out of here before anything is returned.
    out.str("");
    console.run_line(line);
    return out.str();
  }
};

TEST(UiCommands, TapPressesAndReleasesOnTheCentreOfTheObject) {
  ConsoleScene s;
  s.console.run_line("tap gohan_stageButtons[0]");
  EXPECT_EQ(s.controller.starts, 1);

  // A press leaves the pointer held: the button reports pressed, but the count stays at 1 until
  // the release completes the click.
  s.console.run_line("press gohan_stageButtons[0]");
  EXPECT_TRUE(s.button.get<eng::Button>()->pressed());
  EXPECT_EQ(s.controller.starts, 1);
  s.console.run_line("release");
  EXPECT_EQ(s.controller.starts, 2);

  s.console.run_line("pointer down 300 400");
  // The button covers x 200..400 and y 350..450, so moving 10 right and 20 up stays on it and the
  // release still counts as a click.
  s.console.run_line("pointer move 310 380");
  s.console.run_line("pointer up 310 380");
  EXPECT_EQ(s.controller.starts, 3);
}

TEST(UiCommands, TapReachesWorldObjectsThroughTheCamera) {
  ConsoleScene s;
  Object& rice = s.world.create("Rice");
  // One unit right and two up gives 540 + 192 = 732 and 960 - 384 = 576, the first press expected
  // below.
  rice.set_position({1, 2});
  rice.add<eng::SpriteRenderer>().picture = named_picture("Images/Gohan/rice", 192, 192);
  Object& tray = s.world.create("Drop_02");  // a collider's object: no picture
  tray.set_position({-1, -2});
  PressWatcher& watcher = s.world.create("watcher").add<PressWatcher>();
  s.console.run_line("tap Rice");
  s.console.run_line("tap Drop_02");
  // 192 pixels a unit from the centre of the screen, y down.
  EXPECT_EQ(watcher.presses, (std::vector<Vec2>{{732, 576}, {348, 1344}}));
}

TEST(UiCommands, DragMovesOverItsSecondsAndDrops) {
  ConsoleScene s;
  Object& item = s.element("Item", {300, 1000}, {100, 100});
  item.add<Drags>(&s.journal);
  s.element("Tray", {800, 1000}, {200, 200}).add<Drops>(&s.journal);
  const long before = s.world.frame_count();
  // The item starts at x 300 and moves 500, which ends at 800, the centre of the tray. Half a
  // second makes 30 moves, so a frame here is a sixtieth of a second.
  s.console.run_line("drag Item 500 0 0.5");
  // The press, 30 frames of moves, the release.
  EXPECT_EQ(s.world.frame_count() - before, 32);
  const Journal seen = s.take();
  // Stops the test on a short journal, since stepping back two entries from the end needs them to
  // exist.
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen.front(), "Item.begin_drag");
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Item.drag"), 30);
  EXPECT_EQ((Journal{seen.end() - 2, seen.end()}), (Journal{"Tray.drop", "Item.end_drag"}));
}

TEST(UiCommands, ShowTellsWhatAnObjectShowsAndWhere) {
  ConsoleScene s;
  Object& title = s.world.create("TitleText", &s.canvas);
  // The offset counts upwards from the centre of the canvas, so 760 shows as y 960 - 760 = 200 in
  // the reply.
  title.add<eng::UiRect>().set_anchored_position({0, 760});
  auto& label = title.add<eng::UiText>();
  label.text = "ごはん \"&\" パン\n";
  label.color = {1, 0.5f, 0, 0.25f};
  Object& rice = s.world.create("Rice");
  rice.set_position({1, 2});
  auto& sprite = rice.add<eng::SpriteRenderer>();
  sprite.picture = named_picture("Images/Gohan/rice", 192, 192);
  sprite.color = {100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
  // Popview gets no image or label, hence a null colour in its reply. Its child ClosePop is never
  // switched off itself, yet reports inactive because its parent is.
  Object& panel = s.world.create("Popview", &s.canvas);
  s.element("ClosePop", {540, 960}, {10, 10}, &panel);
  panel.set_active(false);
  s.frames();

  EXPECT_EQ(s.reply("show gohan_stageButtons[0]"),
            R"({"name":"gohan_stageButtons[0]","active":true,"text":null,)"
            R"("picture":"Images/Stage/stage_1","color":[1,1,1,1],"x":300,"y":400})"
            "\n");
  EXPECT_EQ(s.reply("show TitleText"),
            R"({"name":"TitleText","active":true,"text":"ごはん \"&\" パン\n",)"
            R"("picture":null,"color":[1,0.5,0,0.25],"x":540,"y":200})"
            "\n");
  EXPECT_EQ(s.reply("show Rice"),
            R"({"name":"Rice","active":true,"text":null,"picture":"Images/Gohan/rice",)"
            R"("color":[0.392157,0.392157,0.392157,1],"x":732,"y":576})"
            "\n");
  EXPECT_EQ(s.reply("show ClosePop"),
            R"({"name":"ClosePop","active":false,"text":null,"picture":null,)"
            R"("color":[1,1,1,1],"x":540,"y":960})"
            "\n");
  EXPECT_EQ(s.reply("show Popview"),
            R"({"name":"Popview","active":false,"text":null,"picture":null,)"
            R"("color":null,"x":540,"y":960})"
            "\n");
}

TEST(UiCommands, WhereListsEveryLiveCopyOfTheNamesOldestFirst) {
  ConsoleScene s;
  auto copy = [&s](const char* name, Vec2 at) -> Object& {
    Object& o = s.world.create(name);
    o.set_position(at);
    return o;
  };
  copy("Ocha", {1, 0.5f});
  Object& okazu = copy("Okazu01", {0, 1});
  Object& gone = copy("Ocha", {2, 0});
  Object& hidden = copy("Ocha", {-1, 0});
  // 1.01 units are 193.92 pixels, so y is 1153.92 and the reply rounds it to 1154.
  copy("Ocha", {0, -1.01f});
  hidden.set_active(false);
  s.world.destroy(gone);
  s.frames();

  // Hidden or destroyed is not on the screen; a name with no copy yet is an
  // empty list, never a failure.
  EXPECT_EQ(s.reply("where Ocha Okazu01 Nobody"),
            R"([["Ocha",732,864],["Okazu01",540,768],["Ocha",540,1154]])"
            "\n");
  s.world.destroy(okazu);
  s.frames();
  EXPECT_EQ(s.reply("where Okazu01"), "[]\n");
  EXPECT_THROW(s.console.run_line("where"), eng::ConsoleError);
}

TEST(UiCommands, WhatCannotBeTouchedOrShownFails) {
  ConsoleScene s;
  Object& hidden = s.element("Hidden", {100, 100}, {10, 10});
  hidden.set_active(false);
  const char* lines[] = {
      "tap Nobody",
      "tap Hidden",
      "press Nobody",
      "press Hidden",
      "drag Nobody 1 1 1",
      "drag gohan_stageButtons[0] x 0 1",
      "drag gohan_stageButtons[0] 1 1 -1",
      "pointer sideways 1 1",
      "pointer down 1 y",
      "show Nobody",
  };
  // One scene serves all the lines, and the click count of 1 at the end also proves that none of
  // these failures clicked the button.
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    EXPECT_THROW(s.console.run_line(line), eng::ConsoleError);
  }
  std::istringstream script("tap gohan_stageButtons[0]\ntap Hidden\ntap gohan_stageButtons[0]\n");
  // Unlike run_line, run turns the error into a return value of 2 and writes the message with its
  // line number to err.
  EXPECT_EQ(s.console.run(script), 2);
  EXPECT_NE(s.err.str().find("error: 'Hidden' is not active (line 2)"), std::string::npos);
  EXPECT_EQ(s.controller.starts, 1);  // the script stopped at the error
}

}  // namespace
