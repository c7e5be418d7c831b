#pragma once
// The layers every noodle-mode stage is built from, so all ten look and read
// alike and like the main stages: the rule card (`Rule` with `RuleImg`), the
// in-play interface (`score_txt`, `TimerText`, `lifes[0..2]`, the banner
// `StartAnime`), the back button on top of everything so it works from the
// first frame, and a layer under them for the stage's own pieces.
//
//   ExGameManager_G01& m = MakeExStageManager<ExGameManager_G01>(world, "ExGameManager_G01");
//   eng::Object& game = BuildExGameCanvas(world);        // the stage's pieces go here
//   BuildExStageFrame(world, m, {.folder = "ExG01", .lives = true});
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/LongLivedObjects.h"
#include "game/noodle/common/ActionManager.h"
#include "game/noodle/common/ExGameManager.h"

namespace game {

struct ExStageFrameLayout {
  // The stage's picture folder; its rules picture is "<folder>/rule" with
  // the "e_", "k_", "s_", "t_" variants.
  const char* folder = "";
  // Whether the three life icons show.
  bool lives = false;
};

// The scene's controller object: named, tagged "Manager", with the stage's
// ActionManager beside the manager of type T.
template <class T>
T& MakeExStageManager(eng::World& world, const char* name) {
  EnsureLongLivedObjects(world);
  eng::Object& o = world.create(name);
  o.set_tag("Manager");
  o.add<ActionManager>();
  T& m = o.add<T>();
  world.set_controller(m);
  return m;
}

void BuildExStageFrame(eng::World& world, ExGameManager& m, const ExStageFrameLayout& layout);
// A full-screen interface layer under the frame's, for the stage's pieces.
eng::Object& BuildExGameCanvas(eng::World& world, const char* name = "CanvasGame");

}  // namespace game
