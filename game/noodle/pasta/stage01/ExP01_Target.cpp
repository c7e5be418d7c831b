#include "game/noodle/pasta/stage01/ExP01_Target.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/common/SetActive.h"

namespace game {

void ExP01_Target::StopBounce() {
  if (hit_) stop_routine(hit_);
  hit_ = 0;
  SetActive(T_Hit, false);
  if (eng::UiImage* img = T_Img.get()) {
    if (eng::Tween* t = world().service<eng::Tween>()) t->cancel(img->object());
    img->object().set_local_position({0, 0});
    img->object().set_local_scale({1, 1});
  }
}

void ExP01_Target::SetTarget(int t, const Sprite& sp) {
  // A bounce still running from the last pass would end by hiding the new
  // picture, which would then score unseen.
  StopBounce();
  t_id = t;
  if (eng::UiImage* img = T_Img.get()) {
    img->color.a = 1;
    img->picture = sp;
  }
}

void ExP01_Target::Hit() {
  // Hit again while it bounces, it bounces again from the top.
  StopBounce();
  hit_ = start_routine(HitAction());
}

eng::Routine ExP01_Target::HitAction() {
  SetActive(T_Hit, true);
  co_await eng::wait_seconds(kFlash);
  eng::UiImage* img = T_Img.get();
  eng::Tween* tween = world().service<eng::Tween>();
  if (img && tween && T_Up) {
    tween->move_y(img->object(), T_Up->local_position().y, kBounce);
    tween->scale(img->object(), {kHitScale, kHitScale}, kBounce);
  }
  co_await eng::wait_seconds(kBounce);
  img = T_Img.get();
  if (img && tween && T_Down) tween->move_y(img->object(), T_Down->local_position().y, kBounce);
  co_await eng::wait_seconds(kBounce);
  SetActive(T_Hit, false);
  if (eng::UiImage* gone = T_Img.get()) gone->color.a = 0;
  hit_ = 0;
}

}  // namespace game
