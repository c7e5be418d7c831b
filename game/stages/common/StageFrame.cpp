/*
 * Builds what stages share: the world camera and background, and screen layers stacked by canvas
 * order, not by the order they are built in. BuildStageFrame makes the interface and the rule
 * card, and BuildGameCanvas the layer under both. Elements that play reaches later are handed to
 * the GameManager as references, and taps are bound by operation name, so those strings must match
 * what the controller exposes. LoadRuleCard only returns sprites; the caller stores them.
 */
#include "game/stages/common/StageFrame.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "game/common/LocalizeUtil.h"

namespace game {
namespace {

constexpr const char* kFolder = "Stage";
// Layers from the bottom: the stage's controls, the interface, the rule card.
constexpr int kGameOrder = 0;
constexpr int kUiOrder = 10;
constexpr int kRuleOrder = 20;

constexpr eng::Color kInk{0x4A / 255.0f, 0x2A / 255.0f, 0x1A / 255.0f, 1};

// The stage name and rule text start with no picture and are reached through the references kept
// in `m`. Neither is a raycast target, so a tap on them is left to the full-screen button behind.
void BuildRuleCard(eng::World& world, GameManager& m) {
  eng::Object& rule = BuildRuleLayer(world, "CanvasRule", kRuleOrder, m, "GameStart");
  m.CanvasRule = eng::Ref<eng::Object>(&rule);
  eng::UiImage& name = Image(rule, "Rule_StageName", {110, 300, 860, 250}, nullptr);
  name.preserve_aspect = true;
  name.raycast_target = false;
  m.Rule_StageName = eng::Ref<eng::UiImage>(&name);
  eng::UiImage& text = Image(rule, "Rule_Text", {110, 590, 860, 800}, nullptr);
  text.preserve_aspect = true;
  text.raycast_target = false;
  m.Rule_Text = eng::Ref<eng::UiImage>(&text);
}

void BuildInterface(eng::World& world, GameManager& m, const StageFrameLayout& layout) {
  eng::Object& ui = StageLayer(world, "CanvasUI", kUiOrder);
  m.CanvasUI = eng::Ref<eng::Object>(&ui);

  eng::UiImage& back =
      ButtonImage(ui, "BackButton", kBackBox, FramePicture("btn_back"), m, "PushBackSelectButton");
  m.BackButton = eng::Ref<eng::Object>(&back.object());
  m.ScoreText = &StageCounter(ui, "hud_score", "ScoreText", kScoreBox, 110);
  m.TimerText = &StageCounter(ui, "hud_timer", "TimerText", kTimerBox, 100);

  eng::Ref<eng::Object>* icons[] = {&m.Life01, &m.Life02, &m.Life03, &m.Life04, &m.Life05};
  // The capped count also places the row. With 3 lives only Life01 to Life03 are built and the
  // other references stay as they were; 0 builds none.
  const int lives = std::min(layout.lives, GameManager::kLifeIcons);
  for (int i = 0; i < lives; ++i) {
    const std::string name = "Life0" + std::to_string(i + 1);
    eng::UiImage& icon =
        Image(ui, name, LifeIconBox(i, lives), layout.life ? layout.life : FramePicture("life"));
    icon.raycast_target = false;
    *icons[i] = eng::Ref<eng::Object>(&icon.object());
  }

  eng::UiImage& banner = Image(ui, layout.banner, kBannerBox, FramePicture("start_banner"));
  banner.raycast_target = false;
  m.StartAnime = eng::Ref<eng::UiImage>(&banner);
  LoadVariants(kFolder, "start_banner", m.StartAnime_E, m.StartAnime_K, m.StartAnime_S,
               m.StartAnime_T);
}

}  // namespace

Sprite FramePicture(const char* name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

// Callers get the full-size child that carries `name`; the canvas above it has "Root" added to its
// name. References such as `m.CanvasUI` therefore point at the child.
eng::Object& StageLayer(eng::World& world, const char* name, int order) {
  eng::Object& canvas = eng::make_canvas(world, std::string(name) + "Root", order);
  return FullElement(canvas, name);
}

eng::UiText& StageCounter(eng::Object& parent, const char* plate, const char* name, Box box,
                          float digits_from) {
  eng::UiImage& back = Image(parent, std::string(name) + "Plate", box, FramePicture(plate));
  back.raycast_target = false;
  // Leaves 16 pixels free at the right edge. The score plate, x 176 and 330 wide with 110 taken by
  // its icon, gives digits from 286, 204 wide, ending at 490 of 506.
  const Box inside{box.x + digits_from, box.y, box.w - digits_from - 16, box.h};
  eng::UiText& text = Element(parent, name, inside).add<eng::UiText>();
  text.font = "Fonts/07Gosic-Bold";
  text.font_size = 84;
  text.bold = true;
  text.color = kInk;
  text.align = eng::TextAlign::center;
  text.vertical_align = eng::VerticalAlign::middle;
  text.wrap = false;
  text.raycast_target = false;
  text.text = "0";
  return text;
}

Box LifeIconBox(int index, int lives) {
  // Up to three lives fit beside the clock; five go on a row of their own.
  const float row = lives > 3 ? 172 : 52;
  // Placed back from the right, so the last icon ends at 1058 for any count. With 3 lives the
  // first sits at 794, just past the clock plate's end at 792. With 5 it sits at 614 and would
  // cover the clock, hence the row at 172, below the plates' bottom at 158.
  return {1064.0f - static_cast<float>(lives - index) * 90.0f, row, 84, 84};
}

eng::Object& BuildRuleLayer(eng::World& world, const char* name, int order,
                            eng::Behaviour& controller, const char* op) {
  eng::Object& rule = StageLayer(world, name, order);
  // The whole screen takes the tap, not only the card: a child should not
  // have to aim.
  eng::UiImage& dim = rule.add<eng::UiImage>();
  dim.color = {0.16f, 0.09f, 0.05f, 0.55f};
  rule.add<eng::Button>().on_click_call(controller, op);

  Image(rule, "RuleCard", kRuleCardBox, FramePicture("rule_card")).raycast_target = false;
  Image(rule, "Rule_Tap", {190, 1450, 700, 170}, LoadLocalizedSprite(kFolder, "tap_start"))
      .raycast_target = false;
  return rule;
}

eng::Object& MakeStageCamera(eng::World& world, eng::Color background) {
  eng::Object& o = world.create("Main Camera");
  o.add<eng::Camera>().background = background;
  return o;
}

eng::Object& MakeStageBackground(eng::World& world, Sprite picture) {
  eng::Object& o = world.create("Background");
  auto& sprite = o.add<eng::SpriteRenderer>();
  sprite.picture = std::move(picture);
  // Far below the pieces' own orders, so it stays behind them whenever it was created.
  sprite.sorting_order = -100;
  return o;
}

GameManager::RuleCard LoadRuleCard(std::string_view folder) {
  const std::string base(folder);
  GameManager::RuleCard card;
  // Japanese fills Img_J and RuleText_J, any other language only Img; the fields not chosen keep
  // their defaults.
  const bool japanese = CurrentLang() == Lang::J;
  (japanese ? card.Img_J : card.Img) =
      LoadSprite(base + (japanese ? "/stage_name_j" : "/stage_name"));
  if (japanese) card.RuleText_J = LoadSprite(base + "/rule_text");
  LoadVariants(folder, "rule_text", card.RuleText_E, card.RuleText_K, card.RuleText_S,
               card.RuleText_T);
  return card;
}

void BuildStageFrame(eng::World& world, GameManager& m, const StageFrameLayout& layout) {
  BuildInterface(world, m, layout);
  BuildRuleCard(world, m);
}

eng::Object& BuildGameCanvas(eng::World& world, GameManager& m) {
  eng::Object& game = StageLayer(world, "CanvasGame", kGameOrder);
  m.CanvasGame = eng::Ref<eng::Object>(&game);
  return game;
}

}  // namespace game
