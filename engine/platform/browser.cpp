#include "engine/platform/browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/log.h"

extern char** environ;

namespace eng {
namespace {

bool hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The characters a web address may hold once escaped; a space, a quote or
// a byte beyond ASCII means the text was not escaped.
bool address_char(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr && c != '\0';
}

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
    if (c != prefix[i]) return false;
  }
  return true;
}

// Why the address cannot be opened, or nullptr when it can.
const char* refusal(std::string_view address) {
  std::string_view rest;
  if (starts_with_nocase(address, "https://")) {
    rest = address.substr(8);
  } else if (starts_with_nocase(address, "http://")) {
    rest = address.substr(7);
  } else {
    return "only http and https addresses are opened";
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
    return "it names no host";
  }
  for (size_t i = 0; i < address.size(); ++i) {
    if (!address_char(address[i])) return "it holds characters that were not escaped";
    if (address[i] == '%' &&
        (i + 2 >= address.size() || !hex_digit(address[i + 1]) || !hex_digit(address[i + 2]))) {
      return "it holds a broken escape";
    }
  }
  return nullptr;
}

// Shortened for the log, since a shared text can be long, and on one line,
// so that a refused address cannot forge log lines of its own.
std::string shown(std::string_view address) {
  constexpr size_t kMax = 200;
  std::string out(address.substr(0, kMax));
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  if (address.size() > kMax) out += "...";
  return "\"" + out + "\"";
}

}  // namespace

Browser::Browser(std::string program) : program_(std::move(program)) {}

Browser::~Browser() {
  reap();
}

bool Browser::open(std::string_view address) {
  reap();
  if (const char* why = refusal(address)) {
    log::error("browser: not opening " + shown(address) + ": " + why);
    return false;
  }
  std::string taken(address);
  if (!program_.empty() && !launch(taken)) return false;
  log::debug("browser: opened " + shown(taken));
  opened_.push_back(std::move(taken));
  return true;
}

std::vector<std::string> Browser::take_opened() {
  return std::exchange(opened_, {});
}

bool Browser::launch(const std::string& address) {
  // No shell sits between the game and the program, so nothing in the address
  // is ever read as a command. The program's chatter must not reach standard
  // output, which carries the console's replies.
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) {
    log::error("browser: cannot prepare to open " + shown(address));
    return false;
  }
  for (const int fd : {0, 1, 2}) {
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  std::string program = program_;
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int rc = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    log::error("browser: cannot run \"" + program_ + "\" to open " + shown(address) + " (" +
               std::strerror(rc) + ")");
    return false;
  }
  children_.push_back(child);
  return true;
}

// Collects the programs that have finished without ever waiting for one: a
// browser that stays open must not hold up a frame.
void Browser::reap() {
  std::erase_if(children_, [](pid_t child) {
    int status = 0;
    pid_t done;
    do {
      done = ::waitpid(child, &status, WNOHANG);
    } while (done < 0 && errno == EINTR);
    return done != 0;
  });
}

}  // namespace eng
