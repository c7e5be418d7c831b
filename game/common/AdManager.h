#pragma once
// The game's one gateway to the ad mediation SDK. It starts the SDK, keeps a
// banner at the bottom, a medium rectangle for the result screens, and one
// interstitial and one rewarded video loaded, and tells the screen that asked
// for a video whether its reward was earned. It lives for the whole run and
// is found as the shared instance or by the tag "Max".
#include <string>

#include "game/common/SceneSingleton.h"

namespace sdk {
class AdMediation;
}

namespace game {

class AdManager : public SceneSingleton<AdManager> {
 public:
  static constexpr const char* kClassName = "AdManager";
  static constexpr const char* kTag = "Max";
  // Failed loads are asked again this much later, for ever.
  static constexpr double kRetrySeconds = 3;

  // Why a rewarded video was asked for, and so which screen hears the outcome.
  enum class REWARD_TYPE { HINT = 0, CONTINUE = 1, CONTINUE2 = 2, BUTTLE_LOSE = 3 };

  // The account, taken from the service settings when the object starts.
  std::string footer_bannerAdUnitId_android;
  std::string interAdUnitId_android;
  std::string rewardAdUnitId_android;
  std::string rectangleAdUnitId_android;
  std::string sdk_key;

  REWARD_TYPE rtype = REWARD_TYPE::HINT;
  bool isRewardSuccess = false;
  // The tag of the screen that goes on when the interstitial closes.
  std::string callback_manager;

  AdManager();

  bool CheckReward() const;
  void ShowReward(REWARD_TYPE type);
  bool CheckInterstitial() const;
  void ShowInterstitial(const std::string& cb);
  void ShowBanner();
  void HideBanner();
  void ShowRectangle();
  void HideRectangle();
  void LoadRewardedAd();
  void LoadInterstitial();

 protected:
  void start() override;

 private:
  // The tag of the screen that hears the outcome of a video of this type.
  static const char* RewardTag(REWARD_TYPE type);
  void StartSdk();
  void OnSdkInitialized();
  void CreateBanner();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void FinishReward(bool Result);
  void FinishInterstitial();
  void SendSound(const char* operation) const;

  // Nothing when ads are off: every request then ends at once without an ad.
  sdk::AdMediation* sdk_ = nullptr;
};

}  // namespace game
