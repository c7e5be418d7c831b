/*
 * Holds the strings and numbers that screens share, so that a scene load, a saved flag and a play
 * log use one spelling wherever they occur. The struct carries constants and one screen test;
 * SaveKey builds the keys that depend on a stage. A save key's text is what finds earlier progress
 * again, so changing a value, unlike renaming its constant, cuts off what players have stored.
 */
#pragma once
// Constants shared by every screen: scene names, save-key names, play-log ids.
#include <string>

namespace game {

struct Util {
  // Names of this kind go to load_scene as they are, so the text has to match the scene's own name
  // to the letter, however the constant is spelled.
  static constexpr const char* SCENE_SPLASH = "SplashScene";
  static constexpr const char* SCENE_OPENNING = "OpeningScene";
  static constexpr const char* SCENE_TITLE = "TitleScene";
  static constexpr const char* SCENE_MODESELECT = "ModeSelectScene";
  static constexpr const char* SCENE_STAGESELECT = "SelectStageScene";
  static constexpr const char* SCENE_RESULT = "ResultScene";
  static constexpr const char* SCENE_MENU = "MenuScene";
  static constexpr const char* SCENE_TRANSFORM = "TransformScene";
  static constexpr const char* SCENE_ENDING = "EndingScene";
  static constexpr const char* SCENE_TEST = "TestScene";
  static constexpr const char* SCENE_GOHAN_01 = "GohanStage01";
  static constexpr const char* SCENE_GOHAN_02 = "GohanStage02";
  static constexpr const char* SCENE_GOHAN_03 = "GohanStage03";
  static constexpr const char* SCENE_GOHAN_04 = "GohanStage04";
  static constexpr const char* SCENE_GOHAN_05 = "GohanStage05";
  static constexpr const char* SCENE_PAN_01 = "PanStage01";
  static constexpr const char* SCENE_PAN_02 = "PanStage02";
  static constexpr const char* SCENE_PAN_03 = "PanStage03";
  static constexpr const char* SCENE_PAN_04 = "PanStage04";
  static constexpr const char* SCENE_PAN_05 = "PanStage05";
  // The base names lack the two-digit number: "BossExStage" followed by "01" is the same text as
  // SCENE_EX_BOSS_01.
  static constexpr const char* SCENE_EX_GOHAN_BASE = "GohanExStage";
  static constexpr const char* SCENE_EX_PAN_BASE = "PanExStage";
  static constexpr const char* SCENE_EX_LAST_BOSS_BASE = "BossExStage";
  static constexpr const char* SCENE_EX_BOSS_01 = "BossExStage01";
  static constexpr const char* SCENE_EX_BOSS_02 = "BossExStage02";
  static constexpr const char* SCENE_EX_BOSS_03 = "BossExStage03";
  static constexpr const char* SCENE_EX_BOSS_04 = "BossExStage04";
  static constexpr const char* SCENE_EX_MODE_SELECT = "ModeSelectScene_Ex";
  static constexpr const char* SCENE_EX_STAGE_SELECT = "SelectStageScene_Ex";
  static constexpr const char* SCENE_TRANSFORM_EX = "TransformScene_Ex";
  static constexpr const char* SCENE_MENU_EX = "MenuScene_Ex";
  static constexpr const char* SCENE_RESULT_EX = "ResultScene_Ex";

  // For the flags the ending writes, 0 means not won yet and 1 is stored at the first win, which
  // keeps the first-win view from coming twice.
  static constexpr const char* FIRST_WIN_GOHAN = "FIRST_WIN_GOHAN";
  static constexpr const char* FIRST_WIN_PAN = "FIRST_WIN_PAN";
  static constexpr const char* FIRST_WIN_HIYASHI = "FIRST_WIN_HIYASHI";
  static constexpr const char* FIRST_WIN_PENNE = "FIRST_WIN_PENNE";
  static constexpr const char* FIRST_WIN_GOHAN_EX01 = "FIRST_WIN_GOHAN_EX01";
  static constexpr const char* FIRST_WIN_GOHAN_EX02 = "FIRST_WIN_GOHAN_EX02";
  static constexpr const char* FIRST_WIN_GOHAN_EX03 = "FIRST_WIN_GOHAN_EX03";
  static constexpr const char* FIRST_WIN_PAN_EX01 = "FIRST_WIN_PAN_EX01";
  static constexpr const char* FIRST_WIN_PAN_EX02 = "FIRST_WIN_PAN_EX02";
  static constexpr const char* FIRST_WIN_PAN_EX03 = "FIRST_WIN_PAN_EX03";
  // The ending stores 1 here at the last step of the boss's entrance, and in LASTBOSS_WIN when the
  // second closing picture is called up.
  static constexpr const char* LASTBOSS_RELEASE = "LASTBOSS_RELEASE";
  static constexpr const char* LASTBOSS_WIN = "LASTBOSS_WIN";
  // The stored key is "LaunchApp", while the neighbouring keys repeat their constant's name.
  static constexpr const char* FIRST_LAUNCH = "LaunchApp";
  static constexpr const char* FIRST_POP = "FIRST_POP";

  // SendPlayLog picks the log's prefix by these numbers, so they have to stay 1 to 3.
  static constexpr int PLAY_START = 1;
  static constexpr int PLAY_CLEAR = 2;
  static constexpr int PLAY_GAMEOVER = 3;

  // A screen no taller than 16:9 (height / width at most 1.77, as a float).
  static bool isVertically(int width, int height);
};

// Keys built from a fixed word and a stage number after a "0": stage 3 → "03".
namespace SaveKey {
std::string Stage(const char* prefix, int stage);  // Stage("G", 3) == "G03"
// "G0s_Item_k" / "P0s_Item_k"
std::string Item(bool gohan, int stage, int k);
// "OK_G0s_Item" / "OK_P0s_Item"
std::string ChallengeItem(bool gohan, int stage);
}  // namespace SaveKey

}  // namespace game
