/*
 * Checks an event's names, appends the event as one line to the log file and remembers its name
 * until take_sent empties the list.
 */
#include "sdk/analytics/analytics.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "engine/core/log.h"

namespace sdk {

bool is_analytics_name(std::string_view name) {
  constexpr size_t kLongest = 40;
  if (name.empty() || name.size() > kLongest) return false;
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!letter(name[0])) return false;
  for (char c : name)
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
  return true;
}

Analytics::Analytics(std::filesystem::path data_dir) : file_(std::move(data_dir) / kFileName) {}

void Analytics::log_event(std::string_view name, std::string_view parameter, long long value) {
  if (!is_analytics_name(name) || !is_analytics_name(parameter)) {
    eng::log::error("analytics: an event or parameter name breaks the naming rule; dropped");
    return;
  }
  // The names are plain words by the rule above, so they need no escaping.
  std::string line = "{\"event\":\"";
  // An event level_up with the parameter level and the value 3 becomes
  // {"event":"level_up","params":{"level":3}}.
  line.append(name).append("\",\"params\":{\"").append(parameter).append("\":");
  line.append(std::to_string(value)).append("}}\n");
  // One write in append mode, so lines from two runs never interleave.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file_.c_str(), "ab"), std::fclose);
  // The order matters: a file that failed to open is never written to, and the flush brings out a
  // write error here, since the result of fclose is not looked at.
  if (!f || std::fwrite(line.data(), 1, line.size(), f.get()) != line.size() ||
      std::fflush(f.get()) != 0) {
    eng::log::error("analytics: cannot append to " + file_.string());
  }
  // Reached after a failed write too, so the list can hold names the file lacks.
  sent_.emplace_back(name);
}

std::vector<std::string> Analytics::take_sent() {
  return std::exchange(sent_, {});
}

}  // namespace sdk
