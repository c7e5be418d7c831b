/*
 * Builds a ServiceSettings in three steps that share one map. parse collects the known names from
 * the file, the environment then overwrites entries in the same map, and only the merged result is
 * checked. A malformed value in the file therefore does no harm when a variable replaces it. A
 * failed check is logged and leaves its optional empty.
 */
#include "sdk/config/service_settings.h"

#include <array>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "sdk/config/key_forms.h"

namespace sdk {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// One setting: its name in the file, which is also its key in Values, and the variable that
// overrides it.
struct Known {
  const char* name;
  const char* env;
};
// parse accepts only these names and the loader asks only for these variables, so a new setting
// has to be listed here before any check can find it.
constexpr std::array<Known, 7> kKnown{{
    {"ads.sdk_key", "GP_ADS_SDK_KEY"},
    {"ads.banner_unit", "GP_ADS_BANNER_UNIT"},
    {"ads.interstitial_unit", "GP_ADS_INTERSTITIAL_UNIT"},
    {"ads.rewarded_unit", "GP_ADS_REWARDED_UNIT"},
    {"ads.mrec_unit", "GP_ADS_MREC_UNIT"},
    {"ads.fill", "GP_ADS_FILL"},
    {"attribution.key", "GP_ATTRIBUTION_KEY"},
}};

// The carriage return counts as a blank, so CRLF files read the same. For " a b\r", b is 1 and e
// is 3, which gives the three characters "a b".
std::string trimmed(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  const size_t e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

bool known(std::string_view name) {
  for (const Known& k : kKnown)
    if (name == k.name) return true;
  return false;
}

Values parse(const std::filesystem::path& file, std::string_view text) {
  Values values;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Cut before the search for '=', so one inside a comment is not taken for a setting. It also
    // means that no value can hold a '#'.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    if (trimmed(line).empty()) continue;
    const size_t eq = line.find('=');
    const std::string name = trimmed(line.substr(0, eq == std::string::npos ? 0 : eq));
    // Without an '=' the line must stop here: eq + 1 would wrap to 0 below and take the whole line
    // as the value.
    if (eq == std::string::npos || !known(name)) {
      // Only the line number: the line may hold a key.
      eng::log::warning(file.string() + ":" + std::to_string(number) +
                        ": not a known `name = value` line; skipped");
      continue;
    }
    // A name given twice keeps its last value.
    values[name] = trimmed(line.substr(eq + 1));
  }
  return values;
}

// A value of the right form, or nothing with an error that never shows it.
std::optional<std::string> checked(const Values& values, const char* name,
                                   bool (*valid)(std::string_view), const char* form) {
  auto it = values.find(name);
  if (it == values.end() || it->second.empty()) {
    eng::log::error(std::string(name) + " is not set");
    return std::nullopt;
  }
  if (!valid(it->second)) {
    eng::log::error(std::string(name) + " is malformed: " + form + " expected, got " +
                    std::to_string(it->second.size()) + " characters");
    return std::nullopt;
  }
  return it->second;
}

std::optional<AdSettings> ad_settings(const Values& v) {
  constexpr const char* kUnit = "16 lowercase hexadecimal digits";
  auto key = checked(v, "ads.sdk_key", is_sdk_key, "86 letters, digits, - or _");
  auto banner = checked(v, "ads.banner_unit", is_ad_unit_id, kUnit);
  auto inter = checked(v, "ads.interstitial_unit", is_ad_unit_id, kUnit);
  auto reward = checked(v, "ads.rewarded_unit", is_ad_unit_id, kUnit);
  auto mrec = checked(v, "ads.mrec_unit", is_ad_unit_id, kUnit);
  // All five checks have run by now, so a single start logs every bad value, not just the first.
  if (!key || !banner || !inter || !reward || !mrec) {
    eng::log::error("ads are off: their settings are incomplete");
    return std::nullopt;
  }
  // Filled by position: the order must match the fields of AdSettings, and as all are strings the
  // compiler would not notice a swap.
  return AdSettings{*key, *banner, *inter, *reward, *mrec};
}

FillMode fill_mode(const Values& v) {
  auto it = v.find("ads.fill");
  if (it == v.end() || it->second.empty()) return FillMode::always;
  if (auto mode = parse_fill_mode(it->second)) return *mode;
  eng::log::error("ads.fill '" + it->second +
                  "' is none of always, never, load_error, display_error; ads fill always");
  return FillMode::always;
}

}  // namespace

std::optional<std::string> process_environment(const std::string& name) {
  if (const char* v = std::getenv(name.c_str())) return std::string(v);
  return std::nullopt;
}

std::filesystem::path settings_file(const std::filesystem::path& asset_root) {
  return asset_root / "config" / "services.cfg";
}

ServiceSettings load_service_settings(const std::filesystem::path& file, const Environment& env) {
  Values values;
  if (auto text = eng::read_file(file)) {
    values = parse(file, *text);
  } else {
    eng::log::error("cannot read the service settings " + file.string());
  }
  // Runs even when the file could not be read, so variables alone can supply everything. An empty
  // variable leaves the file's value in place.
  for (const Known& k : kKnown)
    if (auto v = env(k.env); v && !v->empty()) values[k.name] = trimmed(*v);

  ServiceSettings s;
  s.ads = ad_settings(values);
  s.attribution =
      checked(values, "attribution.key", is_attribution_key, "32 upper-case letters and digits");
  if (!s.attribution) eng::log::error("install attribution is off");
  s.fill = fill_mode(values);
  return s;
}

}  // namespace sdk
