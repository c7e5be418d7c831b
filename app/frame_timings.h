#pragma once
// What the window's frames cost, written as they happen so a benchmark can
// read them: when each screen was asked for and first shown (wall-clock
// milliseconds, to compare with when the process was started), and the CPU
// time of every wake that ran frames of game time, with when it began.
#include <filesystem>
#include <fstream>
#include <string>

namespace app {

class FrameTimings {
 public:
  // Writes nothing until opened.
  bool open(const std::filesystem::path& file);

  // Around one wake of the loop: the frames it ran, the scene before them,
  // and whether the last one drew anything.
  void begin(const std::string& scene);
  void end(const std::string& scene, bool drew);

 private:
  std::ofstream out_;
  double wall_ms_ = 0, cpu_ms_ = 0;
  std::string scene_;  // the scene when the wake began
  std::string shown_;  // the last scene seen drawn
};

}  // namespace app
