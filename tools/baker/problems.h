#pragma once
// Every mistake in a recipe is reported with the file and line it came from, so
// a broken build points straight at the line to fix.
#include <string>
#include <vector>

namespace bake {

struct Location {
  std::string file;
  int line = 0;
};

// "file:line: message", the form editors and build logs jump from.
// Line 0 stands for the whole file.
inline std::string located(const Location& where, const std::string& message) {
  std::string line = where.line > 0 ? ":" + std::to_string(where.line) : "";
  return where.file + line + ": " + message;
}

class Problems {
 public:
  void add(const Location& where, const std::string& message) {
    list_.push_back(located(where, message));
  }
  bool empty() const { return list_.empty(); }
  const std::vector<std::string>& list() const { return list_; }

 private:
  std::vector<std::string> list_;
};

}  // namespace bake
