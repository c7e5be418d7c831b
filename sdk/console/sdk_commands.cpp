#include "sdk/console/sdk_commands.h"

#include "engine/automation/console.h"
#include "engine/core/world.h"
#include "sdk/ads/ad_mediation.h"
#include "sdk/analytics/analytics.h"

namespace sdk {
namespace {

// Relies on console_fail not returning: the dereference below it needs that, and so do format_arg
// and finish_arg, which have no return after their last test.
AdMediation& ads_of(eng::World& world) {
  AdMediation* ads = world.service<AdMediation>();
  if (!ads) eng::console_fail("the ad service is off (see the log for its settings)");
  return *ads;
}

FullScreenFormat format_arg(const std::string& word) {
  if (word == "rewarded") return FullScreenFormat::rewarded;
  if (word == "interstitial") return FullScreenFormat::interstitial;
  eng::console_fail("'" + word + "' is neither rewarded nor interstitial");
}

Finish finish_arg(const std::string& word) {
  if (word == "earned") return Finish::earned;
  if (word == "early") return Finish::early;
  if (word == "fail") return Finish::fail;
  eng::console_fail("'" + word + "' is none of earned, early, fail");
}

const char* format_name(FullScreenFormat f) {
  return f == FullScreenFormat::rewarded ? "rewarded" : "interstitial";
}

// ads=sdk:ready fill:always rewarded:ready interstitial:none showing:none
std::string state_line(const AdMediation& ads) {
  const auto held = [&](FullScreenFormat f) { return ads.any_ready(f) ? "ready" : "none"; };
  const auto showing = ads.showing();
  return std::string("ads=sdk:") + (ads.is_initialized() ? "ready" : "starting") +
         " fill:" + std::string(fill_mode_name(ads.fill())) +
         " rewarded:" + held(FullScreenFormat::rewarded) +
         " interstitial:" + held(FullScreenFormat::interstitial) +
         " showing:" + (showing ? format_name(*showing) : "none");
}

void ads_command(eng::Console& console, eng::World& world, const eng::Console::Args& a) {
  AdMediation& ads = ads_of(world);
  if (a.empty()) return console.reply(state_line(ads));
  // The registration allows zero to two words, so a single word has to be refused here before a[1]
  // is read.
  if (a.size() != 2) eng::console_fail("'ads' takes no words or two");
  if (a[0] == "finish") {
    if (!ads.finish(finish_arg(a[1]))) eng::console_fail("no ad is being shown");
  } else if (a[0] == "show") {
    if (!ads.show_test_ad(format_arg(a[1]))) eng::console_fail("an ad is already being shown");
  } else {
    // Any other first word must be a format: "ads rewarded ready" becomes set_ready(rewarded,
    // true), while "ads banner ready" fails in format_arg.
    const FullScreenFormat f = format_arg(a[0]);
    if (a[1] != "ready" && a[1] != "none")
      eng::console_fail("'" + a[1] + "' is neither ready nor none");
    if (!ads.set_ready(f, a[1] == "ready"))
      eng::console_fail(std::string("the game has not asked for a ") + format_name(f) + " ad yet");
  }
}

}  // namespace

// The handlers keep references to both arguments, so the console and the world must outlive the
// commands.
void add_sdk_commands(eng::Console& console, eng::World& world) {
  console.add("ads", 0, 2,
              [&console, &world](const eng::Console::Args& a) { ads_command(console, world, a); });
  console.add("events", 0, 0, [&console, &world](const eng::Console::Args&) {
    std::string line = "events=";
    // Without the service the reply is a bare "events=", the same as when no names are waiting.
    if (Analytics* analytics = world.service<Analytics>()) {
      const auto names = analytics->take_sent();
      for (size_t i = 0; i < names.size(); ++i) line += (i ? "," : "") + names[i];
    }
    console.reply(line);
  });
}

}  // namespace sdk
