/*
 * Runs the soup round: a touch drags one kernel, a scoop lifts the kernels lying on the spoon, and
 * the bread scatters the rest. Scoop fills getcorns and sets StartScoop; fixed_update then raises
 * spoon and load together until FinishScoop scores them, refills an emptied bowl and counts
 * towards the bread. StartFrance holds off dragging and new scoops until the delayed FinishFrance
 * clears it. An enabled circle collider marks a kernel as still in the soup: Scoop turns it off
 * for the load, and a full ResetCorns turns it on again.
 */
#include "game/stages/bread/stage02/GameManager_P05.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/stages/bread/stage02/Corn.h"
#include "game/stages/bread/stage02/Finger.h"

namespace game {

namespace {

void SetOrder(eng::Object& o, int order) {
  if (auto* sprite = o.get<eng::SpriteRenderer>()) sprite->sorting_order = order;
}

eng::CircleCollider2D* Collider(eng::Object& o) {
  return o.get<eng::CircleCollider2D>();
}

// A kernel without a collider counts as out of the soup, so the loops that test this skip it.
bool ColliderOn(eng::Object& o) {
  const eng::CircleCollider2D* c = Collider(o);
  return c && c->enabled();
}

}  // namespace

// The scene's controls and the invoke calls in StartFranceBread reach these methods by string, so
// a name changed here must change there too.
GameManager_P05::GameManager_P05() {
  expose("TouchStart", [this] { TouchStart(); });
  expose("TouchEnd", [this] { TouchEnd(); });
  expose("Scoop", [this] { Scoop(); });
  expose("FingerHit", [this] { FingerHit(); });
  expose_int("ResetCorns", [this](int isAll) { ResetCorns(isAll != 0); });
  expose("FranceReset", [this] { FranceReset(); });
  expose("FinishFrance", [this] { FinishFrance(); });
}

GameManager::RuleCard GameManager_P05::StageRule() const {
  return {Stage2_Img,        Stage2_Img_J,      Stage2_RuleText_J, Stage2_RuleText_E,
          Stage2_RuleText_K, Stage2_RuleText_S, Stage2_RuleText_T};
}

Corn* GameManager_P05::CornAt(int i) const {
  if (i < 0 || i >= kCorns) return nullptr;
  eng::Object* o = corns[i].get();
  return o ? o->get<Corn>() : nullptr;
}

void GameManager_P05::SetupStage() {
  Localize(ScoopButton, ScoopButton_E, ScoopButton_K, ScoopButton_S, ScoopButton_T);
  SetActive(ObjFrance, false);
  for (const auto& corn : corns) SetActive(corn, false);
}

void GameManager_P05::StartStage() {
  SetActive(ObjFrance, true);
  SetActive(CanvasGame, true);
}

void GameManager_P05::InitStage() {
  // Kept for the frame's sake; this stage has no lives to lose.
  Hp = 3;
  // Set before the loop because each later pass over the kernels stops at max_corn; in normal play
  // kernels 20 to 29 stay hidden as SetupStage left them.
  max_corn = MainController::isomakemode ? kChallengeMaxCorn : kMaxCorn;
  for (int i = 0; i < max_corn; ++i) {
    SetActive(corns[i], true);
    if (Corn* corn = CornAt(i)) corn->isInit = true;
  }
  SetActive(Finger, false);
}

eng::Vec2 GameManager_P05::PointerInWorld() const {
  const auto* input = world().service<eng::Input>();
  const eng::Camera* camera = mainCamera.get();
  if (!input || !camera) return {};
  return camera->screen_to_world(input->position());
}

void GameManager_P05::TouchStart() {
  if (!IsPlaying()) return;
  touching_index = 0;
  isTouchingCorn = false;
  isTouching = true;
  if (eng::Object* finger = Finger.get()) {
    // Where the finger is now, not where it came up last time: otherwise it
    // would pick up a kernel that has drifted under that old spot before
    // the first frame moves it.
    if (!StartFrance) finger->set_position(PointerInWorld());
    finger->set_active(true);
  }
}

void GameManager_P05::TouchEnd() {
  touching_index = 0;
  isTouchingCorn = false;
  isTouching = false;
  if (eng::Object* finger = Finger.get()) {
    finger->set_active(false);
    if (auto* f = finger->get<game::Finger>()) f->isHaving = false;
  }
  // Without this, FingerHit on the next press could choose a kernel touched during this one.
  for (int i = 0; i < max_corn; ++i) {
    eng::Object* o = corns[i].get();
    if (o && o->active() && ColliderOn(*o)) CornAt(i)->isTouch = false;
  }
}

// Scans from the highest index down, so with kernels 4 and 11 both touched, 11 is dragged.
// Touching 15 during that drag switches to 15, while touching 2 changes nothing.
void GameManager_P05::FingerHit() {
  for (int i = max_corn - 1; i >= 0; --i) {
    eng::Object* o = corns[i].get();
    if (!o || !o->active() || !ColliderOn(*o) || !CornAt(i)->isTouch) continue;
    touching_index = i;
    isTouchingCorn = true;
    return;
  }
}

void GameManager_P05::update() {
  GameManager::update();
  if (!IsPlaying() || !isTouching || StartFrance) return;
  const eng::Vec2 at = PointerInWorld();
  if (eng::Object* finger = Finger.get()) finger->set_position(at);
  // Index 0 is both the idle value and a real kernel, so this flag decides whether anything is
  // held.
  if (!isTouchingCorn) return;
  if (eng::Object* corn = corns[touching_index].get()) corn->set_position(at);
}

void GameManager_P05::Scoop() {
  // Refusing a press while the spoon rises keeps getcorns from being rebuilt with its load in
  // mid-air.
  if (!IsPlaying() || StartFrance || StartScoop) return;
  PlaySE(kScoopSound);
  // Everything still in the soup stops while the spoon picks its load.
  for (int i = 0; i < max_corn; ++i) {
    eng::Object* o = corns[i].get();
    if (!o || !o->active() || !ColliderOn(*o)) continue;
    Collider(*o)->set_trigger(true);
    CornAt(i)->isInit = false;
  }
  getcorns.clear();
  for (int i = 0; i < max_corn; ++i) {
    eng::Object* o = corns[i].get();
    if (!o || !o->active() || !CornAt(i)->isRidding) continue;
    getcorns.push_back(i);
    if (auto* c = Collider(*o)) c->set_enabled(false);
    // Drifting has to stay off during the lift: Corn's edge check would put a kernel above y 0.69
    // back at 0.65.
    CornAt(i)->isInit = false;
    SetOrder(*o, kRidingOrder);
  }
  // Colliders still enabled belong to the kernels left behind. They turn solid and drift again,
  // and on_trigger_stay sets isRidding anew for one that meets the spoon.
  for (int i = 0; i < max_corn; ++i) {
    eng::Object* o = corns[i].get();
    if (!o || !ColliderOn(*o)) continue;
    Collider(*o)->set_trigger(false);
    Corn* corn = CornAt(i);
    corn->isRidding = false;
    corn->isInit = true;
  }
  if (eng::Object* spoon = Spoon.get()) SetOrder(*spoon, kRisingSpoonOrder);
  StartScoop = true;
}

// Spoon and load move by the same step, which keeps their arrangement. From -1.2 at 0.1 a step,
// passing the top at 6 takes a little over 70 steps.
void GameManager_P05::fixed_update() {
  if (!StartScoop) return;
  eng::Object* spoon = Spoon.get();
  if (!spoon) return;
  const eng::Vec2 up{0, kScoopRise};
  spoon->set_local_position(spoon->local_position() + up);
  for (int i : getcorns)
    if (eng::Object* o = corns[i].get()) o->set_local_position(o->local_position() + up);
  if (spoon->local_position().y > kScoopTop) FinishScoop();
}

void GameManager_P05::FinishScoop() {
  for (int i : getcorns) {
    CornAt(i)->isGet = true;
    SetOrder(*corns[i], kCornOrder);
  }
  AddScore(static_cast<int>(getcorns.size()));
  // Counts this load and those of earlier scoops, as isGet lasts until a full reset: 17 taken
  // before plus 3 now make 20, which empties the normal bowl.
  int scooped = 0;
  for (int i = 0; i < max_corn; ++i) {
    eng::Object* o = corns[i].get();
    Corn* corn = CornAt(i);
    if (!o || !o->active() || !corn->isGet) continue;
    ++scooped;
    // Scoop picks its load by isRidding without testing the collider, so a flag left set here
    // would score the same kernel again.
    corn->isRidding = false;
  }
  StartScoop = false;
  if (eng::Object* spoon = Spoon.get()) {
    SetOrder(*spoon, kSpoonOrder);
    spoon->set_local_position({spoon->local_position().x, kSpoonRestY});
  }
  if (scooped == max_corn) ResetCorns(true);
  // Counts scoops, not kernels, so an empty scoop brings the bread nearer too; the third starts it
  // in normal play, the second in challenge mode.
  ++FrancePanTimer;
  if (FrancePanTimer >= (MainController::isomakemode ? kChallengeFranceAfter : kFranceAfter))
    StartFranceBread();
}

void GameManager_P05::StartFranceBread() {
  StartFrance = true;
  FrancePanTimer = 0;
  SetActive(ObjFrance, false);
  SetActive(FrancePan, true);
  invoke("FranceReset", kFranceStir1);
  invoke("FranceReset", kFranceStir2);
  invoke("FinishFrance", kFranceTime);
}

void GameManager_P05::ResetCorns(bool isAll) {
  eng::Random& random = world().random();
  for (int i = 0; i < max_corn; ++i) {
    eng::Object* o = corns[i].get();
    Corn* corn = CornAt(i);
    if (!o || !corn || !o->active()) continue;
    if (isAll) {
      corn->isInit = true;
      corn->isGet = false;
      corn->isTouch = false;
      corn->isRidding = false;
      if (auto* c = Collider(*o)) {
        c->set_enabled(true);
        c->set_trigger(false);
      }
      SetOrder(*o, kCornOrder);
    }
    const int a = random.range(0, kScatterColumns);
    const int b = random.range(0, kScatterRows);
    // Draws of 44 and 26 give x 2.2 and y 0.68, still within the edges of 2.3 and 0.69 where Corn
    // would push a kernel back.
    const eng::Vec2 at{a * kScatterGrid + kScatterLeft, b * kScatterGrid + kScatterBottom};
    if (isAll) {
      o->set_local_position(at);
    } else if (!corn->isGet) {
      o->set_local_position(at);
      corn->isRidding = false;
    }
  }
}

void GameManager_P05::FranceReset() {
  PlaySE(kFranceSound);
  ResetCorns(false);
}

void GameManager_P05::FinishFrance() {
  SetActive(ObjFrance, true);
  SetActive(FrancePan, false);
  StartFrance = false;
}

}  // namespace game
