#pragma once
// The game-state fields every screen reads and writes, and the long-lived
// controller that owns them. They live as long as the process; none is saved.
#include <string>
#include <vector>

#include "game/common/SceneSingleton.h"
#include "sdk/core/event.h"

namespace eng {
class Fields;
}

namespace sdk {
struct PushMessage;
}

namespace game {

class MainController : public SceneSingleton<MainController> {
 public:
  static constexpr const char* kClassName = "MainController";

  static bool ismodegohan;
  static bool ismenmode;
  static bool isomakemode;
  static bool isramen;
  static bool ispasta;
  static bool isboss;
  static bool ishiyashi;
  static bool ispenne;
  static bool isgohanClearStory;
  static bool ispanClearStory;
  static bool isContinue;
  static std::vector<int> getcards;
  static int collection_back_type;
  static int selectStage;
  static int resultScore;
  static int ending_type;

  static bool isModeGohan() { return ismodegohan; }
  static void isModeGohan(bool v) { ismodegohan = v; }
  static bool isModeMen() { return ismenmode; }
  static void isModeMen(bool v) { ismenmode = v; }
  static bool isModeOmake() { return isomakemode; }
  static void isModeOmake(bool v) { isomakemode = v; }
  static bool isModeRamen() { return isramen; }
  static void isModeRamen(bool v) { isramen = v; }
  static bool isModePasta() { return ispasta; }
  static void isModePasta(bool v) { ispasta = v; }
  static bool isModeBoss() { return isboss; }
  static void isModeBoss(bool v) { isboss = v; }
  static bool isModeHiyashi() { return ishiyashi; }
  static void isModeHiyashi(bool v) { ishiyashi = v; }
  static bool isModePenne() { return ispenne; }
  static void isModePenne(bool v) { ispenne = v; }
  static bool isGohanClearStory() { return isgohanClearStory; }
  static void isGohanClearStory(bool v) { isgohanClearStory = v; }
  static bool isPanClearStory() { return ispanClearStory; }
  static void isPanClearStory(bool v) { ispanClearStory = v; }

  // Frees the pictures, fonts and decoded effects no scene uses any more.
  // Also done by itself once each new scene has started, before its first
  // frame is drawn, so a scene's pictures go with it and never add to the
  // next one's.
  void Release();

  // The outside services. Attribution and the push-message check start with
  // the object; play logs go to analytics, fire and forget.
  void InitAttribution();
  // "play_start_", "play_clear_" or "play_gameover_" by L_ID (1 to 3; any
  // other sends nothing) + type + "_" + the stage in two digits at least.
  void SendPlayLog(int L_ID, const std::string& type, int stage);
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const sdk::PushMessage& e);

  // Every mode flag but the side of rice, bread and challenge mode cleared,
  // as the title screen leaves them whenever it opens.
  static void ClearModeFlags();
  // Noodle mode with no side chosen yet.
  static void NoodleModeOnly();

  // The values a new process starts with.
  static void ResetState();
  // Lets the automation console read and write every field by its name.
  static void BindFields(eng::Fields& fields);

  // Its update only frees what a new scene left behind, once per scene.
  bool idle() const override;

 protected:
  void start() override;
  void update() override;
  void on_destroy() override;

 private:
  sdk::Subscription token_subscription_ = 0, message_subscription_ = 0;
  int releasedScene_ = -1;  // the scene id Release() last ran after
};

}  // namespace game
