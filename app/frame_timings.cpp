#include "app/frame_timings.h"

#include <time.h>

#include <cstdio>

#include "engine/core/log.h"

namespace app {
namespace {

double ms_of(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::string ms_text(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", ms);
  return text;
}

}  // namespace

bool FrameTimings::open(const std::filesystem::path& file) {
  out_.open(file, std::ios::trunc);
  if (!out_) eng::log::error("cannot write timings to " + file.string());
  return static_cast<bool>(out_);
}

void FrameTimings::begin(const std::string& scene) {
  if (!out_.is_open()) return;
  wall_ms_ = ms_of(CLOCK_REALTIME);
  cpu_ms_ = ms_of(CLOCK_PROCESS_CPUTIME_ID);
  scene_ = scene;
}

void FrameTimings::end(const std::string& scene, bool drew) {
  if (!out_.is_open()) return;
  const double cpu = ms_of(CLOCK_PROCESS_CPUTIME_ID) - cpu_ms_;
  // A load takes effect at the end of a frame: the wake it began in is
  // when the new screen was asked for.
  if (scene != scene_) out_ << "load " << scene << " " << ms_text(wall_ms_) << "\n";
  if (drew && scene != shown_) {
    out_ << "shown " << scene << " " << ms_text(ms_of(CLOCK_REALTIME)) << "\n";
    shown_ = scene;
  }
  out_ << "frame " << scene << " " << ms_text(cpu) << " " << (drew ? 1 : 0) << " "
       << ms_text(wall_ms_) << "\n";
  out_.flush();
}

}  // namespace app
