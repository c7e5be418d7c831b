#pragma once
// Facts about the device the game runs on, in the numbers the game's rules
// are written with.
#include <filesystem>
#include <string_view>

namespace eng {

// Platform codes: the development host is 0; every real device is non-zero.
inline constexpr int kPlatformDevHost = 0;
inline constexpr int kPlatformDevice = 11;

// System language codes.
inline constexpr int kLanguageChinese = 6;  // Chinese with no script or region
inline constexpr int kLanguageEnglish = 10;
inline constexpr int kLanguageJapanese = 22;
inline constexpr int kLanguageKorean = 23;
inline constexpr int kLanguageChineseSimplified = 40;
inline constexpr int kLanguageChineseTraditional = 41;
inline constexpr int kLanguageOther = 42;

inline constexpr int kDefaultScreenWidth = 1080;
inline constexpr int kDefaultScreenHeight = 1920;

struct Device {
  int platform_code = kPlatformDevice;
  int language_code = kLanguageOther;
  int screen_width = kDefaultScreenWidth;
  int screen_height = kDefaultScreenHeight;
  // The app's persistent data folder: the save, custom looks and logs.
  std::filesystem::path data_folder;

  bool dev_host() const { return platform_code == kPlatformDevHost; }
};

// This machine as the game sees it before any flag overrides a fact.
Device detect_device(bool dev_host);

// A POSIX or BCP 47 locale name ("ja_JP.UTF-8", "zh-Hant-TW", "en_US@euro")
// as a language code; a script beats a region for Chinese.
int language_from_locale(std::string_view locale);

// The language of the first non-empty of LC_ALL, LC_MESSAGES and LANG.
int system_language_code();

// "WxH" in pixels, both sides 1 to 16384. On junk nothing is written.
bool parse_screen_size(std::string_view text, int& width, int& height);

}  // namespace eng
