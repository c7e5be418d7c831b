#pragma once
// A play kept as the console script that repeats it. The game is
// deterministic (one seeded generator, frames of exactly 1/60 s), so what the
// pointer did in each frame is all a replay needs: each frame that changed the
// pointer becomes one `pointer` line (which the console answers with one
// frame), and the frames between become `wait`s that count them exactly.
//
// The file is written as the game runs: the trailing `wait` is rewritten in
// place at every frame, so a crash or a kill leaves a script that replays up
// to the last whole frame the game ran.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Input;
class World;

class PlayRecorder {
 public:
  // Opens FILE and writes the header lines (each written as is). False, with
  // the reason logged, when the file cannot be written.
  bool open(const std::filesystem::path& file, const std::vector<std::string>& header);
  ~PlayRecorder();
  bool is_open() const { return file_ != nullptr; }

  // After every frame: what the pointer did in it, and a scene change.
  void after_frame(const World& world, const Input& input);
  // A line for a reader (a window resize, a pause), or a console command that
  // the replay must carry out at this point (a screenshot the player took).
  void comment(std::string_view text);
  void command(std::string_view line);

  // Whole frames written so far.
  long frames() const { return frames_; }

 private:
  void put_line(std::string_view line);
  void write_wait();

  std::FILE* file_ = nullptr;
  long frames_ = 0;
  long idle_ = 0;      // frames of the trailing wait
  long wait_at_ = -1;  // file offset of the trailing wait line, or -1
  std::string scene_;
};

}  // namespace eng
