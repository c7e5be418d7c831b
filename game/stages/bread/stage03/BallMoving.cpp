#include "game/stages/bread/stage03/BallMoving.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/tween/path_tween.h"

namespace game {
namespace {

struct Swing {
  std::vector<eng::Vec2> points;
  eng::PathKind kind;
  double seconds;
};

// The challenge paths by draw, 2 to 4: a sweep across, an S, and a zigzag
// from side to side a unit at a time, all ending above the screen.
Swing SwingOf(int draw) {
  constexpr float l = -1.58f, r = 1.58f;
  switch (draw) {
    case 2:
      return {{{l, 0}, {r, 6}}, eng::PathKind::CatmullRom, 3};
    case 3:
      return {{{r, 0}, {l, 3}, {r, 6}}, eng::PathKind::CatmullRom, 3.5};
    default:
      return {{{r, 0}, {l, 1}, {r, 2}, {l, 3}, {r, 4}, {l, 5}, {r, 6}}, eng::PathKind::Straight, 4};
  }
}

}  // namespace

BallMoving::BallMoving() {
  expose_int("setFallType", [this](int type) { falltype = type; });
  expose("Delete", [this] { Delete(); });
}

void BallMoving::start() {
  currentPosition = kStartY;
  const int lane = world().random().range(0, kLanes - 1);
  object().set_local_position({kLaneX[lane], kStartY});
  isTween = false;
  if (falltype != kChallengeThrow) return;
  const int draw = world().random().range(0, 4);
  if (draw > kLastStraightDraw) SwingAlong(draw);
}

void BallMoving::SwingAlong(int draw) {
  auto* paths = world().service<eng::PathTween>();
  if (!paths) return;
  Swing swing = SwingOf(draw);
  isTween = true;
  paths->move(
      object(), std::move(swing.points), swing.seconds,
      {.kind = swing.kind, .ease = eng::Ease::Linear, .resolution = 10, .on_complete = [this] {
         Leave();
       }});
}

void BallMoving::fixed_update() {
  if (isTween) return;
  currentPosition += kRise;
  object().set_local_position({object().local_position().x, currentPosition});
  if (currentPosition > kEndY) Leave();
}

void BallMoving::Leave() {
  // Past the top it is asked every step; its removal is set once.
  if (leaving_) return;
  leaving_ = true;
  object().destroy(kLinger);
}

void BallMoving::Delete() {
  if (auto* trigger = object().get<eng::CircleCollider2D>()) trigger->set_enabled(false);
  if (auto* paths = world().service<eng::PathTween>()) paths->cancel(object());
  object().destroy();
}

}  // namespace game
