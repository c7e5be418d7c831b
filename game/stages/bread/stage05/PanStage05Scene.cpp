#include "game/stages/bread/stage05/PanStage05Scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/LongLivedObjects.h"
#include "game/common/MainController.h"
#include "game/stages/bread/stage05/CardMoving.h"
#include "game/stages/bread/stage05/GameManager_P04.h"
#include "game/stages/common/StageFrame.h"

namespace game {
namespace {

constexpr const char* kFolder = "Pan05";
constexpr eng::Color kTable{0xFF / 255.0f, 0xF6 / 255.0f, 0xE8 / 255.0f, 1};

// A card's outline in world units, the size of its picture; a tap on its
// white rim still turns it.
constexpr eng::Vec2 kCardSize{1.1f, 1.46f};
constexpr int kMaruOrder = 20;
// The deal: five rows from the top of the drift box to its bottom, two
// columns for the ten cards of the normal game, four for the twenty of
// challenge mode, which then fill the box edge to edge.
constexpr int kRows = 5;
constexpr float kNormalColumns[] = {-0.9f, 0.9f};
constexpr float kChallengeColumns[] = {-CardMoving::kMaxX, -CardMoving::kMaxX / 3,
                                       CardMoving::kMaxX / 3, CardMoving::kMaxX};
// The table's edge, along the bottom under the last row and above the banner ad.
constexpr Box kTableEdge{0, 1680, 1080, 90};

Sprite Pic(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

eng::Vec2 DealSpot(int i, bool challenge) {
  const int columns = challenge ? 4 : 2;
  const float row_step = 2 * CardMoving::kMaxY / (kRows - 1);
  const float y = CardMoving::kMaxY - static_cast<float>(i / columns) * row_step;
  const float x = challenge ? kChallengeColumns[i % columns] : kNormalColumns[i % columns];
  return {x, y};
}

void BuildCards(eng::World& world, GameManager_P04& m) {
  const Sprite back = Pic("card_ura");
  const Sprite burnt = Pic("card_hazure");
  Sprite faces[CardMoving::kPictures];
  for (int n = 0; n < CardMoving::kPictures; ++n) faces[n] = Pic("card0" + std::to_string(n + 1));
  // The cards the mode leaves out stay hidden; their places only matter in play.
  const bool challenge = MainController::isomakemode;
  for (int i = 0; i < GameManager_P04::kCards; ++i) {
    eng::Object& o = world.create("cards[" + std::to_string(i) + "]");
    o.set_tag("Card");
    o.set_position(DealSpot(i % (challenge ? GameManager_P04::kCards : GameManager_P04::kNormalCards),
                            challenge));
    auto& sprite = o.add<eng::SpriteRenderer>();
    sprite.picture = back;
    sprite.sorting_order = CardMoving::kPlayOrder;
    o.add<eng::BoxCollider2D>(kCardSize).set_trigger(true);
    auto& card = o.add<CardMoving>();
    card.card_ura = back;
    card.card_hazure = burnt;
    Sprite* slots[] = {&card.card01, &card.card02, &card.card03, &card.card04, &card.card05,
                       &card.card06, &card.card07, &card.card08, &card.card09};
    for (int n = 0; n < CardMoving::kPictures; ++n) *slots[n] = faces[n];
    m.cards[i] = eng::Ref<CardMoving>(&card);
  }
}

eng::Object& Maru(eng::World& world, const char* name, const Sprite& picture) {
  eng::Object& o = world.create(name);
  auto& sprite = o.add<eng::SpriteRenderer>();
  sprite.picture = picture;
  sprite.sorting_order = kMaruOrder;
  return o;
}

}  // namespace

void BuildPanStage05(eng::World& world) {
  EnsureLongLivedObjects(world);
  GameManager_P04& m = world.create("GameManager_P04").add<GameManager_P04>();
  world.set_controller(m);

  MakeStageCamera(world, kTable);
  MakeStageBackground(world, Pic("bg"));
  BuildCards(world, m);
  const Sprite maru = Pic("maru");
  m.Maru01 = eng::Ref<eng::Object>(&Maru(world, "Maru01", maru));
  m.Maru02 = eng::Ref<eng::Object>(&Maru(world, "Maru02", maru));

  const GameManager::RuleCard card = LoadRuleCard(kFolder);
  m.Stage5_Img = card.Img;
  m.Stage5_Img_J = card.Img_J;
  m.Stage5_RuleText_J = card.RuleText_J;
  m.Stage5_RuleText_E = card.RuleText_E;
  m.Stage5_RuleText_K = card.RuleText_K;
  m.Stage5_RuleText_S = card.RuleText_S;
  m.Stage5_RuleText_T = card.RuleText_T;

  eng::Object& game = BuildGameCanvas(world, m);
  Image(game, "TableEdge", kTableEdge, Pic("table_edge")).raycast_target = false;
  BuildStageFrame(world, m, {.banner = "StartText", .lives = GameManager_P04::kLives, .gohan = false, .stage = 5});
}

}  // namespace game
