/*
 * Assembles the title screen in one pass. The TitleManager is created first because the buttons
 * need it as their controller, and its fields are filled as each image is made, ready for its
 * start() to use. Pictures it swaps by language are built in their unprefixed form with the
 * variants loaded beside them; the others are loaded once in the current language. Boxes are in
 * pixels from the parent's top left, and since the parents here fill the screen, they read as
 * screen coordinates.
 */
#include "game/shell/title/TitleScene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "game/common/LongLivedObjects.h"
#include "game/shell/title/ScreenParts.h"
#include "game/shell/title/TitleManager.h"

namespace game {
namespace {

constexpr const char* kFolder = "Title";

// Adds no language prefix, so for pictures with variants this is the Japanese one.
Sprite Title(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

}  // namespace

void BuildTitleScene(eng::World& world) {
  EnsureLongLivedObjects(world);
  TitleManager& m = world.create("TitleManager").add<TitleManager>();
  world.set_controller(m);

  eng::Object& screen = MakeScreenRoot(world, "TitleCanvas");
  FullImage(screen, "Background", LoadSprite("Common/bg_table"));

  // The older layout of the screen stays in the scene, never shown.
  eng::Object& before = FullElement(screen, "Before");
  // Holds no children here; the manager's start() switches it off and After on.
  m.Before = eng::Ref<eng::Object>(&before);

  eng::Object& after = FullElement(screen, "After");
  m.After = eng::Ref<eng::Object>(&after);
  m.After_TitleText = &Image(after, "After_TitleText", {40, 150, 1000, 430}, Title("logo"));
  // Goes with the line above: Localize() replaces the logo from this array, or leaves it alone
  // under Japanese, when the array is empty.
  m.After_Titles = LoadVariants(kFolder, "logo");
  m.InfoText = &Image(after, "InfoText", {170, 560, 740, 120}, Title("info"));
  LoadVariants(kFolder, "info", m.Info_E, m.Info_K, m.Info_S, m.Info_T);

  Image(after, "GohanChara", {90, 690, 400, 400}, LoadSprite("Chara/gohan_normal_1"));
  Image(after, "PanChara", {590, 690, 400, 400}, LoadSprite("Chara/pan_normal_1"));
  Image(after, "Versus", {450, 800, 180, 180}, Title("versus"));

  // The mode buttons form two columns, 50 to 530 and 550 to 1030, leaving 20 pixels between them
  // and 50 at each side. The last argument must equal a name exposed by TitleManager.
  m.After_ModeGohanButton = &ButtonImage(after, "After_ModeGohanButton", {50, 1110, 480, 210},
                                         Title("btn_gohan"), m, "SelectMode_Gohan");
  LoadVariants(kFolder, "btn_gohan", m.Gohan_E, m.Gohan_K, m.Gohan_S, m.Gohan_T);
  m.After_ModePanButton = &ButtonImage(after, "After_ModePanButton", {550, 1110, 480, 210},
                                       Title("btn_pan"), m, "SelectMode_Pan");
  LoadVariants(kFolder, "btn_pan", m.Pan_E, m.Pan_K, m.Pan_S, m.Pan_T);
  m.After_OmakeButton = &ButtonImage(after, "After_OmakeButton", {50, 1340, 480, 210},
                                     Title("btn_omake"), m, "SelectMode_Omake");
  m.After_Omakes = LoadVariants(kFolder, "btn_omake");
  m.After_MenButton = &ButtonImage(after, "After_MenButton", {550, 1340, 480, 210},
                                   Title("btn_men"), m, "SelectMode_MenMode");
  m.After_Mens = LoadVariants(kFolder, "btn_men");
  // A dimmed button alone reads as broken; the padlock and the line say why.
  eng::Object& locks = FullElement(after, "LockedModes");
  m.LockedModes = eng::Ref<eng::Object>(&locks);
  // The badge spans x 458 to 534 and y 1292 to 1368, over the corner of a button that starts at y
  // 1340 and ends at x 530. Without this setting it would take the taps meant for that corner.
  Image(locks, "OmakeLockBadge", {458, 1292, 76, 76}, Title("lock_badge")).raycast_target = false;
  Image(locks, "MenLockBadge", {994, 1292, 76, 76}, Title("lock_badge")).raycast_target = false;
  // Loaded with the prefix straight away because SetLocalize() does not touch this picture. It
  // starts at y 1524 while the buttons above end at 1550, so it has to let taps through as well.
  Image(locks, "LockReason", {140, 1524, 800, 64}, LoadLocalizedSprite(kFolder, "lock_reason"))
      .raycast_target = false;
  m.OpeningButton = &ButtonImage(after, "OpeningButton", {50, 1590, 480, 150}, Title("btn_opening"),
                                 m, "Select_Opening");
  LoadVariants(kFolder, "btn_opening", m.Opening_E, m.Opening_K, m.Opening_S, m.Opening_T);
  m.OtherAppsButton = &ButtonImage(after, "OtherAppsButton", {550, 1590, 480, 150},
                                   Title("btn_other"), m, "Select_OtherApps");
  LoadVariants(kFolder, "btn_other", m.Other_E, m.Other_K, m.Other_S, m.Other_T);

  // Both pictures stay with the manager, which swaps them on every switch. The button is built
  // showing "on" until start() applies the saved setting.
  m.Sound_ON = Title("btn_sound_on");
  m.Sound_OFF = Title("btn_sound_off");
  // Hung on the screen root rather than on After, so it does not depend on which layout is active.
  m.SoundButton =
      &ButtonImage(screen, "SoundButton", {910, 22, 150, 150}, m.Sound_ON, m, "Select_Setting");

  // The pop-up covers the whole screen, so nothing under it takes a touch.
  eng::UiImage& pop = FullImage(screen, "Popview", nullptr);
  // With no picture set, the colour alone makes the backdrop: a dark brown at 60 percent opacity.
  pop.color = {0.16f, 0.09f, 0.05f, 0.6f};
  Image(pop.object(), "PopCard", {90, 470, 900, 860}, LoadLocalizedSprite(kFolder, "pop_welcome"));
  ButtonImage(pop.object(), "ClosePopButton", {290, 1120, 500, 160},
              LoadLocalizedSprite(kFolder, "btn_close"), m, "ClosePop");
  // Starts hidden; ShowPop() activates it on the first visit, and the card and close button follow
  // as its children.
  pop.object().set_active(false);
  m.Popview = eng::Ref<eng::Object>(&pop.object());
}

}  // namespace game
