/*
 * Turns script text into calls on handlers registered by name. Each line is cut at its comment,
 * split on whitespace, matched to a command and checked for argument count before the handler sees
 * it. A refusal is thrown as a ConsoleError, by the dispatcher or a handler alike, and run catches
 * it, so the first failure ends the script.
 */
#include "engine/automation/console.h"

#include <istream>
#include <ostream>
#include <sstream>

namespace eng {

void Console::add(std::string name, int min_args, int max_args, Handler handler) {
  commands_[std::move(name)] = {min_args, max_args, std::move(handler)};
}

void Console::reply(std::string_view line) {
  out_ << line << '\n';
  out_.flush();
}

void Console::run_line(std::string_view line) {
  // A '#' cuts the line even inside a word: "set a#b 1" runs as "set a".
  if (const size_t hash = line.find('#'); hash != std::string_view::npos)
    line = line.substr(0, hash);
  std::istringstream words{std::string(line)};
  std::string name;
  if (!(words >> name)) return;
  Args args;
  for (std::string w; words >> w;) args.push_back(w);
  auto it = commands_.find(name);
  if (it == commands_.end()) console_fail("unknown command '" + name + "'");
  const Command& c = it->second;
  const int n = static_cast<int>(args.size());
  if (n < c.min_args) console_fail("'" + name + "' needs more arguments");
  if (c.max_args >= 0 && n > c.max_args) console_fail("'" + name + "' takes fewer arguments");
  c.handler(args);
}

int Console::run(std::istream& script) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      run_line(line);
    } catch (const ConsoleError& e) {
      // Replies go out first, so they precede the error when both streams share a terminal.
      out_.flush();
      err_ << "error: " << e.what() << " (line " << number << ")\n";
      err_.flush();
      return 2;
    }
  }
  return 0;
}

}  // namespace eng
