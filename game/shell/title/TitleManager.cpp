/*
 * Runs the title screen: start() restores the sound switch and the story progress from the save,
 * then SetLocalize() puts the language's pictures on the images the scene builder has stored in
 * the fields. Buttons come in through the operation names exposed in the constructor. The mode
 * handlers write the mode flags first and load the next scene last, while the sound switch keeps
 * picture, save and music in step.
 */
#include "game/shell/title/TitleManager.h"

#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/browser.h"
#include "game/common/GameContext.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/common/Util.h"

namespace game {

namespace {

using M = MainController;

}  // namespace

// These names are matched as strings by the scene's buttons and by the delayed ShowPop call, so
// renaming one means changing its users too.
TitleManager::TitleManager() {
  expose("SetLocalize", [this] { SetLocalize(); });
  expose("ShowPop", [this] { ShowPop(); });
  expose("ClosePop", [this] { ClosePop(); });
  expose("Select_Opening", [this] { Select_Opening(); });
  expose("Select_OtherApps", [this] { Select_OtherApps(); });
  expose("Select_Setting", [this] { Select_Setting(); });
  expose("SelectMode_Gohan", [this] { SelectMode_Gohan(); });
  expose("SelectMode_Pan", [this] { SelectMode_Pan(); });
  expose("SelectMode_Omake", [this] { SelectMode_Omake(); });
  expose("SelectMode_MenMode", [this] { SelectMode_MenMode(); });
}

void TitleManager::start() {
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  // The saved value is inverted: 0, also what the test below takes as a first launch, means sound
  // on, and anything else means off.
  if (SaveData::GetInt("SoundState") != 0) {
    ShowSound(false);
    if (SoundManager) SoundManager->StopBGM();
  } else {
    ShowSound(true);
    if (SoundManager) SoundManager->PlayBGM(1);
  }
  if (SaveData::GetInt(Util::FIRST_LAUNCH) == 0) SaveData::SetInt(Util::FIRST_LAUNCH, 1);
  // Both flags must be set before SetLocalize() below, which reads them to decide on the dimming.
  M::isGohanClearStory(SaveData::GetInt(Util::FIRST_WIN_GOHAN) == 1);
  M::isPanClearStory(SaveData::GetInt(Util::FIRST_WIN_PAN) == 1);
  SetActive(After, true);
  SetActive(Before, false);
  SetLocalize();
  M::ClearModeFlags();
}

void TitleManager::SetLocalize() {
  if (Platform::Code() == 0)
    if (LocalizeUtil* l = LocalizeUtil::Instance()) l->SetJp();
  Localize(After_TitleText, After_Titles);
  Localize(InfoText, Info_E, Info_K, Info_S, Info_T);
  Localize(OtherAppsButton, Other_E, Other_K, Other_S, Other_T);
  Localize(OpeningButton, Opening_E, Opening_K, Opening_S, Opening_T);
  Localize(After_ModeGohanButton, Gohan_E, Gohan_K, Gohan_S, Gohan_T);
  Localize(After_ModePanButton, Pan_E, Pan_K, Pan_S, Pan_T);
  Localize(After_MenButton, After_Mens);
  Localize(After_OmakeButton, After_Omakes);
  // One win on either side is enough to skip this; the same test guards the two handlers.
  if (!M::isGohanClearStory() && !M::isPanClearStory()) {
    // Dimmed until either side has won its battle once.
    const eng::Color locked{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
    if (eng::UiImage* men = After_MenButton.get()) men->color = locked;
    if (eng::UiImage* omake = After_OmakeButton.get()) omake->color = locked;
  }
  // Queued by name, one second ahead. Running SetLocalize() again queues another call, but
  // ShowPop() returns early once the pop-up has been shown.
  invoke("ShowPop", 1.0);
}

void TitleManager::ShowPop() {
  if (SaveData::GetInt(Util::FIRST_POP) != 0) return;
  // Saved as the pop-up opens rather than when it closes, so leaving without closing it still
  // counts as seen.
  SaveData::SetInt(Util::FIRST_POP, 1);
  SetActive(Popview, true);
}

void TitleManager::ClosePop() {
  SetActive(Popview, false);
}

void TitleManager::Select_Opening() {
  world().load_scene(Util::SCENE_OPENNING);
}

void TitleManager::Select_OtherApps() {
  PlaySE(1);
  const char* address = std::getenv(kOtherAppsSetting);
  // An unset and an empty variable are treated alike: the tap sounds, a warning is logged and
  // nothing opens.
  if (!address || !*address) {
    eng::log::warning(std::string("the other apps page has no address: set ") + kOtherAppsSetting);
    return;
  }
  if (eng::Browser* browser = world().service<eng::Browser>()) {
    browser->open(address);
  } else {
    eng::log::debug(std::string("no browser to open the other apps page: ") + address);
  }
}

void TitleManager::Select_Setting() {
  PlaySE(1);
  // isSoundOn is the state before the tap, so this branch switches off and stores 1.
  if (isSoundOn) {
    ShowSound(false);
    SaveData::SetInt("SoundState", 1);
    if (SoundManager) SoundManager->StopBGM();
  } else {
    SaveData::SetInt("SoundState", 0);
    ShowSound(true);
    if (SoundManager) SoundManager->PlayBGM(1);
  }
}

void TitleManager::SelectMode_Gohan() {
  SelectMainMode(true);
}

void TitleManager::SelectMode_Pan() {
  SelectMainMode(false);
}

void TitleManager::SelectMainMode(bool gohan) {
  PlaySE(1);
  // The five flags are all written, not just the chosen one, so nothing from an earlier choice
  // survives into the stage selection.
  M::isModeGohan(gohan);
  M::isModeOmake(false);
  M::isModePasta(false);
  M::isModeRamen(false);
  M::isModeBoss(false);
  world().load_scene(Util::SCENE_STAGESELECT);
}

void TitleManager::SelectMode_Omake() {
  // This is the actual lock: dimming only changes the button's colour and it still takes taps. A
  // locked tap returns before the sound, so it stays silent.
  if (!M::isPanClearStory() && !M::isGohanClearStory()) return;
  PlaySE(1);
  M::isModeOmake(true);
  M::isModeGohan(false);
  M::isModePasta(false);
  M::isModeRamen(false);
  M::isModeBoss(false);
  world().load_scene(Util::SCENE_MODESELECT);
}

void TitleManager::SelectMode_MenMode() {
  if (!M::isPanClearStory() && !M::isGohanClearStory()) return;
  PlaySE(1);
  M::NoodleModeOnly();
  world().load_scene(Util::SCENE_EX_MODE_SELECT);
}

void TitleManager::PlaySE(int type) {
  if (SoundManager) SoundManager->PlaySE(type);
}

// Changes the flag and the button's picture only; the callers handle the save and the music.
void TitleManager::ShowSound(bool on) {
  isSoundOn = on;
  if (eng::UiImage* button = SoundButton.get()) button->picture = on ? Sound_ON : Sound_OFF;
}

}  // namespace game
