/*
 * Runs the game's banner, rectangle, interstitial and rewarded ads through the mediation SDK.
 * Screens call it by operation name; for a full-screen ad it has the music paused, and on the
 * closing or failing event it resumes the music and messages the screen found by tag. Loading
 * begins once the SDK reports itself initialised. With ads off sdk_ stays null: a reward request
 * is then answered as failed and an interstitial as finished, so the asking screen is not left
 * waiting.
 */
#include "game/common/AdManager.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "sdk/ads/ad_mediation.h"
#include "sdk/config/service_settings.h"

namespace game {

AdManager::AdManager() {
  // A number RewardTag has no case for still goes through, and FinishReward then finds nobody to
  // tell.
  expose_int("ShowReward", [this](int type) { ShowReward(static_cast<REWARD_TYPE>(type)); });
  expose_arg("ShowInterstitial", [this](const eng::Arg& cb) {
    // Anything but a string becomes an empty tag, for which FinishInterstitial sends no answer.
    const std::string* tag = std::get_if<std::string>(&cb);
    ShowInterstitial(tag ? *tag : std::string());
  });
  expose("ShowBanner", [this] { ShowBanner(); });
  expose("HideBanner", [this] { HideBanner(); });
  expose("ShowRectangle", [this] { ShowRectangle(); });
  expose("HideRectangle", [this] { HideRectangle(); });
  // By name, for the retries.
  expose("LoadRewardedAd", [this] { LoadRewardedAd(); });
  expose("LoadInterstitial", [this] { LoadInterstitial(); });
}

const char* AdManager::RewardTag(REWARD_TYPE type) {
  switch (type) {
    case REWARD_TYPE::HINT:
      return "MenuManager";
    case REWARD_TYPE::CONTINUE:
      return "ResultManager";
    case REWARD_TYPE::CONTINUE2:
      return "ResultManager_Ex";
    case REWARD_TYPE::BUTTLE_LOSE:
      return "EndingManager";
  }
  return nullptr;
}

// ---- start-up ---------------------------------------------------------------

void AdManager::start() {
  const auto* settings = world().service<sdk::ServiceSettings>();
  sdk::AdMediation* mediation = world().service<sdk::AdMediation>();
  // Returning here leaves sdk_ null, which marks ads as off; the operations for screens test it
  // before use.
  if (!mediation || !settings || !settings->ads) {
    eng::log::debug("AdManager: ads are off");
    return;
  }
  sdk_ = mediation;
  footer_bannerAdUnitId_android = settings->ads->banner_unit;
  interAdUnitId_android = settings->ads->interstitial_unit;
  rewardAdUnitId_android = settings->ads->rewarded_unit;
  rectangleAdUnitId_android = settings->ads->mrec_unit;
  sdk_key = settings->ads->sdk_key;

  // Subscribed before StartSdk, so an initialisation that finishes at once is not missed.
  sdk_->initialized.subscribe(lifetime(), [this] { OnSdkInitialized(); });
  StartSdk();
  sdk_->set_verbose_logging(true);
}

// Callers must have checked sdk_ first.
void AdManager::StartSdk() {
  sdk_->set_sdk_key(sdk_key);
  sdk_->initialize();
}

void AdManager::OnSdkInitialized() {
  CreateBanner();
  sdk_->show_banner(footer_bannerAdUnitId_android);
  InitializeInterstitialAds();
  InitializeRewardedAds();
  sdk_->create_mrec(rectangleAdUnitId_android);
}

void AdManager::CreateBanner() {
  sdk_->create_banner(footer_bannerAdUnitId_android);
  sdk_->set_banner_background_color(footer_bannerAdUnitId_android,
                                    {150 / 255.0f, 211 / 255.0f, 250 / 255.0f, 0});
}

// The handlers go in before the first load, so a failure of that load already brings a retry after
// kRetrySeconds. Both display_failed and hidden end in FinishInterstitial, so the waiting screen
// hears back whether or not the ad appeared.
void AdManager::InitializeInterstitialAds() {
  auto& e = sdk_->interstitial_events;
  e.load_failed.subscribe(lifetime(), [this](const std::string&, const sdk::AdError&) {
    invoke("LoadInterstitial", kRetrySeconds);
  });
  e.display_failed.subscribe(lifetime(), [this](const sdk::AdInfo&, const sdk::AdError&) {
    LoadInterstitial();
    // The screen waits for this ad to end, music paused: without this the
    // player would be stuck on it in silence.
    SendSound("ResumeBGM");
    FinishInterstitial();
  });
  e.displayed.subscribe(lifetime(), [this](const sdk::AdInfo&) { LoadInterstitial(); });
  e.hidden.subscribe(lifetime(), [this](const sdk::AdInfo&) {
    LoadInterstitial();
    SendSound("ResumeBGM");
    FinishInterstitial();
  });
  LoadInterstitial();
}

// received_reward only sets a flag; the answer goes out at hidden, which needs the flag set by
// then. A video closed without a reward therefore reports 0, as does one that fails to display.
void AdManager::InitializeRewardedAds() {
  auto& e = sdk_->rewarded_events;
  e.load_failed.subscribe(lifetime(), [this](const std::string&, const sdk::AdError&) {
    invoke("LoadRewardedAd", kRetrySeconds);
  });
  e.display_failed.subscribe(lifetime(), [this](const sdk::AdInfo&, const sdk::AdError&) {
    FinishReward(false);
    LoadRewardedAd();
  });
  e.hidden.subscribe(lifetime(), [this](const sdk::AdInfo&) {
    FinishReward(true);
    LoadRewardedAd();
  });
  e.received_reward.subscribe(
      lifetime(), [this](const sdk::AdInfo&, const sdk::Reward&) { isRewardSuccess = true; });
  LoadRewardedAd();
}

// ---- operations for screens -------------------------------------------------

bool AdManager::CheckReward() const {
  return sdk_ && sdk_->is_rewarded_ready(rewardAdUnitId_android);
}

// rtype is set before the check because FinishReward picks the screen by it even when no video is
// ready. Clearing isRewardSuccess keeps an earlier video's reward from counting for this one.
void AdManager::ShowReward(REWARD_TYPE type) {
  rtype = type;
  isRewardSuccess = false;
  if (!CheckReward()) {
    FinishReward(false);
    return;
  }
  sdk_->show_rewarded(rewardAdUnitId_android);
  SendSound("PauseBGM");
}

bool AdManager::CheckInterstitial() const {
  return sdk_ && sdk_->is_interstitial_ready(interAdUnitId_android);
}

// The tag is stored first because the early exit needs it too. With no ad ready, one is requested
// for next time and the screen is told at once to go on.
void AdManager::ShowInterstitial(const std::string& cb) {
  callback_manager = cb;
  if (!CheckInterstitial()) {
    LoadInterstitial();
    FinishInterstitial();
    return;
  }
  sdk_->show_interstitial(interAdUnitId_android);
  SendSound("StopSE");
  SendSound("PauseBGM");
}

void AdManager::ShowBanner() {
  if (!sdk_) return;
  if (!sdk_->is_initialized()) {
    StartSdk();
    CreateBanner();
  }
  sdk_->show_banner(footer_bannerAdUnitId_android);
}

void AdManager::HideBanner() {
  if (sdk_) sdk_->hide_banner(footer_bannerAdUnitId_android);
}

void AdManager::ShowRectangle() {
  if (!sdk_) return;
  if (!sdk_->is_initialized()) {
    StartSdk();
    sdk_->create_mrec(rectangleAdUnitId_android);
  }
  sdk_->show_mrec(rectangleAdUnitId_android);
}

void AdManager::HideRectangle() {
  if (sdk_) sdk_->hide_mrec(rectangleAdUnitId_android);
}

void AdManager::LoadRewardedAd() {
  if (sdk_) sdk_->load_rewarded(rewardAdUnitId_android);
}

void AdManager::LoadInterstitial() {
  if (sdk_) sdk_->load_interstitial(interAdUnitId_android);
}

// ---- outcomes ---------------------------------------------------------------

void AdManager::FinishReward(bool Result) {
  // Sent before the screen lookup, so the music is resumed even when the outcome is dropped.
  SendSound("ResumeBGM");
  const bool success = Result && isRewardSuccess;
  const char* tag = RewardTag(rtype);
  eng::Object* screen = tag ? world().find_with_tag(tag) : nullptr;
  if (!screen) {
    eng::log::debug("AdManager: no screen to hear the video's outcome; dropped");
    return;
  }
  screen->send_message("RewardFinish", success ? 1 : 0);
}

void AdManager::FinishInterstitial() {
  // An empty tag would match every untagged object.
  if (callback_manager.empty()) return;
  if (eng::Object* screen = world().find_with_tag(callback_manager))
    screen->send_message("FinishInterstitial");
}

// Does nothing when no object is tagged Sound, so a scene without one can still show ads.
void AdManager::SendSound(const char* operation) const {
  if (eng::Object* sound = world().find_with_tag("Sound")) sound->send_message(operation);
}

}  // namespace game
