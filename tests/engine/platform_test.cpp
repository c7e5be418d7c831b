/*
 * Checks reading and writing files in a real temporary folder, choosing the data folder, and
 * working out language, platform and screen size. The file tests each build their own TempDir, so
 * nothing on disk carries over from one to the next. Tests that depend on environment variables
 * set them through Env, which puts the earlier values back when its scope ends. The environment
 * belongs to the whole process, so an Env must live until the call under test has returned. Most
 * rules are tables of cases run through one loop, with the failing input printed.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"

namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    // mkdtemp overwrites the six X's in place with the name it picked, so the pattern has to be a
    // writable string.
    std::string pattern = (fs::temp_directory_path() / "gohanpan-files-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The error_code overload reports a failed removal instead of throwing, which in a destructor
    // would end the process. Symbolic links are removed themselves, not what they point to.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Directory order is unspecified, so the names are sorted before a test compares them with a fixed
// list. Hidden files are listed too, so a leftover temporary file shows up whatever its name.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Sets (or, with nullptr, removes) environment variables for one scope.
class Env {
 public:
  // Give each name once: the destructor restores in the order listed, so a repeated name would end
  // at its first new value.
  Env(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* old = getenv(name);
      // The old value is copied before the variable changes, because the pointer from getenv may
      // not survive setenv. Unset is kept as nullopt, apart from an empty value, so that the
      // destructor can remove the variable again.
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      if (value) {
        setenv(name, value, 1);
      } else {
        unsetenv(name);
      }
    }
  }
  ~Env() {
    for (const auto& [name, old] : saved_) {
      if (old) {
        setenv(name.c_str(), old->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Files, WriteReplacesWholeContentAndLeavesNoTemporaryFile) {
  TempDir dir;
  const fs::path file = dir.path() / "customize_g_1.png";
  std::string picture(200000, '\0');
  // 31 is odd, so the bytes run through all 256 values before repeating. Zero bytes and line ends
  // are among them, and a write or read that treats the data as text would fail the comparison.
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 31);

  ASSERT_TRUE(eng::write_file(file, picture));
  EXPECT_EQ(eng::read_file(file), picture);
  ASSERT_TRUE(eng::write_file(file, "short"));
  EXPECT_EQ(eng::read_file(file), "short") << "no tail of the longer content may remain";
  // Empty content is a valid write: the file then exists and reads back as an empty string, not as
  // nullopt.
  ASSERT_TRUE(eng::write_file(file, ""));
  EXPECT_EQ(eng::read_file(file), "");
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"customize_g_1.png"});
}

TEST(Files, FailedWriteSaysSoAndLeavesNothingBehind) {
  TempDir dir;
  fs::create_directory(dir.path() / "taken");
  // The temporary stream closes at the end of this statement, so the content is on disk before the
  // write is tried. It also makes the folder non-empty, and the check after the failed write shows
  // that it was left alone.
  std::ofstream(dir.path() / "taken" / "inside") << "kept";
  {
    // The block ends this capture before the next begins, so the missing folder has to log an
    // error of its own.
    eng::log::Capture capture;
    EXPECT_FALSE(eng::write_file(dir.path() / "taken", "data")) << "cannot replace a folder";
    EXPECT_TRUE(capture.contains("[error]"));
  }
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"taken"});
  EXPECT_EQ(eng::read_file(dir.path() / "taken" / "inside"), "kept");

  eng::log::Capture capture;
  EXPECT_FALSE(eng::write_file(dir.path() / "missing" / "file.png", "data"));
  EXPECT_TRUE(capture.contains("[error]"));
}

TEST(Files, ReadFindsNothingWhereThereIsNoRegularFile) {
  TempDir dir;
  EXPECT_EQ(eng::read_file(dir.path() / "absent.png"), std::nullopt);
  EXPECT_EQ(eng::read_file(dir.path()), std::nullopt);
  // Opening a pipe for reading normally waits for a writer, and none ever comes here.
  const fs::path fifo = dir.path() / "pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(eng::read_file(fifo), std::nullopt) << "must neither hang nor read a pipe";
}

TEST(Files, ReadInFolderTakesOnlyWhatTheFolderReallyHolds) {
  TempDir dir;
  const fs::path folder = dir.path() / "data";
  fs::create_directories(folder / "sub");
  ASSERT_TRUE(eng::write_file(dir.path() / "secret", "outside"));
  ASSERT_TRUE(eng::write_file(folder / "look.png", "inside"));
  ASSERT_TRUE(eng::write_file(folder / "sub" / "deep.png", "deeper"));
  // A link's relative target is resolved from the folder that holds the link. This one stays
  // inside, so links as such are not refused.
  fs::create_symlink("look.png", folder / "alias.png");
  fs::create_symlink(dir.path() / "secret", folder / "escape.png");
  // From data this goes into sub, up to data, up again to the temporary folder, and so reaches the
  // outside file. The target has to be judged after it is resolved.
  fs::create_symlink("sub/../../secret", folder / "dotdot.png");
  fs::create_symlink("sub", folder / "subdir");
  // Two hops: the first link's target lies in the folder, and only the second leads out.
  fs::create_symlink("escape.png", folder / "chain.png");
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

  struct Case {
    const char* name;
    const char* data;  // nullptr: refused for `why`
    const char* why;
  };
  // A name with a slash is refused even where the file exists inside, as sub/deep.png does. The
  // link to sub passes as a name and stays in the folder, so it is refused for what it leads to.
  const Case cases[] = {
      {"look.png", "inside", ""},
      {"alias.png", "inside", ""},
      {"escape.png", nullptr, "a link out of the folder"},
      {"dotdot.png", nullptr, "a link out of the folder"},
      {"chain.png", nullptr, "a link out of the folder"},
      {"../secret", nullptr, "not a plain file name"},
      {"sub/deep.png", nullptr, "not a plain file name"},
      {"..", nullptr, "not a plain file name"},
      {"", nullptr, "not a plain file name"},
      {"absent.png", nullptr, "missing"},
      {"subdir", nullptr, "not a regular file"},
      {"pipe", nullptr, "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit of 100 bytes is above every content here, so size plays no part in these cases.
    const eng::FolderFile file = eng::read_file_in(folder, c.name, 100);
    if (c.data) {
      EXPECT_EQ(file.data, std::optional<std::string>(c.data));
    } else {
      EXPECT_EQ(file.data, std::nullopt);
      EXPECT_EQ(file.refusal, c.why);
    }
  }
  // The content "inside" has 6 bytes, one more than allowed, and the refusal gives both numbers.
  const eng::FolderFile big = eng::read_file_in(folder, "look.png", 5);
  EXPECT_EQ(big.data, std::nullopt);
  EXPECT_EQ(big.refusal, "larger than 5 bytes (6)");
}

// A flag of nullopt was not given, while an empty path was given without content; both fall
// through to the environment. A null xdg means the variable is unset.
struct DataDirCase {
  std::optional<fs::path> flag;
  const char* xdg;
  bool dev_host;
  fs::path expected;
};

TEST(Files, DataDirComesFromFlagThenXdgThenHome) {
  // A flag is taken as it stands, even when relative, and gets no suffix on a development host. A
  // relative or empty XDG_DATA_HOME is ignored in favour of HOME.
  const std::vector<DataDirCase> cases = {
      {"/games/mine", "/xdg", false, "/games/mine"},
      {"relative/dir", "/xdg", false, "relative/dir"},
      {"/games/mine", "/xdg", true, "/games/mine"},
      {std::nullopt, "/xdg", false, "/xdg/gohanpan"},
      {std::nullopt, "xdg/relative", false, "/home/pan/.local/share/gohanpan"},
      {std::nullopt, "", false, "/home/pan/.local/share/gohanpan"},
      {std::nullopt, nullptr, false, "/home/pan/.local/share/gohanpan"},
      {fs::path(), nullptr, false, "/home/pan/.local/share/gohanpan"},
      {std::nullopt, "/xdg", true, "/xdg/gohanpan-devhost"},
      {std::nullopt, nullptr, true, "/home/pan/.local/share/gohanpan-devhost"},
  };
  for (const auto& c : cases) {
    Env env{{"HOME", "/home/pan"}, {"XDG_DATA_HOME", c.xdg}};
    EXPECT_EQ(eng::resolve_data_dir(c.flag, c.dev_host), c.expected)
        << "flag " << c.flag.value_or("(none)") << ", XDG " << (c.xdg ? c.xdg : "(unset)")
        << ", dev host " << c.dev_host;
  }
}

TEST(Files, DataDirStaysAbsoluteWithoutAUsableHome) {
  // The cast gives all three entries one type; a bare nullptr would stop the compiler from
  // deducing the list.
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
    Env env{{"HOME", home}, {"XDG_DATA_HOME", nullptr}};
    const fs::path dir = eng::resolve_data_dir(std::nullopt, false);
    // Only the shape of the fallback is fixed here: an absolute path with the usual last part.
    EXPECT_TRUE(dir.is_absolute()) << dir;
    EXPECT_EQ(dir.filename(), "gohanpan");
  }
}

TEST(Device, LanguageFromLocale) {
  // The language part is compared whole and without regard to case, so "kok" is not "ko" and "JA"
  // is "ja". For Chinese a script outranks the region: zh_Hant_CN gives 41 although zh_CN gives
  // 40. With neither script nor region it gives 6.
  const std::vector<std::pair<const char*, int>> cases = {
      {"ja_JP.UTF-8", 22},
      {"ja", 22},
      {"JA_jp", 22},
      {"en_US@euro", 10},
      {"en_GB.ISO-8859-1", 10},
      {"en", 10},
      {"ko_KR.UTF-8", 23},
      {"ko", 23},
      {"zh_CN.UTF-8", 40},
      {"zh_SG", 40},
      {"zh-Hans", 40},
      {"zh-Hans-HK", 40},
      {"zh_CN.GB18030", 40},
      {"zh_TW.UTF-8", 41},
      {"zh_HK", 41},
      {"zh_MO.UTF-8", 41},
      {"zh-Hant-TW", 41},
      {"zh-Hant", 41},
      {"zh_Hant_CN", 41},
      {"zh", 6},
      {"zh.UTF-8", 6},
      {"C", 10},
      {"POSIX", 10},
      {"C.UTF-8", 10},
      {"", 10},
      {"fr_FR.UTF-8", 42},
      {"de", 42},
      {"kok_IN", 42},
      {"jav_ID", 42},
      {"eng", 42},
      {"zhx", 42},
      {"_JP", 42},
      {".UTF-8", 10},
  };
  for (const auto& [locale, code] : cases) {
    EXPECT_EQ(eng::language_from_locale(locale), code) << '"' << locale << '"';
  }
}

TEST(Device, SystemLanguageTakesFirstNonEmptyLocaleVariable) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    int expected;
  };
  // An empty variable counts as unset: in the second row LC_ALL is empty, so LC_MESSAGES decides
  // and gives 23.
  const std::vector<Case> cases = {
      {"en_US.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8", 10},
      {"", "ko_KR.UTF-8", "ja_JP.UTF-8", 23},
      {nullptr, nullptr, "zh_TW.UTF-8", 41},
      {nullptr, "", "", 10},
      {nullptr, nullptr, nullptr, 10},
      {nullptr, nullptr, "fr_FR.UTF-8", 42},
  };
  for (const auto& c : cases) {
    Env env{{"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}};
    EXPECT_EQ(eng::system_language_code(), c.expected)
        << (c.all ? c.all : "-") << " / " << (c.messages ? c.messages : "-") << " / "
        << (c.lang ? c.lang : "-");
  }
}

TEST(Device, OnlyTheDevelopmentHostIsPlatformZero) {
  // LC_ALL alone is enough, since it outranks the other two variables.
  Env env{{"LC_ALL", "ja_JP.UTF-8"}};
  const eng::Device device = eng::detect_device(false);
  EXPECT_NE(device.platform_code, 0);
  EXPECT_FALSE(device.dev_host());
  EXPECT_EQ(device.language_code, 22);
  EXPECT_EQ(device.screen_width, 1080);
  EXPECT_EQ(device.screen_height, 1920);

  const eng::Device host = eng::detect_device(true);
  EXPECT_EQ(host.platform_code, 0);
  EXPECT_TRUE(host.dev_host());
}

TEST(Device, ScreenSizeAcceptsOnlyPositiveWholeSizes) {
  // Leading zeros and a capital X are accepted, and 16384 is the largest side; 16385 is among the
  // refused.
  const std::vector<std::tuple<const char*, int, int>> good = {
      {"1080x1920", 1080, 1920},     {"720X1280", 720, 1280},   {"1x1", 1, 1},
      {"16384x16384", 16384, 16384}, {"0720x01280", 720, 1280},
  };
  for (const auto& [text, w, h] : good) {
    int width = 0;
    int height = 0;
    EXPECT_TRUE(eng::parse_screen_size(text, width, height)) << text;
    EXPECT_EQ(width, w) << text;
    EXPECT_EQ(height, h) << text;
  }
  const char* bad[] = {
      "",          "x",           "1080",       "1080x",      "x1920",         "0x1920",
      "1080x0",    "-1080x1920",  "1080x-1920", "+1080x1920", " 1080x1920",    "1080x1920 ",
      "10a0x1920", "1080x1920x3", "1080*1920",  "16385x100",  "99999999999x1", "1080.5x1920",
  };
  for (const char* text : bad) {
    // Start values that no parse would produce here show that a refused text leaves both outputs
    // untouched.
    int width = 5;
    int height = 6;
    EXPECT_FALSE(eng::parse_screen_size(text, width, height)) << '"' << text << '"';
    EXPECT_EQ(width, 5) << text;
    EXPECT_EQ(height, 6) << text;
  }
}

}  // namespace
