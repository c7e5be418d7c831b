#pragma once
// The game-state fields every screen reads and writes, and the long-lived
// controller that owns them. They live as long as the process; none is saved.
#include <vector>

#include "game/common/SceneSingleton.h"

namespace eng {
class Fields;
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

  // Frees the pictures and fonts no scene uses any more.
  void Release();

  // The values a new process starts with.
  static void ResetState();
  // Lets the automation console read and write every field by its name.
  static void BindFields(eng::Fields& fields);
};

}  // namespace game
