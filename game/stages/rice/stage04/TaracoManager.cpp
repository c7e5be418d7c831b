/*
 * Drives the roe from the physics step: it tests the ground, then lifts or drops the roe by the
 * finger, swaps the running faces and reports once when it leaves the screen. Trigger contacts
 * sort each piece into egg, landing or hit and pass it on to GameManager_G04. Two states follow a
 * contact: isHiting lasts a fixed time after a hit or a landing, while a hit also turns the box
 * into a trigger until the piece has slid out of it.
 */
#include "game/stages/rice/stage04/TaracoManager.h"

#include <array>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/stages/rice/stage04/BillMoving.h"
#include "game/stages/rice/stage04/GameManager_G04.h"

namespace game {
namespace {

constexpr std::array<std::pair<std::string_view, float>, 6> kMargins{
    {{"B02", 0.6f}, {"B03", 1.0f}, {"B04", 0.2f}, {"G01", 0.6f}, {"G02", 0.4f}, {"G03", 0.2f}}};

}  // namespace

// Compared with the piece's own y, 1.2 in the field: a G01 needs the feet above 1.2 + 0.6 = 1.8,
// and its rice is solid up to 1.9, so a roe standing there passes. For the obstacles only the sign
// matters, as they are never landed on; -1 marks a tag that is ignored.
float TaracoManager::LandingMargin(std::string_view tag) {
  for (const auto& [t, margin] : kMargins)
    if (t == tag) return margin;
  return -1;
}

TaracoManager::TaracoManager() {
  // on_trigger_enter delays these two by name through invoke, so the strings must match.
  expose("ResetFace", [this] { ResetFace(); });
  expose("ResetHit", [this] { ResetHit(); });
}

bool TaracoManager::FingerDown() const {
  // Once play is over the finger drives nothing.
  const GameManager_G04* m = gameManager.get();
  const auto* input = world().service<eng::Input>();
  return m && m->IsPlaying() && input && input->held();
}

bool TaracoManager::InHit() const {
  // The box's trigger flag is itself the state, so there is no separate flag to keep in step with
  // it.
  const auto* box = object().get<eng::BoxCollider2D>();
  return box && box->is_trigger();
}

void TaracoManager::fixed_update() {
  CheckGround();
  // While a hit is sat out it hangs where it was hit: falling as a trigger
  // would take it through the ground.
  if (!InHit()) Rise();
  if (canJump) Run();
  if (object().position().x < kFrameOutX && !isFrameOut) {
    isFrameOut = true;
    if (GameManager_G04* m = gameManager.get()) m->FrameOut();
  }
}

void TaracoManager::CheckGround() {
  auto* physics = world().service<eng::Physics2D>();
  if (!physics) return;
  const eng::Vec2 at = object().position();
  const eng::Vec2 below{at.x, at.y - kFootDepth};
  // Two lines slant in from the corners of the feet to one point under the middle, so the roe
  // still counts as standing when only one side is over the table or a bowl's rice.
  canJump = physics->line_cast({at.x - kFootWidth, at.y}, below, blockLayer).has_value() ||
            physics->line_cast({at.x + kFootWidth, at.y}, below, blockLayer).has_value();
}

void TaracoManager::Rise() {
  const bool held = FingerDown();
  if (isLongTapStart) {
    const eng::Vec2 at = object().local_position();
    // Tested before the move, so the last step may overshoot: from 0.4 the roe goes 4.2, then 4.3,
    // and is let go on the next step. It can't rise again until canJump is true.
    if (!held || at.y >= kCeiling) {
      isRun01 = true;
      ShowFace(RunFace01);
      FreeFall();
      isLongTapStart = false;
    } else {
      object().set_local_position({at.x, at.y + kRise});
    }
  } else if (held && canJump) {
    if (GameManager_G04* m = gameManager.get()) m->TaracoJump();
    isLongTapStart = true;
    // With y frozen and the speed cleared, gravity doesn't work against the position set on each
    // rising step.
    Hold();
    ShowFace(JumpFace);
  } else {
    FreeFall();
  }
}

void TaracoManager::Run() {
  runFaceTime += static_cast<float>(world().delta_time());
  if (runFaceTime <= kRunFaceTime) return;
  runFaceTime = 0;
  // A hit or a landing keeps its face for its second.
  if (isHiting) return;
  isRun01 = !isRun01;
  ShowFace(isRun01 ? RunFace01 : RunFace02);
}

void TaracoManager::FreeFall() {
  if (eng::Rigidbody2D* body = rbody.get())
    body->set_constraints({.x = true, .y = false, .rotation = true});
}

void TaracoManager::Hold() {
  if (eng::Rigidbody2D* body = rbody.get()) {
    body->set_velocity({0, 0});
    body->set_constraints({.x = true, .y = true, .rotation = true});
  }
}

void TaracoManager::SetSolid(bool on) {
  if (auto* box = object().get<eng::BoxCollider2D>()) box->set_trigger(!on);
}

void TaracoManager::ResetFace() {
  isRun01 = true;
  ShowFace(RunFace01);
}

void TaracoManager::ResetHit() {
  isHiting = false;
}

void TaracoManager::ShowFace(const Sprite& face) {
  if (auto* sprite = object().get_in_children<eng::SpriteRenderer>()) sprite->picture = face;
}

void TaracoManager::on_trigger_enter(eng::Collider2D& other) {
  GameManager_G04* m = gameManager.get();
  if (!m || !m->IsPlaying()) return;
  eng::Object& piece = other.object();
  BillMoving* bill = piece.get<BillMoving>();
  if (!bill) return;
  const std::string_view tag = piece.tag();
  // Comes before the isHiting test, so an egg is eaten even while a hit or landing is being shown.
  if (BillMoving::IsEgg(tag)) {
    m->GetTamago();
    bill->Delete();
    return;
  }
  const float margin = LandingMargin(tag);
  // Meeting a second piece within the same second neither costs a life nor scores a landing.
  if (margin < 0 || isHiting) return;
  isHiting = true;
  if (BillMoving::IsGohan(tag) && object().position().y > piece.position().y + margin) {
    // Either flag, isRide or isHit, keeps CheckOver from also paying for this piece as passed.
    bill->isRide = true;
    m->RideGohan();
    ShowFace(RideFace);
  } else {
    bill->isHit = true;
    m->HitObj();
    SetSolid(false);
    Hold();
    ShowFace(HitFace);
  }
  if (eng::Rigidbody2D* body = rbody.get()) body->set_velocity({0, 0});
  invoke("ResetFace", kHitTime);
  invoke("ResetHit", kHitTime);
}

void TaracoManager::on_trigger_exit(eng::Collider2D& other) {
  // Only the piece a hit is sat out in lets it go; leaving a bowl it landed
  // on, by a jump, must not stop the jump.
  const eng::Object& piece = other.object();
  if (!piece.get<BillMoving>() || BillMoving::IsEgg(piece.tag()) || !InHit()) return;
  // Solid again before it falls, so the table stops it.
  SetSolid(true);
  FreeFall();
}

}  // namespace game
