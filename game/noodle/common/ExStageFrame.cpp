/*
 * Builds the layers a noodle stage shares and fills in the manager's references to the parts it
 * works with during play. Layer order decides what covers what: the stage's pieces at 0, the
 * interface at 10, the rule card at 20 and the back button at 30. Control returns to the manager
 * by name, through "StartAnimation" from the rule card and "SelectBack" from the button.
 */
#include "game/noodle/common/ExStageFrame.h"

#include <string>

#include "game/common/LocalizeUtil.h"
#include "game/shell/title/ScreenParts.h"
#include "game/stages/common/StageFrame.h"

namespace game {
namespace {

// The main stages' frame pictures serve here too, so every stage looks alike.
constexpr const char* kFrameFolder = "Stage";
// Layers from the bottom: the stage's pieces, the interface, the rule card,
// the back button.
constexpr int kGameOrder = 0;
constexpr int kUiOrder = 10;
constexpr int kRuleOrder = 20;
constexpr int kBackOrder = 30;

}  // namespace

void BuildExStageFrame(eng::World& world, ExGameManager& m, const ExStageFrameLayout& layout) {
  eng::Object& ui = StageLayer(world, "CanvasUI", kUiOrder);
  m.score_txt = &StageCounter(ui, "hud_score", "score_txt", kScoreBox, 110);
  m.TimerText = &StageCounter(ui, "hud_timer", "TimerText", kTimerBox, 100);
  if (layout.lives) {
    const Sprite heart = FramePicture("life");
    for (int i = 0; i < ExGameManager::kLives; ++i) {
      eng::UiImage& icon = Image(ui, "lifes[" + std::to_string(i) + "]",
                                 LifeIconBox(i, ExGameManager::kLives), heart);
      // The icons lie above the stage's layer, so they must not take touches meant for the pieces
      // below.
      icon.raycast_target = false;
      m.lifes[i] = eng::Ref<eng::Object>(&icon.object());
    }
  }
  eng::UiImage& banner = Image(ui, "StartAnime", kBannerBox, FramePicture("start_banner"));
  banner.raycast_target = false;
  // Built hidden, because the rule card comes first.
  banner.object().set_active(false);
  m.StartAnime = eng::Ref<eng::UiImage>(&banner);
  m.StartAnime_Sp = LoadVariants(kFrameFolder, "start_banner");

  eng::Object& rule = BuildRuleLayer(world, "Rule", kRuleOrder, m, "StartAnimation");
  m.Rule = eng::Ref<eng::Object>(&rule);
  const Box card = kRuleCardBox;
  // Only Japanese gets its picture here, since Rule_Sp holds just the other four languages; in
  // those the image starts with no picture.
  eng::UiImage& img =
      Image(rule, "RuleImg", {card.x + 50, card.y + 70, card.w - 100, 1120},
            CurrentLang() == Lang::J ? LoadSprite(std::string(layout.folder) + "/rule") : nullptr);
  img.preserve_aspect = true;
  img.raycast_target = false;
  m.RuleImg = eng::Ref<eng::UiImage>(&img);
  m.Rule_Sp = LoadVariants(layout.folder, "rule");

  eng::Object& top = StageLayer(world, "CanvasBack", kBackOrder);
  // Only the button takes touches: the layer over the whole screen must not.
  eng::UiImage& back =
      ButtonImage(top, "BackButton", kBackBox, FramePicture("btn_back"), m, "SelectBack");
  m.BackButton = eng::Ref<eng::Object>(&back.object());
}

eng::Object& BuildExGameCanvas(eng::World& world, const char* name) {
  return StageLayer(world, name, kGameOrder);
}

}  // namespace game
