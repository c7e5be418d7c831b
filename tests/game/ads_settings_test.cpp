// The services' settings: the shipped file, the environment over it, and
// what a malformed value does (its service off, an error that never shows it).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "sdk/config/key_forms.h"
#include "sdk/config/service_settings.h"

namespace sdk {
namespace {

// 64 different characters and then 22 more make 86, with '-' and '_' among them. The tests for
// malformed keys start from this valid one.
const std::string kSdkKey =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_abcdefghijklmnopqrstuv";
constexpr const char* kAttribution = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time from sharing a file.
    file_ = std::filesystem::temp_directory_path() /
            ("gohanpan-settings-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".cfg");
  }
  void TearDown() override { std::filesystem::remove(file_); }

  void Write(const std::map<std::string, std::string>& values, const std::string& extra = "") {
    std::ofstream out(file_);
    out << "# the account\n\n";
    for (const auto& [k, v] : values) out << k << " = " << v << "  # trailing\n";
    out << extra;
  }
  static std::map<std::string, std::string> Good() {
    return {{"ads.sdk_key", kSdkKey},
            {"ads.banner_unit", "0123456789abcdef"},
            {"ads.interstitial_unit", "1111111111111111"},
            {"ads.rewarded_unit", "2222222222222222"},
            {"ads.mrec_unit", "3333333333333333"},
            {"attribution.key", kAttribution}};
  }
  ServiceSettings Load(std::map<std::string, std::string> env = {}) {
    // The lookup reads this map instead of the process environment, so variables set on the
    // machine cannot change a result. A name that is absent gives nullopt, which differs from one
    // set to an empty string.
    return load_service_settings(file_,
                                 [env](const std::string& name) -> std::optional<std::string> {
                                   auto it = env.find(name);
                                   if (it == env.end()) return std::nullopt;
                                   return it->second;
                                 });
  }

  std::filesystem::path file_;
};

TEST_F(Settings, AGoodFileSetsEveryService) {
  Write(Good());
  eng::log::Capture log;
  const ServiceSettings s = Load();
  ASSERT_TRUE(s.ads);
  EXPECT_EQ(s.ads->sdk_key, kSdkKey);
  EXPECT_EQ(s.ads->banner_unit, "0123456789abcdef");
  EXPECT_EQ(s.ads->interstitial_unit, "1111111111111111");
  EXPECT_EQ(s.ads->rewarded_unit, "2222222222222222");
  EXPECT_EQ(s.ads->mrec_unit, "3333333333333333");
  EXPECT_EQ(s.attribution, kAttribution);
  // `Good` names no fill mode, so this is the default.
  EXPECT_EQ(s.fill, FillMode::always);
  EXPECT_EQ(log.text(), "");
}

TEST_F(Settings, TheShippedFileIsGood) {
  eng::log::Capture log;
  // The lookup finds nothing, so the shipped file is judged on its own values.
  const ServiceSettings s = load_service_settings(settings_file(GP_ASSET_DIR),
                                                  [](const std::string&) { return std::nullopt; });
  EXPECT_TRUE(s.ads);
  EXPECT_TRUE(s.attribution);
  EXPECT_EQ(log.text(), "");
}

TEST_F(Settings, AMalformedValueTurnsItsServiceOffAndIsNeverLogged) {
  // Several values miss by a single character: 15 or 17 digits instead of 16, or a 'g' at the end.
  // One bad ad value turns off ads as a whole but leaves attribution on, and the reverse.
  const struct {
    const char* name;
    const char* value;
    bool ads_on, attribution_on;
  } cases[] = {
      {"ads.banner_unit", "0123456789ABCDEF", false, true},  // upper-case hex
      {"ads.interstitial_unit", "111111111111111", false, true},
      {"ads.rewarded_unit", "22222222222222222", false, true},
      {"ads.mrec_unit", "333333333333333g", false, true},
      {"ads.sdk_key", "short-key", false, true},
      {"attribution.key", "abcdefghijklmnopqrstuvwxyz012345", true, false},
      {"attribution.key", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234=", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " = " + c.value);
    auto values = Good();
    values[c.name] = c.value;
    // Opening the file for writing empties it, so nothing of the previous case remains.
    Write(values);
    eng::log::Capture log;
    const ServiceSettings s = Load();
    EXPECT_EQ(s.ads.has_value(), c.ads_on);
    EXPECT_EQ(s.attribution.has_value(), c.attribution_on);
    EXPECT_TRUE(log.contains(std::string(c.name) + " is malformed"));
    // The message names the setting but must not repeat its value, which could be a mistyped key.
    EXPECT_FALSE(log.contains(c.value));
  }
}

TEST_F(Settings, AMissingValueOrFileTurnsServicesOff) {
  auto values = Good();
  values.erase("ads.mrec_unit");
  Write(values);
  eng::log::Capture log;
  EXPECT_FALSE(Load().ads);
  EXPECT_TRUE(log.contains("ads.mrec_unit is not set"));

  std::filesystem::remove(file_);
  // An unreadable file gives empty settings and a log line rather than an exception.
  const ServiceSettings none = Load();
  EXPECT_FALSE(none.ads);
  EXPECT_FALSE(none.attribution);
  EXPECT_TRUE(log.contains("cannot read the service settings"));
}

TEST_F(Settings, TheEnvironmentWinsOverTheFile) {
  auto values = Good();
  // Malformed on purpose: ads are on below only because the environment's value replaces this one
  // before the check.
  values["ads.rewarded_unit"] = "bad";
  Write(values);
  const ServiceSettings s = Load({{"GP_ADS_REWARDED_UNIT", " aaaaaaaaaaaaaaaa "},
                                  {"GP_ATTRIBUTION_KEY", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"},
                                  {"GP_ADS_BANNER_UNIT", ""},  // set but empty: the file's
                                  {"GP_ADS_FILL", "display_error"}});
  ASSERT_TRUE(s.ads);
  // The spaces around the environment's value are trimmed away.
  EXPECT_EQ(s.ads->rewarded_unit, "aaaaaaaaaaaaaaaa");
  EXPECT_EQ(s.ads->banner_unit, "0123456789abcdef");
  EXPECT_EQ(s.attribution, "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ");
  EXPECT_EQ(s.fill, FillMode::display_error);

  // A bad value from the environment is as bad as one from the file.
  EXPECT_FALSE(Load({{"GP_ADS_SDK_KEY", kSdkKey + "!"}}).ads);
}

TEST_F(Settings, StrangeLinesAreSkippedWithoutEchoingThem) {
  Write(Good(), "ads.secret_thing = Hunter2Hunter2\nno equals sign here\n");
  eng::log::Capture log;
  const ServiceSettings s = Load();
  EXPECT_TRUE(s.ads);
  EXPECT_TRUE(log.contains(":9: not a known"));
  EXPECT_TRUE(log.contains(":10: not a known"));
  // An unknown name may still have a secret beside it, so the log gives the position and not the
  // text.
  EXPECT_FALSE(log.contains("Hunter2"));
}

TEST_F(Settings, AnUnknownFillModeFallsBackToAlwaysFilling) {
  auto values = Good();
  values["ads.fill"] = "sometimes";
  Write(values);
  eng::log::Capture log;
  const ServiceSettings s = Load();
  // Unlike a malformed id, a bad fill mode does not switch the ads off; it is logged and the
  // default is used.
  EXPECT_EQ(s.fill, FillMode::always);
  EXPECT_TRUE(s.ads) << "the account itself is fine";
  EXPECT_TRUE(log.contains("ads.fill"));
}

TEST(KeyForms, MaskingKeepsFourCharactersAndTheLength) {
  // The first four characters stay, followed by an ellipsis and the full length. Eight characters
  // are too few, so none are shown.
  EXPECT_EQ(masked(kAttribution), "ABCD\u2026 (32 characters)");
  EXPECT_EQ(masked("ABCDEFGH"), "\u2026 (8 characters)") << "too short to show any of it";
  EXPECT_EQ(masked(""), "\u2026 (0 characters)");
  EXPECT_TRUE(is_sdk_key(kSdkKey));
  // Dropping one character leaves 85, which is too short. The next line brings it back to 86 with
  // a '+', which keys may not contain.
  EXPECT_FALSE(is_sdk_key(kSdkKey.substr(1)));
  EXPECT_FALSE(is_sdk_key(kSdkKey.substr(1) + "+"));
  EXPECT_TRUE(is_ad_unit_id("0123456789abcdef"));
  EXPECT_TRUE(is_attribution_key(kAttribution));
}

}  // namespace
}  // namespace sdk
