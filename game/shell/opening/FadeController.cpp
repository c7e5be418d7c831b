/*
 * Steps the alpha of one image each frame and swaps its picture on request. A caller sets isFadeIn
 * or isFadeOut, and update() repeats the matching step until alpha reaches its end, then clears
 * that flag and Loading. ChangeSprite looks a page up by number in the opening or the ending set,
 * as isEnding says.
 */
#include "game/shell/opening/FadeController.h"

#include "engine/core/object.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/MainController.h"

namespace game {

void FadeController::awake() {
  fadeImage = eng::Ref<eng::UiImage>(object().get<eng::UiImage>());
  eng::UiImage* image = fadeImage.get();
  if (!image) return;
  image->picture = isEnding ? ed01_g : op01;
  // The colour is kept because SetAlpha writes all four channels: the tint set by the scene
  // survives each fade.
  red = image->color.r;
  green = image->color.g;
  blue = image->color.b;
  alfa = image->color.a;
}

void FadeController::update() {
  if (isFadeIn) StartFadeIn();
  if (isFadeOut) StartFadeOut();
}

void FadeController::StartFadeIn() {
  Loading = true;
  // The step counts frames, not seconds: at 0.02 a fade from 0 to 1 takes about 50 frames. It
  // starts from whatever alpha is current, so a new page needs SetZeroAlfa first.
  alfa += fadeSpeed;
  SetAlpha();
  // Not clamped: the step that crosses 1 is shown as it is.
  if (alfa >= 1) {
    isFadeIn = false;
    Loading = false;
  }
}

void FadeController::StartFadeOut() {
  Loading = true;
  alfa -= fadeSpeed;
  SetAlpha();
  if (alfa <= 0) {
    isFadeOut = false;
    Loading = false;
  }
}

void FadeController::SetAlpha() {
  if (eng::UiImage* image = fadeImage.get()) image->color = {red, green, blue, alfa};
}

void FadeController::SetZeroAlfa() {
  alfa = 0;
  SetAlpha();
}

void FadeController::ChangeSprite(int No) {
  const Sprite* sprite = isEnding ? EndingSprite(No) : OpeningSprite(No);
  // An unknown page number leaves the current picture in place.
  if (!sprite) return;
  if (eng::UiImage* image = fadeImage.get()) image->picture = *sprite;
}

const FadeController::Sprite* FadeController::OpeningSprite(int No) const {
  switch (No) {
    case 1:
      return &op01;
    case 2:
      return &op02;
    case 3:
      return &op03;
    case 4:
      return &op04;
    case 5:
      return &op05;
    case 6:
      // The cast needs Lang to number its values in the order of op06: J, E, K, S, T, from 0 to 4.
      return &op06[static_cast<int>(CurrentLang())];
    default:
      return nullptr;
  }
}

const FadeController::Sprite* FadeController::EndingSprite(int No) const {
  using M = MainController;
  switch (No) {
    case 1:
      // Noodle mode is tested first, and the boss before the stage, since the boss has one picture
      // for any stage. Ramen on stage 2 gives ex_ed02_g; a stage other than 1 or 2 gives the
      // ex_ed03 pair.
      if (M::isModeMen()) {
        if (M::isModeBoss()) return &ex_ed04;
        const bool ramen = M::isModeRamen();
        if (M::selectStage == 1) return ramen ? &ex_ed01_g : &ex_ed01_p;
        if (M::selectStage == 2) return ramen ? &ex_ed02_g : &ex_ed02_p;
        return ramen ? &ex_ed03_g : &ex_ed03_p;
      }
      if (M::isModeOmake()) return M::isModeGohan() ? &ok_ed01_g : &ok_ed01_p;
      // The main story's first page belongs to the rival; the challenge story's to the player.
      return M::isModeGohan() ? &ed01_p : &ed01_g;
    case 2:
      return &ed02;
    case 3:
      return &ed03;
    case 4:
      return &ed04;
    case 5:
      if (M::isModeMen()) {
        if (M::isModeBoss()) return &ed05_boss;
        return M::isModeRamen() ? &ed05_g : &ed05_p;
      }
      return M::isModeGohan() ? &ed05_g : &ed05_p;
    default:
      return nullptr;
  }
}

void FadeController::on_destroy() {
  // The image holds its own share of the picture, so it is released along with the page fields.
  if (eng::UiImage* image = fadeImage.get()) image->picture.reset();
  fadeImage.reset();
  for (Sprite* s : {&op01,      &op02,      &op03,      &op04,      &op05,      &ed01_g,
                    &ed01_p,    &ed02,      &ed03,      &ed04,      &ed05_g,    &ed05_p,
                    &ed05_boss, &ok_ed01_g, &ok_ed01_p, &ex_ed01_g, &ex_ed01_p, &ex_ed02_g,
                    &ex_ed02_p, &ex_ed03_g, &ex_ed03_p, &ex_ed04})
    s->reset();
  for (Sprite& s : op06) s.reset();
}

}  // namespace game
