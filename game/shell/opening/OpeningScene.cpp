#include "game/shell/opening/OpeningScene.h"

#include <string>

#include "engine/core/world.h"
#include "game/common/LongLivedObjects.h"
#include "game/shell/opening/FadeController.h"
#include "game/shell/opening/OpeningManager.h"
#include "game/shell/opening/TapCue.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

Sprite Page(const std::string& name) {
  return LoadSprite("Opening/" + name);
}

// A caption's five pictures, by the suffix form.
void Caption(const std::string& name, Sprite& j, Sprite& e, Sprite& k, Sprite& s, Sprite& t) {
  j = Page(name);
  e = Page(name + "_e");
  k = Page(name + "_k");
  s = Page(name + "_s");
  t = Page(name + "_t");
}

}  // namespace

void BuildOpeningScene(eng::World& world) {
  EnsureLongLivedObjects(world);
  OpeningManager& m = world.create("OpeningManager").add<OpeningManager>();
  world.set_controller(m);

  eng::Object& screen = MakeScreenRoot(world, "OpeningCanvas");
  // What shows while a page is faded out: the dark of a picture book's binding.
  FullImage(screen, "Backdrop", nullptr).color = {0.29f, 0.16f, 0.10f, 1};

  // The fader takes its first picture and colour when it wakes, so both are set here.
  eng::UiImage& page = FullImage(screen, "OpeningImg", nullptr);
  FadeController& fader = page.object().add<FadeController>();
  fader.op01 = Page("op01");
  fader.op02 = Page("op02");
  fader.op03 = Page("op03");
  fader.op04 = Page("op04");
  fader.op05 = Page("op05");
  fader.op06 = {Page("op06"), Page("op06_e"), Page("op06_k"), Page("op06_s"), Page("op06_t")};
  m.OpeningImg = &page.object();

  m.Op01_1 = &Image(screen, "Op01_1", {60, 280, 960, 240}, nullptr);
  Caption("text01_1", m.Op01_1_J, m.Op01_1_E, m.Op01_1_K, m.Op01_1_S, m.Op01_1_T);
  m.Op01_2 = &Image(screen, "Op01_2", {60, 1360, 960, 240}, nullptr);
  Caption("text01_2", m.Op01_2_J, m.Op01_2_E, m.Op01_2_K, m.Op01_2_S, m.Op01_2_T);
  m.Op02 = &Image(screen, "Op02", {60, 1380, 960, 260}, nullptr);
  Caption("text02", m.Op02_J, m.Op02_E, m.Op02_K, m.Op02_S, m.Op02_T);
  m.Op03 = &Image(screen, "Op03", {60, 1380, 960, 260}, nullptr);
  Caption("text03", m.Op03_J, m.Op03_E, m.Op03_K, m.Op03_S, m.Op03_T);
  m.Op04 = &Image(screen, "Op04", {60, 260, 960, 260}, nullptr);
  Caption("text04", m.Op04_J, m.Op04_E, m.Op04_K, m.Op04_S, m.Op04_T);

  eng::UiImage& cue =
      Image(screen, "TapCue", {400, 1652, 280, 100}, LoadLocalizedSprite("Opening", "tap_cue"));
  cue.raycast_target = false;
  cue.object().set_active(false);
  TapCue& beat = screen.add<TapCue>();
  beat.story = eng::Ref<OpeningManager>(&m);
  beat.cue = eng::Ref<eng::UiImage>(&cue);

  // Over everything: the whole screen is one tap target, seen by nobody.
  eng::UiImage& tap = ButtonImage(screen, "TapScreen", {0, 0, 1080, 1920}, nullptr, m, "TapScreen");
  tap.color = {1, 1, 1, 0};
}

}  // namespace game
