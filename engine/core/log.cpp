/*
 * Turns each message into one prefixed line and sends it to the innermost capture, standard error
 * and, when one is open, the log file. The level functions all go through emit, which holds one
 * lock for the whole line; debug drops its line first unless debug logging is on.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace eng::log {
namespace {
bool g_debug = false;
Capture* g_capture = nullptr;
std::ofstream g_file;
// Pictures decoded on helper threads may report a damaged file.
std::mutex g_emitting;

void emit(std::string_view level, std::string_view line) {
  const std::lock_guard<std::mutex> hold(g_emitting);
  std::string text;
  text.reserve(level.size() + line.size() + 1);
  text.append(level).append(line).push_back('\n');
  if (g_capture) g_capture->append(text);
  std::fwrite(text.data(), 1, text.size(), stderr);
  if (g_file.is_open()) {
    g_file << text;
    // Flushed per line, so the file is up to date even if the process dies right after.
    g_file.flush();
  }
}
}  // namespace

void set_debug(bool on) {
  g_debug = on;
}
bool debug_enabled() {
  return g_debug;
}

void set_file(const std::filesystem::path& path) {
  if (g_file.is_open()) g_file.close();
  if (!path.empty()) g_file.open(path, std::ios::app);
}

void error(std::string_view line) {
  emit("[error] ", line);
}
void warning(std::string_view line) {
  emit("[warning] ", line);
}
void info(std::string_view line) {
  emit("[info] ", line);
}
void debug(std::string_view line) {
  if (g_debug) emit("", line);
}

// Captures form a chain through previous_, so they must end in the reverse order of their
// creation.
Capture::Capture() : previous_(g_capture) {
  g_capture = this;
}
Capture::~Capture() {
  g_capture = previous_;
}
void Capture::append(std::string_view line) {
  text_.append(line);
}

}  // namespace eng::log
