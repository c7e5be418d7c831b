#pragma once
// The analytics event log, as a local stand-in: every event is appended as
// one JSON line to analytics.jsonl in the data folder, and the names sent are
// kept for whoever asks next (the console's `events`).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit Analytics(std::filesystem::path data_dir);

  // One event with one integer parameter. Names follow the service's rule
  // (a letter, then letters, digits and '_', at most 40 in all); an event
  // with a name outside it is dropped with an error, as the service does.
  void log_event(std::string_view name, std::string_view parameter, long long value);

  // The names logged since the last call, oldest first.
  std::vector<std::string> take_sent();

 private:
  std::filesystem::path file_;
  std::vector<std::string> sent_;
};

// The service's rule for event and parameter names.
bool is_analytics_name(std::string_view name);

}  // namespace sdk
