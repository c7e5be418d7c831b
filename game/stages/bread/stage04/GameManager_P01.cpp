/*
 * Runs two timers, one for toast and one for milk, each cycling through running, judged and
 * waiting for a replacement. PerSecond advances both, toast first, and stores the stage reached in
 * panstate and milkstate, which the taps then judge. ToastStart and MilkStart tell a running item
 * from a waiting one, and each outcome clears its flag so that an item is judged once. Success and
 * Failed turn the outcome into score or a lost life.
 */
#include "game/stages/bread/stage04/GameManager_P01.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"

namespace game {

namespace {

constexpr int kBurnt = 5;
constexpr int kOverflow = 6;

// The toast and the milk change on the same clock: slowly, first at 3 s and
// then every two seconds; fast, first at 2 s and then every second.
int Changes(int seconds, bool fast) {
  // The guard keeps 0 seconds from giving -1. At 4 s, fast gives 3 changes and slow gives 3 / 2 =
  // 1.
  if (fast) return seconds <= 1 ? 0 : seconds - 1;
  return seconds <= 2 ? 0 : (seconds - 1) / 2;
}

void Show(const eng::Ref<eng::UiImage>& image, const Sprite& picture) {
  if (eng::UiImage* i = image.get()) i->picture = picture;
}

}  // namespace

int GameManager_P01::ToastStep(int toastTimer, bool fast) {
  // Steps count from 1, so the good step 3 needs two changes: 5 to 6 s slow, 3 s fast. Burning
  // needs four, at 9 s slow or 5 s fast.
  return std::min(Changes(toastTimer, fast) + 1, kBurnt);
}

int GameManager_P01::MilkLevel(int milkTimer, bool fast) {
  // Levels count from 0, so overflow takes six changes: 13 s slow or 7 s fast.
  return std::min(Changes(milkTimer, fast), kOverflow);
}

GameManager_P01::GameManager_P01() {
  expose("ToasterTap", [this] { ToasterTap(); });
  expose("MilkTap", [this] { MilkTap(); });
}

GameManager::RuleCard GameManager_P01::StageRule() const {
  return {Stage4_Img,        Stage4_Img_J,      Stage4_RuleText_J, Stage4_RuleText_E,
          Stage4_RuleText_K, Stage4_RuleText_S, Stage4_RuleText_T};
}

bool GameManager_P01::IsFastNow() const {
  return MainController::isomakemode || isFast;
}

void GameManager_P01::InitStage() {
  SetLives(MainController::isomakemode ? kChallengeLives : kLives);
  ReadySet();
}

void GameManager_P01::ReadySet() {
  ToastTimer = 0;
  MilkTimer = 0;
  MilkStart = ToastStart = true;
  PanSccuess = MilkSccuess = false;
  panstate = 1;
  milkstate = 0;
  SetActive(Pan, false);
  SetActive(Toaster_Result, false);
  SetActive(Milk_Result, false);
  setMilkSen();
}

void GameManager_P01::setMilkSen() {
  // The target stays within levels 1 to 5, so neither a glass at 0 nor an overflowing one can
  // match. Level 3 uses kMilkSenY[2], which is -458.
  Milk_Sentype = world().random().range(0, kMilkLevels - 1) + 1;
  if (eng::Object* line = Milk_Sen.get())
    line->set_local_position({kMilkSenX, kMilkSenY[Milk_Sentype - 1]});
}

void GameManager_P01::PerSecond() {
  // Set before either task advances, so both change speed in the same second. The elapsed counts
  // carry over: a toast at step 3 after 5 slow seconds is burnt at the next, fast one.
  if (Timer < kFastFrom) isFast = true;
  ToastSecond();
  // A burnt toast that took the last life ends the second: the glass waits.
  if (!IsPlaying()) return;
  MilkSecond();
}

void GameManager_P01::ToastSecond() {
  if (!ToastStart) {
    if (++ToastSetTimer < ReadyTime) return;
    Show(Toaster, Toaster_01);
    ToastTimer = 0;
    panstate = 1;
    ToastStart = true;
    PanSccuess = false;
    SetActive(Toaster_Result, false);
    SetActive(Pan, false);
    SetActive(Toaster, true);
    SetActive(Toaster_Obj, false);
    return;
  }
  const int step = ToastStep(++ToastTimer, IsFastNow());
  Show(Toaster, ToasterSprite(step));
  if (step < kBurnt) {
    panstate = step;
    return;
  }
  ToastTimer = 0;
  // Cleared before Failed, so a burnt toast costs one life and the following ticks count the wait
  // instead.
  ToastStart = false;
  PanSccuess = false;
  Show(Toaster_Result, ResultNG);
  SetActive(Toaster_Result, true);
  Failed();
}

void GameManager_P01::MilkSecond() {
  if (!MilkStart) {
    if (++MilkSetTimer < ReadyTime) return;
    Show(Milk, Milk_01);
    setMilkSen();
    // Cleared after each wait, unlike ToastSetTimer, so with ReadyTime at 2 each new glass takes
    // two ticks.
    MilkSetTimer = 0;
    MilkStart = true;
    MilkSccuess = false;
    milkstate = 0;
    SetActive(Milk_Result, false);
    return;
  }
  const int level = MilkLevel(++MilkTimer, IsFastNow());
  Show(Milk, MilkSprite(level));
  if (level < kOverflow) {
    milkstate = level;
    return;
  }
  MilkTimer = 0;
  MilkStart = false;
  MilkSccuess = false;
  Show(Milk_Result, ResultNG);
  SetActive(Milk_Result, true);
  Failed();
}

void GameManager_P01::ToasterTap() {
  if (!IsPlaying() || !ToastStart || PanSccuess) return;
  // Only the golden step counts, and only while the toast has not burnt by
  // the speed of the moment.
  const bool success = panstate == kGoodStep && ToastStep(ToastTimer, IsFastNow()) != kBurnt;
  TakeOutToast(success);
}

void GameManager_P01::TakeOutToast(bool success) {
  PanSccuess = success;
  Show(Pan, PanSprite(panstate));
  SetActive(Pan, true);
  SetActive(Toaster, false);
  SetActive(Toaster_Obj, true);
  ToastTimer = 0;
  ToastStart = false;
  Show(Toaster_Result, success ? ResultOK : ResultNG);
  SetActive(Toaster_Result, true);
  success ? Success() : Failed();
}

void GameManager_P01::MilkTap() {
  if (!IsPlaying() || !MilkStart || MilkSccuess) return;
  // A glass that has overflowed by the current speed is not judged here; MilkSecond charges the
  // life for it.
  if (MilkLevel(MilkTimer, IsFastNow()) == kOverflow) return;
  JudgeMilk(milkstate == Milk_Sentype);
}

void GameManager_P01::JudgeMilk(bool success) {
  MilkSccuess = success;
  MilkTimer = 0;
  MilkStart = false;
  Show(Milk_Result, success ? ResultOK : ResultNG);
  SetActive(Milk_Result, true);
  success ? Success() : Failed();
}

void GameManager_P01::Success() {
  if (!IsPlaying()) return;
  PlaySE(kSuccessSound);
  AddScore(1);
}

void GameManager_P01::Failed() {
  LoseLife(kFailedSound);
}

const Sprite& GameManager_P01::ToasterSprite(int step) const {
  const Sprite* sprites[] = {&Toaster_01, &Toaster_02, &Toaster_03, &Toaster_04, &Toaster_05};
  // Steps start at 1 and the array at 0, hence the -1; MilkSprite needs none, as its levels start
  // at 0.
  return *sprites[std::clamp(step, 1, kBurnt) - 1];
}

const Sprite& GameManager_P01::PanSprite(int step) const {
  const Sprite* sprites[] = {&Pan_01, &Pan_02, &Pan_03, &Pan_04};
  return *sprites[std::clamp(step, 1, 4) - 1];
}

const Sprite& GameManager_P01::MilkSprite(int level) const {
  const Sprite* sprites[] = {&Milk_01, &Milk_02, &Milk_03, &Milk_04, &Milk_05, &Milk_06, &Milk_07};
  return *sprites[std::clamp(level, 0, kOverflow)];
}

}  // namespace game
