// The window's frame loop: events in, frames of game time out, and the play
// kept as a console script when the player asked for it.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "app/frame_timings.h"
#include "app/runtime.h"
#include "engine/automation/play_recorder.h"
#include "engine/core/log.h"
#include "engine/platform/desktop_window.h"
#include "engine/platform/input.h"
#include "engine/render/capture.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

namespace app {
namespace {

// Game time moves in the console's frames of exactly 1/60 s, however fast the
// display runs, so any play in the window is one the console can repeat.
constexpr double kFrame = eng::World::kHeadlessFrame;
// A frame after the window was hidden must not jump the game forward.
constexpr double kLongestGap = 1.0 / 15.0;
// The longest the loop sleeps when the world says nothing is due: whatever
// changes the picture from outside game time without an event to wake the
// loop is never later than this.
constexpr int kMostQuietFrames = 15;

std::string today() {
  char text[32];
  const std::time_t now = std::time(nullptr);
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", std::localtime(&now));
  return text;
}

}  // namespace

std::vector<std::string> Runtime::replay_header() const {
  std::string launch = "launch --seed " + std::to_string(options_.seed) + " --lang " +
                       std::to_string(device_.language_code) + " --screen " +
                       std::to_string(device_.screen_width) + "x" +
                       std::to_string(device_.screen_height);
  for (const auto& [key, value] : store_->all()) launch += " " + key + "=" + std::to_string(value);
  return {
      "# Gohan & Pan: a play kept as it was played in the window, " + today() + ".",
      "# Replay it: gohanpan --headless --script THIS_FILE --data-dir AN_EMPTY_FOLDER",
      "# Every frame is 1/60 s of game time, as in the console; the launch line",
      "# states the device and the save the play started from.",
      launch,
  };
}

std::vector<std::string> Runtime::state_lines() const {
  std::string state = "state scene=" + world_->scene_name();
  for (const auto& name : fields_.names()) state += " " + name + "=" + *fields_.get(name);
  std::string save = "save";
  for (const auto& [key, value] : store_->all()) save += " " + key + "=" + std::to_string(value);
  return {state, save};
}

int Runtime::run_window() {
  audio_.keep_journals(false);  // nobody reads them without a script
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    eng::log::error(std::string("cannot start video: ") + SDL_GetError());
    return 1;
  }
  eng::PlayRecorder recorder;
  if (options_.record && !recorder.open(*options_.record, replay_header())) return 1;
  FrameTimings timings;
  if (options_.timings && !timings.open(*options_.timings)) return 1;

  SDL_Window* window = world_->service<eng::Renderer>()->window();
  auto* input = world_->service<eng::Input>();
  auto* render = world_->service<eng::RenderSystem>();
  auto* renderer = world_->service<eng::Renderer>();
  // SDL maps the pointer to logical pixels only for a renderer of its own on
  // the window; a frame drawn on the CPU is letterboxed by us, events too.
  const auto measure_window = [&] {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (input && renderer->software()) input->set_window_size(w, h);
  };
  measure_window();
  bool running = true;
  auto handle = [&](const SDL_Event& e) {
    if (e.type == SDL_QUIT) running = false;
    lifecycle_->handle(e);
    renderer->handle_window_event(e);
    if (eng::handle_fullscreen_keys(window, e)) return;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      measure_window();
      recorder.comment("window " + std::to_string(e.window.data1) + "x" +
                       std::to_string(e.window.data2));
    }
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && !e.key.repeat) {
      // The frame on show, for a report; a replay takes the same one.
      const std::string name = "screenshot-" + std::to_string(world_->frame_count()) + ".png";
      if (eng::screenshot(*world_, data_dir_ / name)) {
        eng::log::warning("screenshot: " + (data_dir_ / name).string());
        recorder.command("screenshot " + name);
        // What the game held at that frame, for whoever reads the report.
        for (const auto& line : state_lines()) recorder.comment(line);
      }
    }
    if (input) input->handle_sdl_event(e);
  };

  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  // Real time not yet played as frames; the first frame is owed at once, so
  // the splash is on screen without waiting a frame's time for it.
  double behind = kFrame;
  // How long the loop chose to sleep last: that much of the gap since is time
  // owed, not a hidden window's jump.
  double slept = 0;
  // The events since the last wake (the one that ended a sleep first), taken
  // in before the frames owed and handled after them.
  std::vector<SDL_Event> events;
  // Whether the last frame drew (something moves, so the next frame is due),
  // and whether events came since the last frame ran (the next one answers).
  bool drew = true, stirred = false;
  // Set by a frame that built a new screen: the screen's first frame is drawn
  // at once, not a frame's wait later, and the time it borrows is slept off
  // after it.
  bool built = false;
  const auto run_frame = [&](bool showing) {
    render->set_showing(showing);
    world_->frame(kFrame);
    if (input) recorder.after_frame(*world_, *input);
    behind -= kFrame;
  };
  while (running) {
    for (SDL_Event e; SDL_PollEvent(&e);) events.push_back(e);
    const Uint64 now = SDL_GetPerformanceCounter();
    behind += std::min(slept + kLongestGap, static_cast<double>(now - last) / freq);
    last = now;
    const bool owed = behind >= kFrame || built;
    if (owed) timings.begin(world_->scene_name());
    // The frames owed from before now run first, unseen, so that what the
    // player just did lands in the frame that answers it: the one shown.
    while (behind >= 2 * kFrame) run_frame(false);
    for (const SDL_Event& e : events) handle(e);
    stirred = stirred || !events.empty();
    events.clear();
    if (lifecycle_->away()) {
      if (owed) timings.end(world_->scene_name(), false);
      // Nothing to draw and no time to keep: sleep until the player is back.
      recorder.comment("away");
      while (running && lifecycle_->away())
        if (SDL_Event e; SDL_WaitEvent(&e)) handle(e);
      recorder.comment("back");
      last = SDL_GetPerformanceCounter();
      slept = 0;
      continue;
    }
    if (owed) {
      const int scene = world_->scene_id();
      run_frame(true);
      built = world_->scene_id() != scene;
      drew = renderer->draw_calls() > 0;
      stirred = false;
      timings.end(world_->scene_name(), drew);
      if (built) {
        slept = 0;
        continue;
      }
    }
    // Asleep until the next frame that may change anything is owed, or the
    // player does something. A frame that changes nothing would draw
    // nothing, so an idle screen wakes only when something falls due.
    const int frames = drew || stirred ? 1 : world_->frames_until_due(kFrame, kMostQuietFrames);
    slept = std::max(0.0, frames * kFrame - behind);
    if (slept == 0) continue;
    if (SDL_Event e; SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(slept * 1000))))
      events.push_back(e);
  }
  SDL_Quit();
  return 0;
}

}  // namespace app
