/*
 * Runs the side select of noodle mode. start() locks sides from the story clears and the save,
 * then starts the music and puts the buttons into the player's language. A press on a side goes
 * through SelectSide, which writes the mode flags to MainController before it loads the next stage
 * select.
 */
#include "game/shell/modeselect/ModeSelectManager_Ex.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/GameContext.h"
#include "game/common/MainController.h"
#include "game/common/Util.h"

namespace game {
namespace {

using M = MainController;

// Either reference may be empty and is then skipped. The button's whole object goes inactive, not
// just its colour, and the SelectMode methods rely on that instead of checking the lock again.
void Lock(const eng::Ref<eng::UiImage>& picture, const eng::Ref<eng::UiImage>& button) {
  if (eng::UiImage* p = picture.get()) p->color = {0, 0, 0, 1};
  if (eng::UiImage* b = button.get()) b->object().set_active(false);
}

}  // namespace

ModeSelectManager_Ex::ModeSelectManager_Ex() {
  expose("SelectMode_Ramen", [this] { SelectMode_Ramen(); });
  expose("SelectMode_Pasta", [this] { SelectMode_Pasta(); });
  expose("SelectMode_Boss", [this] { SelectMode_Boss(); });
  expose("PushBackSelectButton", [this] { PushBackSelectButton(); });
  expose("PushMenuSelectButton", [this] { PushMenuSelectButton(); });
}

void ModeSelectManager_Ex::start() {
  if (!M::isGohanClearStory()) Lock(RamenObj, RamenBtn);
  if (!M::isPanClearStory()) Lock(PastaObj, PastaBtn);
  // The boss has its own saved value, apart from the two story clears: 0 keeps it locked, anything
  // else opens it.
  if (SaveData::GetInt(Util::LASTBOSS_RELEASE) == 0) Lock(BossObj, BossBtn);
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  if (SoundManager) SoundManager->PlayBGM(1);
  Localize(RamenBtn, RamenSPs);
  Localize(PastaBtn, PastaSPs);
  Localize(BossBtn, BossSPs);
}

// The buttons of locked sides are hidden, so a press here is always allowed.
void ModeSelectManager_Ex::SelectMode_Ramen() {
  SelectSide(true, false, false);
}

void ModeSelectManager_Ex::SelectMode_Pasta() {
  SelectSide(false, true, false);
}

void ModeSelectManager_Ex::SelectMode_Boss() {
  SelectSide(false, false, true);
}

void ModeSelectManager_Ex::SelectSide(bool ramen, bool pasta, bool boss) {
  PlaySE(1);
  M::isModeMen(true);
  // All three side flags are written on each choice so that an earlier one cannot linger: pasta
  // after ramen stores false, true, false.
  M::isModeRamen(ramen);
  M::isModePasta(pasta);
  M::isModeBoss(boss);
  world().load_scene(Util::SCENE_EX_STAGE_SELECT);
}

void ModeSelectManager_Ex::PushBackSelectButton() {
  PlaySE(1);
  world().load_scene(Util::SCENE_TITLE);
}

void ModeSelectManager_Ex::PushMenuSelectButton() {
  PlaySE(1);
  M::collection_back_type = 2;
  world().load_scene(Util::SCENE_MENU);
}

void ModeSelectManager_Ex::PlaySE(int type) {
  if (SoundManager) SoundManager->PlaySE(type);
}

}  // namespace game
