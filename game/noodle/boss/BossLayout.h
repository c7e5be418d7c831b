#pragma once
// How the last boss's four scenes are laid out: the layers of a stage
// (its manager, its background under its pieces, the noodle frame on top),
// boxes centred on a point of the screen, and pictures that let taps
// through to whatever control lies under them.
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/noodle/common/ExStageFrame.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

// A box of w by h pixels centred on the screen point (x, y).
inline Box Centred(float x, float y, float w, float h) {
  return {x - w / 2, y - h / 2, w, h};
}

// A picture among the pieces, taking no taps.
eng::Object& Picture(eng::Object& parent, const std::string& name, Box box, Sprite picture);

// A stage scene with its manager M on the object named `manager`, the
// picture "<folder>/bg" behind the pieces `pieces` lays out, and the frame.
template <class M>
void BuildBossStage(eng::World& world, const char* manager, const char* folder, bool lives,
                    void (*pieces)(eng::Object&, M&)) {
  auto& m = MakeExStageManager<M>(world, manager);
  eng::Object& game = BuildExGameCanvas(world);
  FullImage(game, "Background", LoadSprite(std::string(folder) + "/bg")).raycast_target = false;
  pieces(game, m);
  BuildExStageFrame(world, m, {.folder = folder, .lives = lives});
}

}  // namespace game
