#pragma once
// What the mediation SDK reports about its ads.
#include <string>

#include "sdk/core/event.h"

namespace sdk {

struct AdInfo {
  std::string unit_id;
  std::string format;  // "interstitial", "rewarded"
};

struct AdError {
  int code = 0;
  std::string message;
};

// Error codes, as networks tend to number them.
inline constexpr int kErrorNoFill = 204;
inline constexpr int kErrorNetwork = -1009;
inline constexpr int kErrorNotInitialized = -5;
inline constexpr int kErrorNotReady = -24;
inline constexpr int kErrorAlreadyShowing = -23;
inline constexpr int kErrorDisplayFailed = -4205;

struct Reward {
  std::string label = "coins";
  int amount = 1;
};

// The events of a full-screen format.
struct FullScreenEvents {
  Event<AdInfo> loaded;
  Event<std::string, AdError> load_failed;  // the unit id and why
  Event<AdInfo> displayed;
  Event<AdInfo, AdError> display_failed;
  Event<AdInfo> clicked;
  Event<AdInfo> hidden;  // the player closed it
};

struct RewardedEvents : FullScreenEvents {
  Event<AdInfo, Reward> received_reward;
};

}  // namespace sdk
