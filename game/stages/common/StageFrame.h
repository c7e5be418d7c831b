#pragma once
// The layers every main-mode stage is built from, laid out once so that all
// ten stages look and read alike: the world camera, the rule card, the
// in-play interface (score, clock, lives, back button, start banner) and the
// layer for the stage's own on-screen controls.
#include <string_view>

#include "engine/core/math.h"
#include "game/shell/title/ScreenParts.h"
#include "game/stages/common/GameManager.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace game {

struct StageFrameLayout {
  // The banner object's name, as the stage's own rules call it.
  const char* banner = "StartAnime";
  // How many life icons (Life01 up), 0 for a stage without lives.
  int lives = 0;
  Sprite life;
};

// Where the plates of the score and the clock sit, the rule card, the
// start banner and the back button.
inline constexpr Box kScoreBox{176, 30, 330, 128};
inline constexpr Box kTimerBox{522, 30, 270, 128};
inline constexpr Box kRuleCardBox{60, 230, 960, 1460};
inline constexpr Box kBannerBox{40, 760, 1000, 360};
inline constexpr Box kBackBox{20, 24, 140, 140};

// One of the pictures every stage's frame shares ("btn_back", "life", ...).
Sprite FramePicture(const char* name);
// A full-screen interface layer on a canvas of its own, drawn by `order`.
eng::Object& StageLayer(eng::World& world, const char* name, int order);
// A number on one of the frame's plates ("hud_score", "hud_timer"); the
// plate's icon sits on its left, so the digits start `digits_from` in.
eng::UiText& StageCounter(eng::Object& parent, const char* plate, const char* name, Box box,
                          float digits_from);
// Life icon `index` (from 0) of `lives`, at the top right.
Box LifeIconBox(int index, int lives);
// The dimmed screen with the empty rule card and its "tap to start" line; a
// tap anywhere on it calls the controller's operation `op`.
eng::Object& BuildRuleLayer(eng::World& world, const char* name, int order,
                            eng::Behaviour& controller, const char* op);

// The camera over the world's pieces: 10 units tall, y up, the screen's
// centre at the origin; `background` shows where no picture is drawn.
eng::Object& MakeStageCamera(eng::World& world, eng::Color background);
// A picture in the world behind every piece, centred on the origin.
eng::Object& MakeStageBackground(eng::World& world, Sprite picture);

// A stage's rule-card pictures from its folder: "stage_name_j" (Japanese),
// "stage_name" (every other language) and "rule_text" with its "e_", "k_",
// "s_", "t_" variants. Only the ones the current language shows are decoded.
GameManager::RuleCard LoadRuleCard(std::string_view folder);

// CanvasRule and CanvasUI, with every frame reference of `m` filled in and
// their taps bound to its operations.
void BuildStageFrame(eng::World& world, GameManager& m, const StageFrameLayout& layout);
// CanvasGame: a full-screen layer under CanvasUI for the stage's controls.
eng::Object& BuildGameCanvas(eng::World& world, GameManager& m);

}  // namespace game
