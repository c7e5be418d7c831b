/*
 * Exposes "Move" by name and passes the glide to the world's path tween service; without that
 * service, nothing moves.
 */
#include "game/stages/rice/stage01/GoalMoving.h"

#include "engine/core/world.h"
#include "engine/tween/path_tween.h"

namespace game {

GoalMoving::GoalMoving() {
  expose("Move", [this] { Move(); });
}

void GoalMoving::Move() {
  if (auto* paths = world().service<eng::PathTween>())
    paths->move(object(), {kPlace}, kMoveTime, {.kind = eng::PathKind::Straight});
}

}  // namespace game
