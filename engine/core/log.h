#pragma once
// Logging: errors, warnings and facts of the start (info) always go to
// standard error; debug lines only
// while debug logging is on (and then also to the log file, when one is set).
// Standard output belongs to the console's replies and is never written here.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng::log {

void set_debug(bool on);
bool debug_enabled();
// Also append every line to this file (empty path: none).
void set_file(const std::filesystem::path& path);

void error(std::string_view line);
void warning(std::string_view line);
void info(std::string_view line);
void debug(std::string_view line);

// Tests look at what was logged: a capture collects every line while it lives
// (captures nest; the innermost one gets the lines).
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::string& text() const { return text_; }
  bool contains(std::string_view s) const { return text_.find(s) != std::string::npos; }
  void append(std::string_view line);

 private:
  std::string text_;
  Capture* previous_;
};

}  // namespace eng::log
