/*
 * Runs the stage through looping routines and event handlers. StartStage zeroes the bowl counts,
 * opens both trays and starts the roller and line loops, which move an object, wait for its travel
 * time and snap it back. Drops reach ItemUseAction through the action list; it scores or
 * penalises, and passes a rightly placed bowl to GohanDrop or RamenDrop, where the third bowl
 * starts CarryTray. Bombs come in through ExG03_Target::BombHit, subscribed while the manager is
 * enabled.
 */
#include "game/noodle/ramen/stage03/ExGameManager_G03.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/common/SetActive.h"
#include "game/noodle/common/ActionManager.h"
#include "game/noodle/ramen/stage03/DraggableUI.h"

namespace game {

ExGameManager_G03::ExGameManager_G03() {
  // SPEED is the seconds a line takes for one pass, so a larger value makes it slower.
  SPEED = 10;
  INTERVAL = 0;
  expose("LoadGohan", [this] { LoadGohan(); });
  expose("LoadRamen", [this] { LoadRamen(); });
  expose("GohanDrop", [this] { GohanDrop(); });
  expose("RamenDrop", [this] { RamenDrop(); });
  expose("BombHit", [this] { BombHit(); });
}

void ExGameManager_G03::on_enable() {
  // The handler list is class-wide and the handler captures this object, so the subscription is
  // kept in bomb_ for on_disable to drop.
  bomb_ = ExG03_Target::BombHit.Add([this] { BombHit(); });
  // Once: the action list lives on this object and goes with it, and a
  // manager switched off and on again must not hear every drop twice.
  if (actionAdded_) return;
  if (auto* actions = object().get<ActionManager>()) {
    actions->AddAction([this](const std::string& self, const std::string& target,
                              const std::string& tag, const std::string& targetTag,
                              eng::Object& sourceObj, eng::Object& targetObj) {
      ItemUseAction(self, target, tag, targetTag, sourceObj, targetObj);
    });
    // Set only when an ActionManager was found, so a later enable tries again if there was none.
    actionAdded_ = true;
  }
}

void ExGameManager_G03::on_disable() {
  bomb_.reset();
}

void ExGameManager_G03::PutBack(const eng::Ref<eng::Object>& o, const eng::Ref<eng::Object>& mark) {
  if (eng::Object* obj = o.get())
    if (const eng::Object* m = mark.get()) {
      // The tween is cancelled first, or one still running would pull the object off the mark
      // again.
      if (eng::Tween* t = Tweens()) t->cancel(*obj);
      obj->set_local_position(m->local_position());
    }
}

void ExGameManager_G03::MoveX(const eng::Ref<eng::Object>& o, const eng::Ref<eng::Object>& mark,
                              double time) {
  if (eng::Object* obj = o.get())
    if (const eng::Object* m = mark.get())
      if (eng::Tween* t = Tweens()) t->move_x(*obj, m->local_position().x, time);
}

void ExGameManager_G03::StartStage() {
  gohan_count = ramen_count = 0;
  LoadRamen();
  LoadGohan();
  isGohan_Drop_OK = isRamen_Drop_OK = true;
  start_routine(RollerStart());
  for (int i = 0; i < kLines; ++i) start_routine(TargetStart(i));
}

void ExGameManager_G03::ResetStage() {
  PutBack(Ob_Gohon, Ob_Gohon_Start);
  PutBack(Ob_Ramen, Ob_Ramen_Start);
  PutBack(Roller, Roller_Start);
  for (Line& l : lines) PutBack(l.line, l.start);
  StartStage();
}

eng::Routine ExGameManager_G03::RollerStart() {
  while (true) {
    MoveX(Roller, Roller_End, kRollerTime);
    co_await eng::wait_seconds(kRollerTime);
    PutBack(Roller, Roller_Start);
  }
}

eng::Routine ExGameManager_G03::TargetStart(int index) {
  Line& l = lines[index];
  // The number of pictures sets the range of the draw: three give kinds 0 to 2, matching kGohan,
  // kRamen and kBomb.
  const int kinds = static_cast<int>(target_sp.size());
  while (true) {
    co_await eng::wait_seconds(Random().range(0, l.maxWait));
    l.targetList.clear();
    for (auto& slot : l.target_obj) {
      const int kind = Random().range(0, kinds - 1);
      l.targetList.push_back(kind);
      if (ExG03_Target* t = slot.get()) t->SetTarget(kind, target_sp[kind]);
    }
    // The slots are dealt before the line sets off, so their pictures change while it stands at
    // its start.
    MoveX(l.line, l.end, SPEED);
    co_await eng::wait_seconds(SPEED);
    PutBack(l.line, l.start);
  }
}

void ExGameManager_G03::ShowBowls(const std::array<eng::Ref<eng::Object>, kTrayBowls>& bowls,
                                  int count) {
  // A count of 2 shows bowls 0 and 1 and hides bowl 2; a count of 0 hides all three.
  for (int i = 0; i < kTrayBowls; ++i) SetActive(bowls[i], i < count);
}

void ExGameManager_G03::LoadGohan() {
  ShowBowls(Obon_Gohans, gohan_count);
}

void ExGameManager_G03::LoadRamen() {
  ShowBowls(Obon_Ramens, ramen_count);
}

void ExGameManager_G03::GohanDrop() {
  if (!isGohan_Drop_OK) return;
  ++gohan_count;
  LoadGohan();
  if (gohan_count > 2) start_routine(Obon_MoveGohan());
}

void ExGameManager_G03::RamenDrop() {
  if (!isRamen_Drop_OK) return;
  ++ramen_count;
  LoadRamen();
  if (ramen_count > 2) start_routine(Obon_MoveRamen());
}

eng::Routine ExGameManager_G03::Obon_MoveGohan() {
  return CarryTray(Ob_Gohon, Ob_Gohon_Start, Ob_Gohon_End, isGohan_Drop_OK, gohan_count, true);
}

eng::Routine ExGameManager_G03::Obon_MoveRamen() {
  return CarryTray(Ob_Ramen, Ob_Ramen_Start, Ob_Ramen_End, isRamen_Drop_OK, ramen_count, false);
}

// The refs come by value so the coroutine owns copies that last across its waits, while dropOK and
// count refer to the manager's own fields, which the drop handlers read in the meantime. With
// INTERVAL 0 the tray is back after 0.7 + 1 + 0 = 1.7 seconds.
eng::Routine ExGameManager_G03::CarryTray(eng::Ref<eng::Object> tray, eng::Ref<eng::Object> start,
                                          eng::Ref<eng::Object> end, bool& dropOK, int& count,
                                          bool gohan) {
  PlaySE(kTraySound);
  co_await eng::wait_seconds(kTrayWait);
  dropOK = false;
  MoveX(tray, end, kCarryTime);
  co_await eng::wait_seconds(kCarryTime);
  co_await eng::wait_seconds(INTERVAL);
  PutBack(tray, start);
  count = 0;
  if (gohan)
    LoadGohan();
  else
    LoadRamen();
  // Reopened last, once the tray is back and shown empty, so the next bowl counts from 0.
  dropOK = true;
}

void ExGameManager_G03::ItemUseAction(const std::string&, const std::string& target,
                                      const std::string& tag, const std::string&,
                                      eng::Object& sourceObj, eng::Object&) {
  if (Ended()) return;
  const bool onRamen = target == kRamenDrop;
  if (!onRamen && target != kGohanDrop) return;
  const bool ramen = tag == DraggableUI::GetTag(ExG03_Target::kRamen);
  if (!ramen && tag != DraggableUI::GetTag(ExG03_Target::kGohan)) return;
  // The two flags must agree: ramen on Drop_01 is true and true, rice on Drop_02 false and false,
  // and both score. Ramen on Drop_02 is true and false, a penalty.
  if (ramen == onRamen) {
    AddScore(kBowlPoints);
    if (ramen)
      RamenDrop();
    else
      GohanDrop();
  } else {
    Penalty();
  }
  if (auto* copy = sourceObj.get<ExG03_DraggObj>()) copy->HideParent();
  sourceObj.set_active(false);
}

void ExGameManager_G03::Penalty() {
  PlaySE(kMissSound);
  LoseLife();
}

void ExGameManager_G03::BombHit() {
  if (Ended()) return;
  Penalty();
}

}  // namespace game
