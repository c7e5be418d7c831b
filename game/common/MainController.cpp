/*
 * Keeps the state that screens hand to one another in statics, so it outlasts any scene. The
 * object itself frees cached resources once after each scene change, connects attribution and push
 * messaging when it starts, and sends play events to analytics. Each service is looked up when
 * needed, and a world without it skips that work.
 */
#include "game/common/MainController.h"

#include <cstdlib>

#include "engine/automation/fields.h"
#include "engine/core/log.h"
#include "engine/render/resources.h"
#include "engine/render/text_raster.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "sdk/analytics/analytics.h"
#include "sdk/analytics/push_messaging.h"
#include "sdk/attribution/attribution.h"
#include "sdk/config/key_forms.h"
#include "sdk/config/service_settings.h"

namespace game {

// These starting values are the ones ResetState restores. A new static needs a line there, and one
// in BindFields if the console is to reach it.
bool MainController::ismodegohan = false;
bool MainController::ismenmode = false;
bool MainController::isomakemode = false;
bool MainController::isramen = false;
bool MainController::ispasta = false;
bool MainController::isboss = false;
bool MainController::ishiyashi = false;
bool MainController::ispenne = false;
bool MainController::isgohanClearStory = false;
bool MainController::ispanClearStory = false;
bool MainController::isContinue = false;
std::vector<int> MainController::getcards;
int MainController::collection_back_type = 0;
int MainController::selectStage = 0;
int MainController::resultScore = 0;
int MainController::ending_type = 0;

void MainController::Release() {
  if (auto* texts = world().service<eng::TextRaster>()) texts->release();
  if (auto* resources = world().service<eng::Resources>()) resources->release();
  if (SoundManager* sound = FindSound()) sound->ReleaseEffects();
}

void MainController::update() {
  // The objects of a new scene woke and started before any update of its first
  // frame, so they hold every picture they show: what the cache alone holds
  // now belonged to the scenes that went.
  if (world().scene_id() == releasedScene_) return;
  // Remembered so that the release runs once per scene: later frames with the same id return
  // above, and the next change of id lets it run again.
  releasedScene_ = world().scene_id();
  Release();
}

// False from a scene change until the first update in the new scene has done its release.
bool MainController::idle() const {
  return world().scene_id() == releasedScene_;
}

void MainController::start() {
  // Goes first because the push part returns early when its service is absent, and attribution
  // does not depend on it.
  InitAttribution();
  sdk::PushMessaging* push = world().service<sdk::PushMessaging>();
  if (!push) return;
  // Subscribing waits for this answer. Any status but available, or no default app, leaves the
  // object without token and message subscriptions.
  push->check_and_fix_dependencies(lifetime(), [this, push](sdk::DependencyStatus status) {
    if (status != sdk::DependencyStatus::available) {
      eng::log::error("Could not resolve all push messaging dependencies: " +
                      sdk::dependency_status_name(status));
      return;
    }
    const sdk::PushApp* app = push->default_app();
    if (!app) return;
    eng::log::debug("push messaging: subscribing on the app " + app->name);
    // The returned id is kept so that on_destroy can take this same subscription back.
    token_subscription_ = push->token_received.subscribe(
        lifetime(), [this](const std::string& token) { OnTokenReceived(token); });
    message_subscription_ = push->message_received.subscribe(
        lifetime(), [this](const sdk::PushMessage& e) { OnMessageReceived(e); });
  });
}

void MainController::on_destroy() {
  // The handlers capture this object, so they are removed before it goes.
  if (sdk::PushMessaging* push = world().service<sdk::PushMessaging>()) {
    push->token_received.unsubscribe(token_subscription_);
    push->message_received.unsubscribe(message_subscription_);
  }
}

void MainController::InitAttribution() {
  const auto* settings = world().service<sdk::ServiceSettings>();
  sdk::Attribution* attribution = world().service<sdk::Attribution>();
  // Connecting needs both the service and an attribution block in the settings; if either is
  // missing, nothing happens.
  if (attribution && settings && settings->attribution)
    attribution->connect(*settings->attribution);
}

void MainController::OnTokenReceived(const std::string& token) {
  // The token addresses this device: never written out whole.
  eng::log::debug("Received Registration Token: " + sdk::masked(token));
}

void MainController::OnMessageReceived(const sdk::PushMessage& e) {
  eng::log::debug("Received a new message");
  eng::log::debug("title: " + e.title);
  eng::log::debug("body: " + e.body);
  eng::log::debug("from: " + e.from);
  eng::log::debug("link: " + e.link);
  // The data pairs vary from message to message, so each gets its own line after the fixed parts.
  for (const auto& [key, value] : e.data) eng::log::debug("data: " + key + ": " + value);
}

void MainController::SendPlayLog(int L_ID, const std::string& type, int stage) {
  const char* prefix = L_ID == Util::PLAY_START      ? "play_start_"
                       : L_ID == Util::PLAY_CLEAR    ? "play_clear_"
                       : L_ID == Util::PLAY_GAMEOVER ? "play_gameover_"
                                                     : nullptr;
  // An unknown L_ID sends no event at all.
  if (!prefix) return;
  // The "00" format: at least two digits, the sign before them.
  std::string digits = std::to_string(std::abs(static_cast<long long>(stage)));
  // Stage 3 becomes "03" and 12 stays "12". Widening to long long before abs keeps even the lowest
  // int in range.
  if (digits.size() < 2) digits.insert(0, "0");
  // For PLAY_CLEAR with type "abc", stage 3 gives "play_clear_abc_03" and stage -3 gives
  // "play_clear_abc_-03".
  const std::string name = prefix + type + "_" + (stage < 0 ? "-" : "") + digits;
  if (sdk::Analytics* analytics = world().service<sdk::Analytics>())
    analytics->log_event(name, name, 1);
}

void MainController::ClearModeFlags() {
  // Clears the noodle flags only. ismodegohan, the story flags and isContinue keep their values,
  // so this does not replace ResetState.
  ismenmode = isomakemode = ispenne = ishiyashi = ispasta = isboss = isramen = false;
}

void MainController::NoodleModeOnly() {
  // Has to come before the assignments below, since it also clears ismenmode.
  ClearModeFlags();
  ismodegohan = false;
  ismenmode = true;
}

void MainController::ResetState() {
  // Covers the statics alone: the save store is not touched, nor is the record of the last
  // released scene.
  ismodegohan = ismenmode = isomakemode = isramen = ispasta = isboss = false;
  ishiyashi = ispenne = isgohanClearStory = ispanClearStory = isContinue = false;
  getcards.clear();
  collection_back_type = selectStage = resultScore = ending_type = 0;
}

void MainController::BindFields(eng::Fields& f) {
  // Each field is bound under the member's own spelling, so renaming a member without its text
  // leaves the console with the old name.
  f.bind("ismodegohan", ismodegohan);
  f.bind("ismenmode", ismenmode);
  f.bind("isomakemode", isomakemode);
  f.bind("isramen", isramen);
  f.bind("ispasta", ispasta);
  f.bind("isboss", isboss);
  f.bind("ishiyashi", ishiyashi);
  f.bind("ispenne", ispenne);
  f.bind("isgohanClearStory", isgohanClearStory);
  f.bind("ispanClearStory", ispanClearStory);
  f.bind("isContinue", isContinue);
  f.bind("getcards", getcards);
  f.bind("collection_back_type", collection_back_type);
  f.bind("selectStage", selectStage);
  f.bind("resultScore", resultScore);
  f.bind("ending_type", ending_type);
}

}  // namespace game
