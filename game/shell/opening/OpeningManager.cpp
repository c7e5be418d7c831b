/*
 * Plays the opening story as a loop of two timed phases per page. Opening() starts a fade in or a
 * fade out, depending on FinishFadeIn, and FinishFade() ends it one second later. After a fade in
 * the captions appear and a tap is awaited; after a fade out the next page starts by itself.
 * isProcessing blocks a new phase while one is running, and PageNo counts from 0.
 */
#include "game/shell/opening/OpeningManager.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/Util.h"
#include "game/shell/opening/FadeController.h"

namespace game {
namespace {

void Show(const eng::Ref<eng::UiImage>& caption, const Sprite& j, const Sprite& e, const Sprite& k,
          const Sprite& s, const Sprite& t) {
  eng::UiImage* image = caption.get();
  if (!image) return;
  image->picture = PickLang(j, e, k, s, t);
  image->object().set_active(true);
}

void Hide(const eng::Ref<eng::UiImage>& caption) {
  if (eng::UiImage* image = caption.get()) image->object().set_active(false);
}

}  // namespace

OpeningManager::OpeningManager() {
  expose("Opening", [this] { Opening(); });
  expose("FinishFade", [this] { FinishFade(); });
  expose("TapScreen", [this] { TapScreen(); });
}

FadeController* OpeningManager::Fader() const {
  // Looked up afresh on each call; the result is null if the picture object or its fader is gone,
  // and Opening() then does nothing.
  eng::Object* o = OpeningImg.get();
  return o ? o->get<FadeController>() : nullptr;
}

void OpeningManager::start() {
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  // The captions must be hidden before the first page, because the scene builder leaves them
  // active and without a picture.
  HideAllCaptions();
  PageNo = 0;
  if (SoundManager) SoundManager->StopBGM();
  if (eng::Object* image = OpeningImg.get()) image->set_active(true);
  Opening();
}

void OpeningManager::Opening() {
  FadeController* fader = Fader();
  if (!fader) return;
  if (!FinishFadeIn && !fader->isFadeIn && !isProcessing) {
    isProcessing = true;
    // Reached after the page with PageNo 5 has faded out. isProcessing stays true, so further taps
    // are ignored while the title loads.
    if (PageNo == kPages) {
      world().load_scene(Util::SCENE_TITLE);
      return;
    }
    if (SoundManager) SoundManager->StopBGM();
    // PageNo 0 to 4 play effects 6 to 10; the last page has none.
    if (PageNo <= 4) PlaySE(6 + PageNo);
    // The first page is the picture the fader started with.
    if (PageNo >= 1) fader->ChangeSprite(PageNo + 1);
    fader->SetZeroAlfa();
    fader->isFadeIn = true;
    // The timer, not the fader, ends the phase. At 60 frames a second the fader's 50 steps take
    // about 0.83 seconds, inside this one.
    invoke("FinishFade", 1.0);
  } else if (FinishFadeIn && !fader->isFadeOut && !isProcessing) {
    isProcessing = true;
    // The captions go by PageNo, so they must be hidden before it is raised.
    ShowCaptions(false);
    fader->isFadeOut = true;
    ++PageNo;
    invoke("FinishFade", 1.0);
  }
}

void OpeningManager::FinishFade() {
  isProcessing = false;
  if (FinishFadeIn) {
    // The page has faded out: the next one comes in without waiting for a tap.
    FinishFadeIn = false;
    Opening();
  } else {
    FinishFadeIn = true;
    ShowCaptions(true);
  }
}

void OpeningManager::TapScreen() {
  const FadeController* fader = Fader();
  // Only an accepted tap clicks. FinishFade() calls Opening() directly, so the automatic step to
  // the next page makes no click.
  if ((fader && fader->Busy()) || isProcessing) return;
  PlaySE(1);
  Opening();
}

void OpeningManager::ShowCaptions(bool show) {
  switch (PageNo) {
    case 0:
      if (show) {
        Show(Op01_1, Op01_1_J, Op01_1_E, Op01_1_K, Op01_1_S, Op01_1_T);
        Show(Op01_2, Op01_2_J, Op01_2_E, Op01_2_K, Op01_2_S, Op01_2_T);
      } else {
        Hide(Op01_1);
        Hide(Op01_2);
      }
      break;
    // Caption names do not follow picture numbers: PageNo 2 shows picture op03 with caption Op02.
    case 2:
      if (show)
        Show(Op02, Op02_J, Op02_E, Op02_K, Op02_S, Op02_T);
      else
        Hide(Op02);
      break;
    case 3:
      if (show)
        Show(Op03, Op03_J, Op03_E, Op03_K, Op03_S, Op03_T);
      else
        Hide(Op03);
      break;
    case 4:
      if (show)
        Show(Op04, Op04_J, Op04_E, Op04_K, Op04_S, Op04_T);
      else
        Hide(Op04);
      break;
    default:
      break;
  }
}

void OpeningManager::HideAllCaptions() {
  for (const auto* caption : {&Op01_1, &Op01_2, &Op02, &Op03, &Op04}) Hide(*caption);
}

void OpeningManager::PlaySE(int type) {
  if (SoundManager) SoundManager->PlaySE(type);
}

}  // namespace game
