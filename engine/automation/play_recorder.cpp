#include "engine/automation/play_recorder.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"

namespace eng {
namespace {

// The console refuses a wait longer than a game day: start a new line well
// before that.
constexpr long kFramesPerWaitLine = 60L * 60 * 60;

std::string point(Vec2 at) {
  char text[64];
  // Nine significant digits give back the same float when read.
  std::snprintf(text, sizeof text, "%.9g %.9g", static_cast<double>(at.x),
                static_cast<double>(at.y));
  return text;
}

}  // namespace

bool PlayRecorder::open(const std::filesystem::path& file, const std::vector<std::string>& header) {
  file_ = std::fopen(file.c_str(), "w");
  if (!file_) {
    log::error("cannot record the play to " + file.string());
    return false;
  }
  for (const auto& line : header) put_line(line);
  return true;
}

PlayRecorder::~PlayRecorder() {
  if (file_) std::fclose(file_);
}

void PlayRecorder::after_frame(const World& world, const Input& input) {
  if (!file_) return;
  ++frames_;
  // A press or a release is the frame's one change; otherwise the pointer
  // may only have moved. Moves within one frame leave only their last place.
  const char* kind = input.pressed_this_frame()    ? "down"
                     : input.released_this_frame() ? "up"
                     : input.delta() != Vec2{}     ? "move"
                                                   : nullptr;
  if (kind) {
    // The console's `pointer` runs the frame the change lands in.
    command(std::string("pointer ") + kind + " " + point(input.position()));
  } else {
    ++idle_;
    write_wait();
  }
  if (world.scene_name() != scene_) {
    scene_ = world.scene_name();
    comment("scene " + scene_);
  }
}

void PlayRecorder::comment(std::string_view text) {
  command("# " + std::string(text));
}

void PlayRecorder::command(std::string_view line) {
  if (!file_) return;
  idle_ = 0;
  wait_at_ = -1;
  std::fseek(file_, 0, SEEK_END);
  put_line(line);
}

void PlayRecorder::put_line(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

void PlayRecorder::write_wait() {
  if (wait_at_ < 0 || idle_ > kFramesPerWaitLine) {
    if (idle_ > kFramesPerWaitLine) idle_ = 1;
    std::fseek(file_, 0, SEEK_END);
    wait_at_ = std::ftell(file_);
  } else {
    std::fseek(file_, wait_at_, SEEK_SET);
  }
  // Fixed width, so the line is rewritten in place as it grows; the console
  // rounds the seconds back to the same number of frames.
  std::fprintf(file_, "wait %012.6f\n", static_cast<double>(idle_) / 60.0);
  std::fflush(file_);
}

}  // namespace eng
