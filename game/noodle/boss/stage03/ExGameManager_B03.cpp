/*
 * Runs a three-lane shooting stage on top of the shared stage frame. The frame's clock calls
 * BeforeTick, which sends off a ready marcher in a drawn lane; marchers report back through the
 * static Hit and Damage lists. Hit stamps the marcher with its lane's launch number, and CheckHit
 * compares those numbers to find which one to shoot. current_position ties it together: swipes
 * change it, the figure is placed by it, and shots go down that lane only.
 */
#include "game/noodle/boss/stage03/ExGameManager_B03.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "game/noodle/boss/stage03/ExB03_Obj.h"
#include "game/noodle/boss/stage03/ExB03_Player.h"

namespace game {
namespace {

ExB03_Obj* MarcherOf(const eng::Ref<eng::Object>& o) {
  eng::Object* obj = o.get();
  return obj ? obj->get<ExB03_Obj>() : nullptr;
}

}  // namespace

ExGameManager_B03::ExGameManager_B03() {
  SPEED = 6;
  expose("CheckHit", [this] { CheckHit(); });
  expose("MoveLeft", [this] { MoveLeft(); });
  expose("MoveRight", [this] { MoveRight(); });
  expose("CheckTarget", [this] { CheckTarget(); });
}

// The lists are static and outlive this object, while the handlers capture it, so the
// subscriptions held here must be dropped again in on_disable.
void ExGameManager_B03::on_enable() {
  hit_ = ExB03_Obj::Hit.Add([this](int lane, int p) { Hit(lane, p); });
  damage_ = ExB03_Obj::Damage.Add([this] { Damage(); });
}

void ExGameManager_B03::on_disable() {
  hit_.reset();
  damage_.reset();
}

// Anything but 0 or 1 gives the third lane, so a wrong number is not caught here; MoveTo checks
// its range first.
const std::vector<eng::Ref<eng::Object>>& ExGameManager_B03::Lane(int lane) const {
  return lane == 0 ? Objs : lane == 1 ? Objs2 : Objs3;
}

void ExGameManager_B03::StartStage() {
  SetUp();
}

void ExGameManager_B03::ResetStage() {
  SetUp();
}

void ExGameManager_B03::SetUp() {
  current_position = 1;
  if (Player && Player_Start) Player->set_local_position(Player_Start->local_position());
  LoadObj();
}

void ExGameManager_B03::LoadObj() {
  const eng::Vec2 end = Obj_End ? Obj_End->local_position() : eng::Vec2{};
  for (int lane = 0; lane < kLanes; ++lane) {
    const auto& objs = Lane(lane);
    // The index given to Reset comes back as pid in Hit, which looks it up in the same list. A gap
    // is skipped without renumbering the rest, and the lists must keep their order during play.
    for (size_t j = 0; j < objs.size(); ++j) {
      ExB03_Obj* o = MarcherOf(objs[j]);
      if (!o) continue;
      o->SetEnd(end);
      o->Reset(lane, static_cast<int>(j));
    }
  }
}

void ExGameManager_B03::BeforeTick() {
  // With kLaunchEvery at 1 the first tick counts to 1 and launches at once; at 3, two ticks would
  // pass and the third would launch.
  if (++Target_Timer < kLaunchEvery) return;
  CheckTarget();
  Target_Timer = 0;
}

void ExGameManager_B03::CheckTarget() {
  if (!isPlaying) return;
  // The lane is drawn first: when it has nobody ready, nobody sets off this
  // second, however many wait in the other lanes.
  const int lane = Random().range(0, kLanes - 1);
  for (const auto& ref : Lane(lane))
    if (ExB03_Obj* o = MarcherOf(ref); o && o->isShotOK()) {
      o->Tap();
      return;
    }
}

// Numbers launches per lane: the third in lane 0 gets 3. The counters run on through a retry,
// which does no harm, as only the order within a lane matters.
void ExGameManager_B03::Hit(int line_id, int pid) {
  if (!isPlaying) return;
  int* counter = line_id == 0 ? &st_01 : line_id == 1 ? &st_02 : &st_03;
  ++*counter;
  const auto& lane = Lane(line_id);
  if (pid >= 0 && pid < static_cast<int>(lane.size()))
    if (ExB03_Obj* o = MarcherOf(lane[pid])) o->SetSt(*counter);
}

void ExGameManager_B03::Damage() {
  // A marcher reaching the line in the step that ended the stage (a shot, a
  // life, the clock) costs nothing more and sounds no more.
  if (!isPlaying) return;
  PlaySE(kReachedSound);
  if (Player)
    if (auto* figure = Player->get<ExB03_Player>()) figure->Ng();
  LoseLife();
}

void ExGameManager_B03::CheckHit() {
  if (!isPlaying) return;
  ExB03_Obj* first = nullptr;
  // Of the marchers that can be shot, the lowest launch number wins wherever it stands in the
  // list: among 7, 5 and 9 it is 5. All runs take equally long, so that one is furthest along.
  for (const auto& ref : Lane(current_position))
    if (ExB03_Obj* o = MarcherOf(ref); o && o->isSave() && (!first || o->GetSt() < first->GetSt()))
      first = o;
  if (!first) return;
  PlaySE(kShotSound);
  AddScore(1);
  first->DamageAction();
}

void ExGameManager_B03::MoveTo(int lane) {
  // At an outer lane a further move is ignored: left from lane 0 asks for -1 and changes nothing.
  if (lane < 0 || lane >= kLanes) return;
  current_position = lane;
  const eng::Ref<eng::Object>& marker = lane == 0   ? Player_Left
                                        : lane == 1 ? Player_Start
                                                    : Player_Right;
  if (Player && marker) Player->set_local_position(marker->local_position());
}

void ExGameManager_B03::MoveLeft() {
  MoveTo(current_position - 1);
}

void ExGameManager_B03::MoveRight() {
  MoveTo(current_position + 1);
}

// Answers while the finger is still down, and clearing isSwipeStart allows one move per press. A
// drag of 160 right and 40 down gives RIGHT; 160 right and 170 down gives NONE but stays armed, so
// the same finger can still complete a swipe.
ExGameManager_B03::SWIPE_DIR ExGameManager_B03::GetSwipe() {
  const eng::Input* input = world().service<eng::Input>();
  if (!input) return SWIPE_DIR::NONE;
  if (input->pressed_this_frame()) {
    touchStartPos = input->position();
    isSwipeStart = true;
  }
  if (!input->held() || !isSwipeStart) return SWIPE_DIR::NONE;
  const eng::Vec2 d = input->position() - touchStartPos;
  if (std::fabs(d.y) >= std::fabs(d.x)) return SWIPE_DIR::NONE;
  if (d.x > kSwipe) {
    isSwipeStart = false;
    return SWIPE_DIR::RIGHT;
  }
  if (d.x < -kSwipe) {
    isSwipeStart = false;
    return SWIPE_DIR::LEFT;
  }
  return SWIPE_DIR::NONE;
}

void ExGameManager_B03::update() {
  // Read before the isPlaying check, so a swipe made while play is off is used up then and does
  // not move the figure once play begins.
  const SWIPE_DIR dir = GetSwipe();
  if (!isPlaying) return;
  if (dir == SWIPE_DIR::LEFT) MoveLeft();
  if (dir == SWIPE_DIR::RIGHT) MoveRight();
}

void ExGameManager_B03::OnEndPlay() {
  for (int lane = 0; lane < kLanes; ++lane)
    for (const auto& ref : Lane(lane))
      if (ExB03_Obj* o = MarcherOf(ref)) o->StopObj();
}

}  // namespace game
