#include "game/stages/bread/stage02/PanStage02Scene.h"

#include <array>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/LongLivedObjects.h"
#include "game/stages/bread/stage02/Corn.h"
#include "game/stages/bread/stage02/Finger.h"
#include "game/stages/bread/stage02/GameManager_P05.h"
#include "game/stages/common/HoldButton.h"
#include "game/stages/common/StageFrame.h"

namespace game {
namespace {

constexpr const char* kFolder = "Pan02";
constexpr eng::Color kTableColour{0xFF / 255.0f, 0xF6 / 255.0f, 0xE8 / 255.0f, 1};

// The kernels as the bowl is served: the first twenty spread over the whole
// soup, the ten more of challenge mode in the gaps, none on the spoon yet.
constexpr std::array<eng::Vec2, GameManager_P05::kCorns> kCornsAt{{
    {-2.0f, 0.45f},   {-1.0f, 0.5f},   {0.0f, 0.42f},    {1.0f, 0.5f},     {2.0f, 0.45f},
    {-1.5f, -0.15f},  {-0.5f, -0.1f},  {0.5f, -0.18f},   {1.5f, -0.12f},   {2.2f, -0.45f},
    {-2.1f, -0.75f},  {-1.0f, -0.7f},  {0.0f, -0.75f},   {0.85f, -0.62f},  {-1.6f, -1.35f},
    {-0.5f, -1.3f},   {0.5f, -1.45f},  {-2.0f, -1.8f},   {-1.0f, -1.8f},   {0.0f, -1.8f},
    {-1.06f, -1.28f}, {-0.48f, 0.57f}, {-2.15f, -0.19f}, {-1.5f, 0.55f},   {0.88f, -1.85f},
    {1.5f, 0.43f},    {0.5f, 0.46f},   {-1.0f, -0.03f},  {-0.02f, -0.25f}, {-2.18f, -1.31f},
}};
// The spoon lies in the right of the bowl, its handle up against the rim.
constexpr float kSpoonX = 1.6f;
// The spoon's bowl, and a kernel: a kernel rides when the two overlap.
constexpr float kSpoonRadius = 0.5f;
constexpr float kCornRadius = 0.22f;
constexpr float kFingerRadius = 0.26f;
// The bread rests on its board above the bowl, and dips in from the upper right.
constexpr eng::Vec2 kFranceRestAt{0, 2.75f};
constexpr eng::Vec2 kFranceDipAt{0.7f, -0.2f};
constexpr int kFingerOrder = 6;
constexpr int kFranceOrder = 8;

// The soup takes the touches; the scoop button sits under the bowl, clear of
// the banner ad along the bottom.
constexpr Box kSoupArea{0, 640, 1080, 870};
constexpr Box kScoopButton{250, 1530, 580, 220};

Sprite Pic(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

eng::Object& SpriteObject(eng::World& world, std::string name, eng::Vec2 at, Sprite picture,
                          int order) {
  eng::Object& o = world.create(std::move(name));
  o.set_position(at);
  auto& sprite = o.add<eng::SpriteRenderer>();
  sprite.picture = std::move(picture);
  sprite.sorting_order = order;
  return o;
}

// Moved by the stage's code alone, yet it must meet the others' outlines.
eng::CircleCollider2D& Touching(eng::Object& o, float radius, bool trigger) {
  o.add<eng::Rigidbody2D>(eng::BodyType::kKinematic).set_gravity_scale(0);
  auto& circle = o.add<eng::CircleCollider2D>(radius);
  circle.set_trigger(trigger);
  return circle;
}

void BuildCorns(eng::World& world, GameManager_P05& m) {
  const Sprite picture = Pic("corn");
  for (int i = 0; i < GameManager_P05::kCorns; ++i) {
    eng::Object& o = SpriteObject(world, "corns[" + std::to_string(i) + "]", kCornsAt[i], picture,
                                  GameManager_P05::kCornOrder);
    o.set_tag(Corn::kTag);
    Touching(o, kCornRadius, false);
    o.add<Corn>();
    m.corns[i] = eng::Ref<eng::Object>(&o);
  }
}

void BuildPieces(eng::World& world, GameManager_P05& m) {
  eng::Object& spoon = SpriteObject(world, "Spoon", {kSpoonX, GameManager_P05::kSpoonRestY},
                                    Pic("spoon"), GameManager_P05::kSpoonOrder);
  spoon.set_tag(Corn::kSpoonTag);
  Touching(spoon, kSpoonRadius, true);
  m.Spoon = eng::Ref<eng::Object>(&spoon);

  eng::Object& finger = SpriteObject(world, "Finger", {0, 0}, Pic("finger"), kFingerOrder);
  Touching(finger, kFingerRadius, true);
  finger.add<Finger>().gameManager = eng::Ref<GameManager_P05>(&m);
  finger.set_active(false);
  m.Finger = eng::Ref<eng::Object>(&finger);

  m.ObjFrance = &SpriteObject(world, "ObjFrance", kFranceRestAt, Pic("france_rest"), kFranceOrder);
  eng::Object& dipped =
      SpriteObject(world, "FrancePan", kFranceDipAt, Pic("france_dip"), kFranceOrder);
  dipped.set_active(false);
  m.FrancePan = eng::Ref<eng::Object>(&dipped);
}

void BuildControls(eng::Object& canvas, GameManager_P05& m) {
  eng::UiImage& soup = Image(canvas, "Soup", kSoupArea, nullptr);
  soup.color = {1, 1, 1, 0};
  soup.object().add<HoldButton>().Bind(m, "TouchStart", "TouchEnd");
  eng::UiImage& scoop =
      ButtonImage(canvas, "ScoopButton", kScoopButton, Pic("btn_scoop"), m, "Scoop");
  m.ScoopButton = eng::Ref<eng::UiImage>(&scoop);
  LoadVariants(kFolder, "btn_scoop", m.ScoopButton_E, m.ScoopButton_K, m.ScoopButton_S,
               m.ScoopButton_T);
}

}  // namespace

void BuildPanStage02(eng::World& world) {
  EnsureLongLivedObjects(world);
  GameManager_P05& m = world.create("GameManager_P05").add<GameManager_P05>();
  world.set_controller(m);

  m.mainCamera = eng::Ref<eng::Camera>(MakeStageCamera(world, kTableColour).get<eng::Camera>());
  MakeStageBackground(world, Pic("bg"));
  BuildCorns(world, m);
  BuildPieces(world, m);

  const GameManager::RuleCard card = LoadRuleCard(kFolder);
  m.Stage2_Img = card.Img;
  m.Stage2_Img_J = card.Img_J;
  m.Stage2_RuleText_J = card.RuleText_J;
  m.Stage2_RuleText_E = card.RuleText_E;
  m.Stage2_RuleText_K = card.RuleText_K;
  m.Stage2_RuleText_S = card.RuleText_S;
  m.Stage2_RuleText_T = card.RuleText_T;

  BuildControls(BuildGameCanvas(world, m), m);
  BuildStageFrame(world, m, {.banner = "StartText", .gohan = false, .stage = 2});
}

}  // namespace game
