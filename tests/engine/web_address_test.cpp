/*
 * Checks how free text becomes a query value and how a finished address reaches the program that
 * opens it. The escaping tests compare fixed strings, then send all 256 byte values through and
 * decode them again. The browser tests use a default Browser, which records accepted addresses, or
 * one given the path of a small script that writes down its arguments. The script's result is
 * awaited by polling for a file, since the launch may return before the script has finished.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/browser.h"
#include "engine/platform/url_escape.h"

namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string.
    std::string pattern = (fs::temp_directory_path() / "gohanpan-web-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

int hex_value(char c) {
  // Takes 0-9 and upper-case A-F only: 'B' gives 66 - 65 + 10 = 11.
  return c <= '9' ? c - '0' : c - 'A' + 10;
}

// The reading a web server gives a query value.
std::string unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%') {
      // "%2B" gives 2 * 16 + 11 = 43, which is '+'. Two digits must follow the percent sign; the
      // loop's own step then passes the second one.
      out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

TEST(EscapeUrl, EncodesEachByteAsAWebFormDoes) {
  // The text is a std::string so that the case with a zero byte inside keeps its length of 3.
  // Characters of several bytes are escaped byte by byte.
  const struct {
    std::string text;
    std::string escaped;
  } cases[] = {
      {"", ""},
      {"azAZ09-._~", "azAZ09-._~"},
      {"a b", "a+b"},
      {"1+1", "1%2B1"},
      {"a&b=c?d#e/f%g", "a%26b%3Dc%3Fd%23e%2Ff%25g"},
      {"line\nnext", "line%0Anext"},
      {"DL\xE2\x86\x93", "DL%E2%86%93"},  // the down arrow of the share text
      {"\xE3\x82\xA2\xE3\x83\x97\xE3\x83\xAA", "%E3%82%A2%E3%83%97%E3%83%AA"},
      {std::string("a\0b", 3), "a%00b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(eng::escape_url(c.text), c.escaped) << c.text;
  }
}

TEST(EscapeUrl, EveryByteComesBackAndOnlyAddressCharactersGoOut) {
  std::string all;
  // The counter is an int because an eight-bit one could never reach 256.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string escaped = eng::escape_url(all);
  EXPECT_EQ(unescape(escaped), all);
  for (const char c : escaped) {
    const bool letter_or_digit =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    EXPECT_TRUE(letter_or_digit || std::string_view("-._~+%").find(c) != std::string_view::npos)
        << static_cast<int>(static_cast<unsigned char>(c));
  }
}

TEST(EscapeUrl, SpacesTurnedIntoPercentTwentyStayApartFromPluses) {
  // Some share pages read "+" literally, so callers swap it for "%20"; that
  // only works because a real "+" never comes out as "+".
  std::string escaped = eng::escape_url("a b+c");
  // The replacement holds no '+', so each pass leaves one fewer and the loop ends. Here "a+b%2Bc"
  // becomes "a%20b%2Bc".
  for (size_t at; (at = escaped.find('+')) != std::string::npos;) escaped.replace(at, 1, "%20");
  EXPECT_EQ(escaped, "a%20b%2Bc");
}

TEST(Browser, RecordsWhatItOpensInOrderOnce) {
  eng::Browser browser;
  EXPECT_TRUE(browser.open("https://example.test/intent?text=a+b%E2%86%93"));
  // The scheme is accepted in capitals too, and the address is recorded exactly as given.
  EXPECT_TRUE(browser.open("HTTP://example.test/R/msg/text/?x%20y"));
  EXPECT_EQ(browser.take_opened(),
            (std::vector<std::string>{"https://example.test/intent?text=a+b%E2%86%93",
                                      "HTTP://example.test/R/msg/text/?x%20y"}));
  EXPECT_TRUE(browser.take_opened().empty());
}

TEST(Browser, RefusesAnythingButAnEscapedWebAddress) {
  const char* refused[] = {
      "",
      "example.test/page",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "ftp://example.test/",
      "-https://example.test/",
      "https://",
      "https:///path",
      "http://?q=1",
      "https://example.test/a b",
      "https://example.test/\"quoted\"",
      "https://example.test/<tag>",
      "https://example.test/line\nnext",
      "https://example.test/\xE3\x82\xA2",
      "https://example.test/%zz",
      "https://example.test/%4",
  };
  eng::Browser browser;
  for (const char* address : refused) {
    // A new capture for each address, so the message of an earlier refusal cannot satisfy this
    // check.
    eng::log::Capture log;
    EXPECT_FALSE(browser.open(address)) << address;
    EXPECT_TRUE(log.contains("not opening")) << address;
  }
  EXPECT_TRUE(browser.take_opened().empty());
}

// A stand-in for the desktop's opener: it chatters on both output streams,
// then writes down the arguments it got.
fs::path write_opener(const fs::path& folder) {
  const fs::path script = folder / "opener";
  // The arguments go to a temporary name first and are then renamed. The waiting side looks only
  // for the final name, so it cannot read a half-written file.
  std::ofstream(script) << "#!/bin/sh\n"
                           "echo opener-chatter\n"
                           "echo opener-chatter >&2\n"
                           "printf '%s\\n' \"$#\" \"$1\" > '"
                        << (folder / "args.tmp").string() << "'\nmv '"
                        << (folder / "args.tmp").string() << "' '" << (folder / "args").string()
                        << "'\n";
  fs::permissions(script, fs::perms::owner_all);
  return script;
}

// Waits about ten seconds at most (1000 tries of 10 ms). If the file never appears the result is
// an empty string, and the caller's comparison fails.
std::string wait_for_file(const fs::path& path) {
  // Bounded so that a broken launch fails the test instead of hanging it.
  for (int i = 0; i < 1000 && !fs::exists(path); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Browser, HandsTheAddressOverAsOneArgumentWithoutAShell) {
  TempDir dir;
  const fs::path opener = write_opener(dir.path());
  // Everything a shell would act on, in characters a web address may carry.
  const std::string address = "https://example.test/?q=$(touch%20pwned);x='1'&y=*";

  // The capture redirects the process's own output descriptor, so it also catches what a child
  // process that inherited it would print. It has to start before the launch.
  testing::internal::CaptureStdout();
  {
    eng::Browser browser(opener.string());
    EXPECT_TRUE(browser.open(address));
    // The first line is the argument count, so an address split into pieces would show as a number
    // other than 1.
    EXPECT_EQ(wait_for_file(dir.path() / "args"), "1\n" + address + "\n");
    EXPECT_EQ(browser.take_opened(), std::vector<std::string>{address});
  }
  // The console's replies share standard output, so the opener keeps off it.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(fs::exists(dir.path() / "pwned"));
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST(Browser, AMissingOpenerIsLoggedAndNothingCountsAsOpened) {
  TempDir dir;
  // The path lies inside a folder created a moment ago, so nothing can exist there.
  eng::Browser browser((dir.path() / "no-such-opener").string());
  eng::log::Capture log;
  EXPECT_FALSE(browser.open("https://example.test/"));
  EXPECT_TRUE(log.contains("cannot run"));
  EXPECT_TRUE(browser.take_opened().empty());
}

}  // namespace
