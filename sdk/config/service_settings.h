#pragma once
// The accounts of the outside services: read from the configuration file that
// ships with the game, each value overridable from the environment, and
// checked once at start. A malformed value turns its service off (with an
// error in the log) and the game runs on without it.
//
// File format: one `name = value` a line, `#` starts a comment. Names and
// their environment variables:
//   ads.sdk_key            GP_ADS_SDK_KEY             86 letters, digits, - and _
//   ads.banner_unit        GP_ADS_BANNER_UNIT         16 lowercase hex digits
//   ads.interstitial_unit  GP_ADS_INTERSTITIAL_UNIT   (the same)
//   ads.rewarded_unit      GP_ADS_REWARDED_UNIT       (the same)
//   ads.mrec_unit          GP_ADS_MREC_UNIT           (the same)
//   ads.fill               GP_ADS_FILL                what the ad stand-in's loads do
//   attribution.key        GP_ATTRIBUTION_KEY         32 upper-case letters and digits
// A variable that is set and not empty wins over the file.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "sdk/ads/fill_mode.h"

namespace sdk {

struct AdSettings {
  std::string sdk_key;
  std::string banner_unit, interstitial_unit, rewarded_unit, mrec_unit;
};

struct ServiceSettings {
  std::optional<AdSettings> ads;           // nothing: ads are off
  std::optional<std::string> attribution;  // the key; nothing: attribution is off
  FillMode fill = FillMode::always;
};

// The value of an environment variable, or nothing.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> process_environment(const std::string& name);

// Where the file lives among the game's assets.
std::filesystem::path settings_file(const std::filesystem::path& asset_root);

ServiceSettings load_service_settings(const std::filesystem::path& file,
                                      const Environment& env = process_environment);

}  // namespace sdk
