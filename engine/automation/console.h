#pragma once
// The automation console: one command a line, replies on standard output,
// `error: <why>` on standard error and exit status 2 at the first error.
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ConsoleError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Console {
 public:
  using Args = std::vector<std::string>;
  using Handler = std::function<void(const Args&)>;

  Console(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  // max_args < 0: any number from min_args on.
  void add(std::string name, int min_args, int max_args, Handler handler);
  bool has(std::string_view name) const { return commands_.count(std::string(name)) != 0; }

  // Runs the whole script; 0 at its end, 2 at the first error.
  int run(std::istream& script);
  // Runs one line (tests); throws ConsoleError.
  void run_line(std::string_view line);

  void reply(std::string_view line);

 private:
  struct Command {
    int min_args, max_args;
    Handler handler;
  };
  std::map<std::string, Command, std::less<>> commands_;
  std::ostream& out_;
  std::ostream& err_;
};

[[noreturn]] inline void console_fail(const std::string& why) {
  throw ConsoleError(why);
}

}  // namespace eng
