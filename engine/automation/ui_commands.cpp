/*
 * Drives the pointer through Input and reports what objects show. Pointer commands take a screen
 * point from an object's name or from coordinates, feed the change to Input and then run frames,
 * so it is delivered before the next script line; show and where only read. Both halves share
 * screen_centre, so a reported position is, up to rounding, the point a tap would touch. Arguments
 * and objects are checked before anything is fed, so a refused command does not leave the pointer
 * half moved.
 */
#include "engine/automation/ui_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

#include "engine/automation/console.h"
#include "engine/automation/fields.h"
#include "engine/automation/game_time.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace eng {
namespace {

void run_frames(World& world, long n) {
  for (long i = 0; i < n; ++i) world.frame(World::kHeadlessFrame);
}

Input& input_of(World& world) {
  Input* input = world.service<Input>();
  if (!input) console_fail("there is no pointer input");
  return *input;
}

float number_arg(const std::string& s) {
  auto v = parse_number(s);
  if (!v) console_fail("'" + s + "' is not a number");
  return static_cast<float>(*v);
}

// Starts at the object itself and walks up to the root, so an object holding the canvas counts as
// on it too.
bool on_canvas(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->get<Canvas>()) return true;
  return false;
}

// Where the object is on the screen (pixels, y down): an element's rectangle
// centre, a sprite's drawn centre, any other object's place through the camera.
std::optional<Vec2> screen_centre(World& world, const Object& o) {
  if (const UiRect* r = o.get<UiRect>()) return r->screen_center();
  // Objects under a canvas bypass the camera, so they have a place even in a scene without one.
  if (on_canvas(o)) return canvas_to_screen(o.position());
  const Camera* camera = Camera::main(world);
  if (!camera) return std::nullopt;
  // A sprite with no picture has nothing drawn to centre on and falls through to the object's
  // position.
  if (const SpriteRenderer* s = o.get<SpriteRenderer>(); s && s->picture)
    return camera->world_to_screen(s->bounds().center());
  return camera->world_to_screen(o.position());
}

// The active object a touch command aims at, and the point it touches.
Vec2 touch_point(World& world, const std::string& name) {
  // The second lookup passes true to reach inactive objects too; it serves only to tell a
  // switched-off object from a misspelt name in the error.
  Object* o = world.find(name);
  if (!o) {
    if (world.find(name, true)) console_fail("'" + name + "' is not active");
    console_fail("no object named '" + name + "'");
  }
  const auto at = screen_centre(world, *o);
  if (!at) console_fail("'" + name + "' is not on the screen (no camera)");
  return *at;
}

std::string json_string(const std::string& s) {
  std::string out = "\"";
  for (const char ch : s) {
    // Without the cast, a platform with signed char would see UTF-8 bytes as negative, below 0x20,
    // and escape them; as unsigned values they pass through unchanged.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

std::string json_number(float v) {
  // JSON has no spelling for infinity or NaN.
  if (!std::isfinite(v)) return "null";
  if (v == 0) v = 0;  // no "-0"
  std::ostringstream s;
  // The global locale could bring a decimal comma or digit grouping, which would break the JSON;
  // the classic one has neither. Six significant digits turn 1234.5678 into 1234.57.
  s.imbue(std::locale::classic());
  s << std::setprecision(6) << v;
  return s.str();
}

std::string json_color(const Color& c) {
  return "[" + json_number(c.r) + "," + json_number(c.g) + "," + json_number(c.b) + "," +
         json_number(c.a) + "]";
}

std::string picture_name(const std::shared_ptr<Picture>& p) {
  return p ? json_string(p->name) : "null";
}

std::string show(World& world, const Object& o) {
  // Parts the object lacks stay as the bare JSON word null, unquoted.
  std::string text = "null", picture = "null", color = "null";
  if (const UiText* t = o.get<UiText>()) text = json_string(t->text);
  if (const UiImage* i = o.get<UiImage>()) {
    picture = picture_name(i->picture);
  } else if (const SpriteRenderer* s = o.get<SpriteRenderer>()) {
    picture = picture_name(s->picture);
    color = json_color(s->color);
  }
  // Read last, so a Graphic's colour wins over a sprite's; for an image it is the only source of
  // colour.
  if (const Graphic* g = o.get<Graphic>()) color = json_color(g->color);
  const auto at = screen_centre(world, o);
  return "{\"name\":" + json_string(o.name()) + ",\"active\":" + (o.active() ? "true" : "false") +
         ",\"text\":" + text + ",\"picture\":" + picture + ",\"color\":" + color +
         ",\"x\":" + (at ? json_number(at->x) : "null") +
         ",\"y\":" + (at ? json_number(at->y) : "null") + "}";
}

}  // namespace

void add_ui_commands(Console& console, World& world) {
  // Each change is applied at the start of a frame, one press or release a
  // frame, so every command runs the frames that deliver what it fed.
  console.add("tap", 1, 1, [&world](const Console::Args& a) {
    Input& input = input_of(world);
    const Vec2 at = touch_point(world, a[0]);
    input.feed_down(at);
    input.feed_up(at);
    run_frames(world, 2);
  });
  console.add("press", 1, 1, [&world](const Console::Args& a) {
    Input& input = input_of(world);
    input.feed_down(touch_point(world, a[0]));
    run_frames(world, 1);
  });
  console.add("release", 0, 0, [&world](const Console::Args&) {
    Input& input = input_of(world);
    // Releases wherever the pointer is now, so the object pressed earlier may have moved or gone
    // without failing the command.
    input.feed_up(input.position());
    run_frames(world, 1);
  });
  console.add("drag", 4, 4, [&world](const Console::Args& a) {
    Input& input = input_of(world);
    const Vec2 from = touch_point(world, a[0]);
    const Vec2 by{number_arg(a[1]), number_arg(a[2])};
    // A drag of no time still moves once, in the frame after the press.
    const long steps = std::max(1L, console_frames(a[3]));
    input.feed_down(from);
    run_frames(world, 1);
    for (long i = 1; i <= steps; ++i) {
      // Each place is computed from the start rather than added to the previous one, so rounding
      // does not build up and the last step lands on from + by. With "60 0 0.05" there are 3
      // steps, at 20, 40 and 60 pixels, and 5 frames in all with the press and the release.
      input.feed_move(from + by * (static_cast<float>(i) / steps));
      run_frames(world, 1);
    }
    input.feed_up(from + by);
    run_frames(world, 1);
  });
  console.add("pointer", 3, 3, [&world](const Console::Args& a) {
    Input& input = input_of(world);
    const Vec2 at{number_arg(a[1]), number_arg(a[2])};
    if (a[0] == "down")
      input.feed_down(at);
    else if (a[0] == "move")
      input.feed_move(at);
    else if (a[0] == "up")
      input.feed_up(at);
    else
      console_fail("'" + a[0] + "' is not down, move or up");
    run_frames(world, 1);
  });
  console.add("show", 1, 1, [&](const Console::Args& a) {
    const Object* o = world.find(a[0]);
    // An active object wins; an inactive one is shown only when no active one has the name.
    if (!o) o = world.find(a[0], true);
    if (!o) console_fail("no object named '" + a[0] + "'");
    console.reply(show(world, *o));
  });
  // Where every active copy of these names is, oldest first, in whole pixels:
  // the pieces a stage spawns share their template's name, come and go, and a
  // script following them asks many times a second, so the line stays short.
  console.add("where", 1, -1, [&](const Console::Args& a) {
    std::string list;
    for (const auto& o : world.objects()) {
      if (o->destroying() || !o->active()) continue;
      if (std::find(a.begin(), a.end(), o->name()) == a.end()) continue;
      const auto at = screen_centre(world, *o);
      // An object with no place on the screen is left out of the list, where a touch command would
      // fail.
      if (!at) continue;
      // Two coins might give [["coin",120,48],["coin",300,52]]; no match gives [].
      list += (list.empty() ? "[" : ",[") + json_string(o->name()) + "," +
              std::to_string(std::lround(at->x)) + "," + std::to_string(std::lround(at->y)) + "]";
    }
    console.reply("[" + list + "]");
  });
}

}  // namespace eng
