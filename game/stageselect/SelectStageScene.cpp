/*
 * Builds the stage select screen for rice and bread as two full layers on one canvas, of which the
 * manager shows one at a time. Both layers come from the same BuildSide, which stores each piece
 * in the manager's field for that side. What depends on saved progress is left blank or hidden
 * here, and StageSelectManager fills it in when it starts or changes side. Buttons reach the
 * manager by operation name, except the stage buttons, which call it directly with their number.
 */
#include "game/stageselect/SelectStageScene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/common/LongLivedObjects.h"
#include "game/common/MainController.h"
#include "game/shell/modeselect/SideSelectFoot.h"
#include "game/shell/title/ScreenParts.h"
#include "game/stageselect/StageNameLabel.h"
#include "game/stageselect/StageSelectManager.h"
#include "game/stageselect/StageSelectParts.h"

namespace game {
namespace {

constexpr const char* kFolder = "StageSelect";
using M = StageSelectManager;

Sprite Picture(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

// The Japanese picture and its four variants, in the order J, E, K, S, T.
void LoadBubbles(const std::string& name, Sprite& j, Sprite& e, Sprite& k, Sprite& s, Sprite& t) {
  j = Picture(name);
  // Each variant goes by a prefix on the Japanese name: "fukidashi_gohan" is joined by
  // "e_fukidashi_gohan", "k_fukidashi_gohan" and so on.
  for (auto [sprite, prefix] : {std::pair{&e, "e_"}, {&k, "k_"}, {&s, "s_"}, {&t, "t_"}})
    *sprite = Picture(prefix + name);
}

using P = StageSelectParts;
constexpr Box kOpponent = P::kOpponent;
constexpr Box kBubble = P::kBubble;

// One side's layer: header, switch, bubbles, its challenge opponent, the
// special breakfast and the five stages with their completion stamps.
struct SideArt {
  // Chooses which field of each rice and bread pair in the manager BuildSide fills.
  bool gohan;
  const char *side, *other;  // picture name parts: "gohan", "pan"
  // The first three name objects in the scene. The last two are operations and must match names
  // that the StageSelectManager constructor exposes.
  const char *canvas, *buttons, *marks, *special_op, *switch_op;
};

// The conditional expressions on the left of the assignments select the field to write to. The
// switch button is crossed on purpose: the rice layer holds ModePanButton, which leads to the
// bread side, and the other way round.
void BuildSide(eng::Object& screen, M& m, const SideArt& a) {
  const std::string side = a.side;
  eng::Object& layer = FullElement(screen, a.canvas);
  (a.gohan ? m.CanvasGohanStage : m.CanvasPanStage) = eng::Ref<eng::Object>(&layer);

  Image(layer, std::string("Title_") + (a.gohan ? "Gohan" : "Pan"), {40, 40, 820, 170},
        LoadLocalizedSprite(kFolder, "title_" + side));
  (a.gohan ? m.ModePanButton : m.ModeGohanButton) =
      &ButtonImage(layer, a.gohan ? "ModePanButton" : "ModeGohanButton", {880, 40, 170, 170},
                   Picture(std::string("btn_mode_") + a.other), m, a.switch_op);

  const char* Cap = a.gohan ? "Gohan" : "Pan";
  (a.gohan ? m.Fukidashi_Gohan : m.Fukidashi_Pan) =
      &Image(layer, std::string("Fukidashi_") + Cap, kBubble, nullptr);
  // The Japanese bubble of challenge mode is the scene's own picture.
  (a.gohan ? m.Fukidashi_Gohan_Omake : m.Fukidashi_Pan_Omake) =
      &Image(layer, std::string("Fukidashi_") + Cap + "_Omake", kBubble,
             Picture("fukidashi_" + side + "_omake"));
  (a.gohan ? m.OmakeFukidashis_Gohan : m.OmakeFukidashis_Pan) =
      LoadVariants(kFolder, "fukidashi_" + side + "_omake");
  // The ordinary bubble was created without a picture, so these five are loaded for LayOut to
  // choose from by language.
  if (a.gohan)
    LoadBubbles("fukidashi_gohan", m.Fukidashi_Gohan_J, m.Fukidashi_Gohan_E, m.Fukidashi_Gohan_K,
                m.Fukidashi_Gohan_S, m.Fukidashi_Gohan_T);
  else
    LoadBubbles("fukidashi_pan", m.Fukidashi_Pan_J, m.Fukidashi_Pan_E, m.Fukidashi_Pan_K,
                m.Fukidashi_Pan_S, m.Fukidashi_Pan_T);
  // Starts without a picture and hidden; in challenge mode ShowOpponent gives it one and LayOut
  // turns it on.
  eng::UiImage& omake_boss =
      ButtonImage(layer, std::string("BossImage_") + Cap + "_Omake", kOpponent, nullptr, m,
                  a.gohan ? "SelectGohan_Boss" : "SelectPan_Boss");
  omake_boss.object().set_active(false);
  (a.gohan ? m.BossImage_Gohan_Omake : m.BossImage_Pan_Omake) = &omake_boss;

  (a.gohan ? m.SpecialGohanButton : m.SpecialPanButton) =
      &ButtonImage(layer, a.gohan ? "SpecialGohanButton" : "SpecialPanButton", {40, 600, 560, 150},
                   LoadLocalizedSprite(kFolder, "btn_special_" + side), m, a.special_op);
  eng::UiImage& lock = Image(layer, a.gohan ? "SpecialGohanLock" : "SpecialPanLock",
                             {50, 746, 540, 48}, LoadLocalizedSprite(kFolder, "special_lock"));
  // The lock's box overlaps the bottom of the special button by four pixels (746 against 750), so
  // it must let touches through.
  lock.raycast_target = false;
  lock.object().set_active(false);
  (a.gohan ? m.SpecialGohanLock : m.SpecialPanLock) = eng::Ref<eng::Object>(&lock.object());

  auto& buttons = a.gohan ? m.gohan_stageButtons : m.pan_stageButtons;
  auto& marks = a.gohan ? m.StageBtnObjs_Gohan_Clear : m.StageBtnObjs_Pan_Clear;
  // These are pointers to the manager's own sprite fields, so writing through them in the loop
  // below fills the manager even though the array is a local copy.
  const auto others = m.StageButtonOthers(a.gohan);
  // Only one of the two sets can show: the language does not change while the scene lives.
  const bool japanese = P::IsJapanese();
  for (int i = 0; i < M::kStages; ++i) {
    const std::string name = "btn_" + side + "_" + std::to_string(i + 1);
    // Rows start at 800, 960, 1120, 1280 and 1440, and being 140 high they leave gaps of 20.
    // Outside Japanese the button starts blank and ShowStageButtons gives it the picture stored in
    // others.
    eng::UiImage& button = Image(layer, P::Indexed(a.buttons, i), {90, 800.0f + 160 * i, 900, 140},
                                 japanese ? Picture(name) : nullptr);
    if (!japanese) *others[i] = Picture(name + "_other");
    const int stage = i + 1;
    // The handler keeps a Ref and checks it on each press, so a press that finds no manager does
    // nothing. The stage number is copied and counts from 1, while i counts from 0.
    button.object().add<eng::Button>().on_click([ref = eng::Ref<M>(&m), stage] {
      if (M* manager = ref.get()) manager->PushStageSelectButton(stage);
    });
    buttons[i] = &button;
    if (!japanese) {
      // Must be a direct child of the button, since StageNameLabel takes its colour from the
      // parent's image.
      eng::UiImage& label =
          Image(button.object(), P::Indexed(a.buttons, i) + "Name", {334, 28, 440, 84},
                LoadLocalizedSprite(kFolder, "name_" + side + "_" + std::to_string(stage)));
      // Otherwise the name would catch the touches meant for the button beneath it.
      label.raycast_target = false;
      label.object().add<StageNameLabel>();
    }
  }
  // The stamps sit on top of the buttons, so a dimmed button leaves them bright.
  for (int i = 0; i < M::kStages; ++i) {
    // Each stamp is 150 high against the button's 140 and starts 5 pixels higher, so it is centred
    // on its row. ShowCompletion turns it on for a completed stage.
    eng::UiImage& mark = Image(layer, P::Indexed(a.marks, i), {880, 795.0f + 160 * i, 150, 150},
                               Picture("clear_mark"));
    mark.raycast_target = false;
    mark.object().set_active(false);
    marks[i] = eng::Ref<eng::Object>(&mark.object());
  }
}

}  // namespace

void BuildSelectStageScene(eng::World& world) {
  EnsureLongLivedObjects(world);
  M& m = world.create("StageSelectManager").add<M>();
  world.set_controller(m);

  eng::Object& screen = MakeScreenRoot(world, "StageSelectCanvas");
  // Only the mode's two backgrounds can show: the mode holds while the scene lives.
  const bool omake = MainController::isomakemode;
  (omake ? m.Back_Gohan_Omake : m.Back_Gohan) = Picture(omake ? "back_gohan_omake" : "back_gohan");
  (omake ? m.Back_Pan_Omake : m.Back_Pan) = Picture(omake ? "back_pan_omake" : "back_pan");
  // In challenge mode Back_Gohan has not been loaded; LayOut sets the proper background for the
  // mode and side when the manager starts.
  m.BackImage = &FullImage(screen, "BackImage", m.Back_Gohan);

  for (int rank = 1; rank <= 2; ++rank) {
    const std::string r = "_" + std::to_string(rank);
    // Rank 1 goes to slot 0 and rank 2 to slot 1, the same shift ShowOpponent makes with
    // boss_rank. The pair belonging to the other mode stays empty.
    if (omake) {
      m.hiyashi_boss_sps[rank - 1] = Picture("boss_hiyashi" + r);
      m.penne_boss_sps[rank - 1] = Picture("boss_penne" + r);
    } else {
      m.pan_boss_sps[rank - 1] = Picture("boss_pan" + r);
      m.gohan_boss_sps[rank - 1] = Picture("boss_gohan" + r);
    }
  }
  // Picture and operation look crossed but belong together: the bread boss is the opponent on the
  // rice side, so pressing it calls SelectGohan_Boss. In challenge mode LayOut hides both of these
  // images, so their empty pictures don't show.
  m.BossImage_Pan =
      &ButtonImage(screen, "BossImage_Pan", kOpponent, m.pan_boss_sps[0], m, "SelectGohan_Boss");
  m.BossImage_Gohan =
      &ButtonImage(screen, "BossImage_Gohan", kOpponent, m.gohan_boss_sps[0], m, "SelectPan_Boss");

  BuildSide(screen, m,
            {true, "gohan", "pan", "CanvasGohanStage", "gohan_stageButtons",
             "StageBtnObjs_Gohan_Clear", "PushSpecialGohan", "SelectGameMode_Pan"});
  BuildSide(screen, m,
            {false, "pan", "gohan", "CanvasPanStage", "pan_stageButtons", "StageBtnObjs_Pan_Clear",
             "PushSpecialPan", "SelectGameMode_Gohan"});
  AddSideSelectFoot(screen, m);
}

}  // namespace game
