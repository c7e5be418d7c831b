/*
 * Turns locale names and size text into the numeric facts a Device holds. detect_device fills in
 * platform and language and leaves screen size and data folder at their defaults. The language
 * comes from system_language_code, which picks an environment variable and hands it to
 * language_from_locale to be split into subtags. parse_screen_size stands apart and shares no
 * state with the rest.
 */
#include "engine/platform/device.h"

#include <charconv>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace eng {
namespace {

// Big enough for any real screen, small enough that a typo cannot ask for a
// frame buffer of gigabytes.
constexpr int kMaxScreenSide = 16384;

// Folds ASCII letters only, so the result does not depend on the C locale.
bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool any_of(std::string_view part, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (same_letters(part, name)) return true;
  }
  return false;
}

// Two passes let a script anywhere in the name outrank a region: zh_HK_Hans gives 40 though zh_HK
// gives 41. A bare zh has no subtags left and gives 6.
int chinese(const std::vector<std::string_view>& subtags) {
  for (std::string_view tag : subtags) {
    if (same_letters(tag, "Hans")) return kLanguageChineseSimplified;
    if (same_letters(tag, "Hant")) return kLanguageChineseTraditional;
  }
  for (std::string_view tag : subtags) {
    if (any_of(tag, {"CN", "SG"})) return kLanguageChineseSimplified;
    if (any_of(tag, {"TW", "HK", "MO"})) return kLanguageChineseTraditional;
  }
  return kLanguageChinese;
}

bool parse_side(std::string_view text, int& out) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The digits must fill the whole text, so 1080px fails here, as does a number too large for an
  // int.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (value < 1 || value > kMaxScreenSide) return false;
  out = value;
  return true;
}

}  // namespace

Device detect_device(bool dev_host) {
  Device device;
  device.platform_code = dev_host ? kPlatformDevHost : kPlatformDevice;
  device.language_code = system_language_code();
  return device;
}

int language_from_locale(std::string_view locale) {
  // The codeset (".UTF-8") and modifier ("@euro") say nothing about language.
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string_view> subtags;
  // zh-Hant-TW becomes zh, Hant and TW. The last piece has no separator, and emptying locale there
  // ends the loop.
  while (!locale.empty()) {
    const size_t cut = locale.find_first_of("_-");
    subtags.push_back(locale.substr(0, cut));
    locale = cut == std::string_view::npos ? std::string_view() : locale.substr(cut + 1);
  }
  // A desktop with no language of its own ("C", "POSIX", nothing set) speaks
  // English to its programs, and so does the game.
  if (subtags.empty() || subtags.front() == "C" || subtags.front() == "POSIX")
    return kLanguageEnglish;
  // Whole subtags only: "kok_IN" (Konkani) is not Korean.
  const std::string_view language = subtags.front();
  if (same_letters(language, "ja")) return kLanguageJapanese;
  if (same_letters(language, "en")) return kLanguageEnglish;
  if (same_letters(language, "ko")) return kLanguageKorean;
  if (same_letters(language, "zh")) return chinese({subtags.begin() + 1, subtags.end()});
  return kLanguageOther;
}

int system_language_code() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first variable with a value decides, even if its language has no code: LC_ALL=fr_FR with
    // LANG=ja_JP gives kLanguageOther.
    if (value != nullptr && *value != '\0') return language_from_locale(value);
  }
  return kLanguageEnglish;
}

bool parse_screen_size(std::string_view text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  // Both sides go into locals first, so a good width beside a bad height leaves the caller's
  // values alone.
  int w = 0;
  int h = 0;
  if (!parse_side(text.substr(0, x), w) || !parse_side(text.substr(x + 1), h)) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace eng
