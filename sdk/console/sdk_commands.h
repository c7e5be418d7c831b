#pragma once
// The console's commands for the outside services:
//   ads rewarded|interstitial ready|none   the stand-in has one loaded, or not
//   ads finish earned|early|fail           end the ad being shown
//   ads show rewarded|interstitial         a test ad that tells the game nothing
//   ads                                    ads=<what the stand-in holds now>
//   events                                 events=<analytics names since the last call>
// They look the services up when they run, so a service that is off makes
// its commands fail with an error rather than the whole console.

namespace eng {
class Console;
class World;
}  // namespace eng

namespace sdk {

void add_sdk_commands(eng::Console& console, eng::World& world);

}  // namespace sdk
