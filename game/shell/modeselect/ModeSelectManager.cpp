/*
 * Runs the side select of challenge mode. start() puts the pictures into the player's language,
 * greys the locked sides and starts the music; presses then arrive through the names exposed in
 * the constructor. A side press must pass its clear check before SelectSide stores the choice in
 * MainController and loads the stage select.
 */
#include "game/shell/modeselect/ModeSelectManager.h"

#include "engine/core/world.h"
#include "game/common/MainController.h"
#include "game/common/Util.h"

namespace game {
namespace {
using M = MainController;
}  // namespace

ModeSelectManager::ModeSelectManager() {
  // The scene builder ties its buttons to these strings, so a name must change in both places.
  expose("SelectMode_Gohan", [this] { SelectMode_Gohan(); });
  expose("SelectMode_Pan", [this] { SelectMode_Pan(); });
  expose("PushBackSelectButton", [this] { PushBackSelectButton(); });
  expose("PushMenuSelectButton", [this] { PushMenuSelectButton(); });
}

void ModeSelectManager::start() {
  Localize(Omake_Title, Title_E, Title_K, Title_S, Title_T);
  Localize(GohanButton, Gohan_E, Gohan_K, Gohan_S, Gohan_T);
  Localize(PanButton, Pan_E, Pan_K, Pan_S, Pan_T);
  // A side stays visible but greyed until it has won its battle once.
  const eng::Color locked{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 200 / 255.0f};
  if (!M::isGohanClearStory())
    for (auto* image : {GohanImg.get(), GohanButton.get()})
      if (image) image->color = locked;
  if (!M::isPanClearStory())
    for (auto* image : {PanImg.get(), PanButton.get()})
      if (image) image->color = locked;
  // The game:: prefix is needed because the member SoundManager hides the class of the same name
  // here.
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  if (SoundManager) SoundManager->PlayBGM(1);
}

void ModeSelectManager::SelectMode_Gohan() {
  // Greying changes only the colour, so the lock is enforced here: a press on a locked side plays
  // no sound and loads nothing.
  if (M::isGohanClearStory()) SelectSide(true);
}

void ModeSelectManager::SelectMode_Pan() {
  if (M::isPanClearStory()) SelectSide(false);
}

void ModeSelectManager::SelectSide(bool gohan) {
  PlaySE(1);
  M::isModeGohan(gohan);
  M::isModeOmake(true);
  world().load_scene(Util::SCENE_STAGESELECT);
}

void ModeSelectManager::PushBackSelectButton() {
  PlaySE(1);
  world().load_scene(Util::SCENE_TITLE);
}

void ModeSelectManager::PushMenuSelectButton() {
  PlaySE(1);
  M::collection_back_type = 2;
  world().load_scene(M::isomakemode ? Util::SCENE_MENU_EX : Util::SCENE_MENU);
}

void ModeSelectManager::PlaySE(int type) {
  if (SoundManager) SoundManager->PlaySE(type);
}

}  // namespace game
