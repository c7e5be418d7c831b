/*
 * Builds the noodle version of the stage select screen: three layers for ramen, pasta and the last
 * boss, made by one BuildSide from a table of names and references. The table's spans and
 * references point straight into the manager, so BuildSide fills its fields without knowing which
 * side it is working on. Layers start hidden, as do the stamps and the second set of stage
 * buttons, and the manager is left to show what applies.
 */
#include "game/stageselect/SelectStageScene_Ex.h"

#include <span>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/common/LongLivedObjects.h"
#include "game/shell/modeselect/SideSelectFoot.h"
#include "game/shell/title/ScreenParts.h"
#include "game/stageselect/StageSelectManager_Ex.h"
#include "game/stageselect/StageSelectParts.h"

namespace game {
namespace {

constexpr const char* kFolder = "StageSelect";
using M = StageSelectManager_Ex;
using P = StageSelectParts;

Sprite Picture(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

// One side's layer and the names its pieces go by.
struct SideArt {
  const char* side;   // picture name part: "ramen", "pasta", "boss"
  const char* field;  // field name part: "Ramen", "Pasta", "Boss"
  // Picture name part of the boss faced on this side, which for ramen and pasta is the other one.
  const char* opponent;
  // The manager's method for a press on one of this side's stages, called with the stage number
  // from 1.
  void (M::*select)(int);
  // Views of the manager's own arrays. The length of buttons also sets the number of stages built,
  // so others and marks must be at least as long.
  std::span<eng::Ref<eng::UiImage>> buttons, others;
  std::span<eng::Ref<eng::Object>> marks;
  eng::Ref<eng::UiImage>& opponent_image;
  std::span<Sprite> opponents;
  eng::Ref<eng::UiImage>& bubble;
  std::array<Sprite, 4>& bubbles;
};

// Both versions of a stage button are made here, so a press does the same whichever one is
// showing.
eng::UiImage& StageButton(eng::Object& layer, M& m, const SideArt& a, std::string name, Box box,
                          Sprite picture, int stage) {
  eng::UiImage& button = Image(layer, std::move(name), box, std::move(picture));
  // The method pointer is copied out of the table row, because the row is gone once the scene is
  // built while the handler lives on.
  button.object().add<eng::Button>().on_click([ref = eng::Ref<M>(&m), select = a.select, stage] {
    if (M* manager = ref.get()) (manager->*select)(stage);
  });
  return button;
}

eng::Object& BuildSide(eng::Object& screen, M& m, int index, const SideArt& a) {
  const std::string side = a.side;
  const std::string field = a.field;
  eng::Object& layer = FullElement(screen, P::Indexed("StageObjs", index));
  layer.set_active(false);  // the screen shows the side being played
  FullImage(layer, "Back_" + field, Picture("back_" + side));
  Image(layer, "Title_" + field, {40, 40, 1000, 170},
        LoadLocalizedSprite(kFolder, "title_" + side));

  a.bubble = &Image(layer, "Fukidashi_" + field, P::kBubble, Picture("fukidashi_" + side));
  a.bubbles = LoadVariants(kFolder, "fukidashi_" + side);
  // Ranks count from 1 in the picture names and from 0 in the array: "boss_pasta_1" goes to slot
  // 0. This must come before the opponent's button below, which starts with slot 0.
  for (size_t rank = 1; rank <= a.opponents.size(); ++rank)
    a.opponents[rank - 1] = Picture(std::string("boss_") + a.opponent + "_" + std::to_string(rank));
  a.opponent_image =
      &ButtonImage(layer, a.field == std::string("Boss") ? "LasBossObj" : field + "Obj",
                   P::kOpponent, a.opponents[0], m, "SelectStageBoss");

  // Three stages spread wider than four, so either set fills the table.
  const int count = static_cast<int>(a.buttons.size());
  // Three stages give rows at 820, 1020 and 1220; four give 800, 970, 1140 and 1310.
  const float top = count == 3 ? 820.0f : 800.0f;
  const float step = count == 3 ? 200.0f : 170.0f;
  const std::string buttons = "StageBtnObjs_" + field;
  for (int i = 0; i < count; ++i) {
    const std::string name = "btn_" + side + "_" + std::to_string(i + 1);
    const Box box{90, top + step * i, 900, 140};
    a.buttons[i] =
        &StageButton(layer, m, a, P::Indexed(buttons.c_str(), i), box, Picture(name), i + 1);
    // Lies in the very same box as the first button and has its own picture, so only one of the
    // two should be active at a time.
    eng::UiImage& other = StageButton(layer, m, a, P::Indexed((buttons + "_Other").c_str(), i), box,
                                      Picture(name + "_other"), i + 1);
    other.object().set_active(false);
    a.others[i] = &other;
  }
  // The stamps sit on top of the buttons, so a dimmed button leaves them bright.
  for (int i = 0; i < count; ++i) {
    // Starts 5 pixels above its button and is 10 higher, which centres it on the row for either
    // spacing.
    eng::UiImage& mark = Image(layer, P::Indexed((buttons + "_Clear").c_str(), i),
                               {880, top - 5 + step * i, 150, 150}, Picture("clear_mark"));
    mark.raycast_target = false;
    mark.object().set_active(false);
    a.marks[i] = eng::Ref<eng::Object>(&mark.object());
  }
  return layer;
}

}  // namespace

void BuildSelectStageScene_Ex(eng::World& world) {
  EnsureLongLivedObjects(world);
  // Has to exist before the table below, whose rows hold references to its fields.
  M& m = world.create("StageSelectManager_Ex").add<M>();
  world.set_controller(m);

  eng::Object& screen = MakeScreenRoot(world, "StageSelectCanvas");
  // The ramen side (rice in noodle mode) faces the pasta, the pasta side the
  // ramen, and the last-boss side the last boss itself.
  const SideArt sides[] = {
      {"ramen", "Ramen", "pasta", &M::SelectRamen, m.StageBtnObjs_Ramen, m.StageBtnObjs_Ramen_Other,
       m.StageBtnObjs_Ramen_Clear, m.RamenObj, m.ramen_boss_sps, m.Fukidashi_Ramen,
       m.FukidashiSP_Ramen},
      {"pasta", "Pasta", "ramen", &M::SelectPasta, m.StageBtnObjs_Pasta, m.StageBtnObjs_Pasta_Other,
       m.StageBtnObjs_Pasta_Clear, m.PastaObj, m.pasta_boss_sps, m.Fukidashi_Pasta,
       m.FukidashiSP_Pasta},
      {"boss", "Boss", "last", &M::SelectLastBoss, m.StageBtnObjs_Boss, m.StageBtnObjs_Boss_Other,
       m.StageBtnObjs_Boss_Clear, m.LasBossObj, m.last_boss_sps, m.Fukidashi_Boss,
       m.FukidashiSP_Boss},
  };
  // A row's position in the table is also its slot in StageObjs and the number in its layer's
  // name: ramen 0, pasta 1, last boss 2.
  for (size_t i = 0; i < std::size(sides); ++i)
    m.StageObjs[i] = eng::Ref<eng::Object>(&BuildSide(screen, m, static_cast<int>(i), sides[i]));
  AddSideSelectFoot(screen, m);
}

}  // namespace game
