#pragma once
// Opening web addresses in the player's browser, and remembering what was
// opened so that a script can check it.
#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Browser {
 public:
  // With an empty program nothing is launched (headless runs, tests): the
  // addresses are only recorded. Otherwise the program is run with the
  // address as its one argument, e.g. "xdg-open".
  explicit Browser(std::string program = {});
  ~Browser();
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;

  // Opens an absolute http or https address that is already escaped. Anything
  // else is refused and logged, so text from the game can never start some
  // other handler of the desktop. Returns whether the address was taken; the
  // game never waits for the browser.
  bool open(std::string_view address);

  // The addresses taken since the last call, oldest first.
  std::vector<std::string> take_opened();

 private:
  bool launch(const std::string& address);
  void reap();

  std::string program_;
  std::vector<std::string> opened_;
  std::vector<pid_t> children_;
};

}  // namespace eng
