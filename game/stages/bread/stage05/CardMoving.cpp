#include "game/stages/bread/stage05/CardMoving.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

// The drift of each move type along the card's own axes; the last two rest.
constexpr std::array<eng::Vec2, CardMoving::kMoveTypes> kDrift{{
    {CardMoving::kDriftStep, CardMoving::kDriftStep},
    {-CardMoving::kDriftStep, -CardMoving::kDriftStep},
    {-CardMoving::kDriftStep, CardMoving::kDriftStep},
    {CardMoving::kDriftStep, -CardMoving::kDriftStep},
    {0, 0},
    {0, 0},
}};

// Edge-on the picture would vanish; a sliver of it stays, and the card's
// outline never shrinks to nothing.
constexpr float kThinnest = 0.04f;

}  // namespace

CardMoving::CardMoving() {
  expose("Tap", [this] { Tap(); });
  expose("Reset", [this] { Reset(); });
}

void CardMoving::start() {
  // Replaced by the first physics step, as timeleft starts at 0.
  movetype = world().random().range(0, kFirstMoveTypes - 1);
}

void CardMoving::fixed_update() {
  if (isFinish) return;
  timeleft -= static_cast<float>(world().delta_time());
  if (timeleft <= 0) {
    timeleft = static_cast<float>(kTurnTime);
    movetype = world().random().range(0, kMoveTypes - 1);
  }
  // Its own x axis turns with it: half way over, a step to the right goes left.
  const float across = static_cast<float>(std::cos(angle * std::numbers::pi / 180));
  const eng::Vec2 step = kDrift[movetype];
  eng::Vec2 at = object().position() + eng::Vec2{step.x * across, step.y};
  // One correction a step, the height first.
  if (at.y > kMaxY) {
    at.y = kMaxY;
  } else if (at.y < -kMaxY) {
    at.y = -kMaxY;
  } else if (at.x < -kMaxX || at.x > kMaxX) {
    at.x = std::clamp(at.x, -kMaxX, kMaxX);
  }
  object().set_position(at);
}

void CardMoving::Tap() {
  if (!CanTurn()) return;
  turning_ = start_routine(CardOpen());
}

eng::Routine CardMoving::CardOpen() {
  isLoading = true;
  SetOrder(kOpenOrder);
  angle = kTurnStart;
  bool swapped = false;
  while (true) {
    angle += kTurnSpeed * world().delta_time();
    if (!swapped && angle >= kEdgeOn) {
      swapped = true;
      Show(isOpen ? card_ura : Face());
    }
    if (angle >= 0) break;
    ShowAngle();
    co_await eng::next_frame();
  }
  angle = 0;
  ShowAngle();
  isLoading = false;
  isOpen = !isOpen;
  if (!isOpen) SetOrder(kPlayOrder);
}

void CardMoving::Reset() {
  if (isLoading) {
    stop_routine(turning_);
    isLoading = false;
    angle = 0;
    ShowAngle();
  }
  Show(card_ura);
  isOpen = false;
  isFinish = false;
  SetInPlay(true);
}

void CardMoving::Finish() {
  isFinish = true;
  isOpen = false;
  SetInPlay(false);
}

const Sprite& CardMoving::Face() const {
  const std::array<const Sprite*, kPictures> faces{&card01, &card02, &card03, &card04, &card05,
                                                   &card06, &card07, &card08, &card09};
  if (cardtype >= 1 && cardtype <= kPictures) return *faces[cardtype - 1];
  return card_hazure;
}

void CardMoving::Show(const Sprite& picture) {
  if (auto* sprite = object().get<eng::SpriteRenderer>()) sprite->picture = picture;
}

void CardMoving::ShowAngle() {
  const float width = static_cast<float>(std::abs(std::cos(angle * std::numbers::pi / 180)));
  object().set_local_scale({std::max(width, kThinnest), 1});
}

// A found card takes no taps, so a finger on it reaches the card in play
// beneath.
void CardMoving::SetInPlay(bool on) {
  if (on) SetOrder(kPlayOrder);
  if (auto* outline = object().get<eng::BoxCollider2D>()) outline->set_enabled(on);
}

void CardMoving::SetOrder(int order) {
  if (auto* sprite = object().get<eng::SpriteRenderer>()) sprite->sorting_order = order;
}

}  // namespace game
