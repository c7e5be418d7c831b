/*
 * Builds the stage's objects and hands the manager refs to what it moves, shows or deals. The
 * manager is made first, then the scenery, trays, carried copy and lines, with the frame last.
 * Objects that move get _Start and _End marks under the same parent, so the manager can copy a
 * mark's local position straight onto them. All line items share one carried copy, and the drop
 * areas take their names from the constants that ItemUseAction compares.
 */
#include "game/noodle/ramen/stage03/GohanExStage03Scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/noodle/common/ExStageFrame.h"
#include "game/noodle/common/ItemUseCheck.h"
#include "game/noodle/ramen/stage03/DraggableUI.h"
#include "game/noodle/ramen/stage03/ExGameManager_G03.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr const char* kFolder = "ExG03";

// Screen pixels. A line is one screen wide and passes from wholly off the
// left edge to wholly off the right, its items a finger's width apart.
constexpr float kBeltY[] = {470, 700, 930};
// Indexed by line number like kBeltY, so both need an entry for each of the kLines lines.
constexpr int kMaxWait[] = {2, 3, 4};
constexpr int kSlots = 4;
constexpr float kSlotStep = 270;
constexpr float kItem = 180;
constexpr float kLineH = 190;
// The roller slides from x -120 to 0 and is 1200 wide, so it covers the screen's 0 to 1080
// throughout: -120 + 1200 = 1080 at one end, 0 to 1200 at the other.
constexpr Box kRoller{-120, 1040, 1200, 60};
constexpr float kRollerPeriod = 120;
constexpr Box kRamenTray{50, 1150, 470, 400};
constexpr Box kGohanTray{560, 1150, 470, 400};
// Where full trays are carried: off their own side of the screen.
constexpr float kRamenAway = -600;
// The ramen tray's right edge ends at -600 + 470 = -130, and the rice tray's left edge at 1120,
// beyond the 1080 wide screen.
constexpr float kGohanAway = 1120;
constexpr float kBowl = 140;
// Smaller than the 180 pixel picture, so a mere brush of the picture's edge against a tray does
// not count as contact.
constexpr eng::Vec2 kCarriedArea{110, 110};

Sprite Pic(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

Box At(Box b, float x) {
  b.x = x;
  return b;
}

void BuildLine(eng::Object& game, ExGameManager_G03& m, int i, ExG03_DraggObj& carried) {
  ExGameManager_G03::Line& l = m.lines[i];
  l.maxWait = kMaxWait[i];
  const std::string n = "Line0" + std::to_string(i + 1);
  // The right edge is at -1080 + 1080 = 0, just off the left side; the end mark at x 1080 is 2160
  // pixels further on. For the first line y is 470 - 95 = 375.
  const Box at_start{-1080, kBeltY[i] - kLineH / 2, 1080, kLineH};
  Image(game, n + "_Belt", {0, kBeltY[i] - 100, 1080, 200}, Pic("belt")).raycast_target = false;
  l.start = eng::Ref<eng::Object>(&Element(game, n + "_Start", at_start));
  l.end = eng::Ref<eng::Object>(&Element(game, n + "_End", At(at_start, 1080)));
  eng::Object& line = Element(game, n, at_start);
  l.line = eng::Ref<eng::Object>(&line);
  const std::string slot = "target_obj0" + std::to_string(i + 1);
  for (int k = 0; k < kSlots; ++k) {
    // Slot centres lie at 135, 405, 675 and 945, so the left edges are 45, 315, 585 and 855, with
    // 90 pixels between items.
    const float x = kSlotStep / 2 + kSlotStep * k - kItem / 2;
    eng::UiImage& img = Image(line, slot + "[" + std::to_string(k) + "]",
                              {x, (kLineH - kItem) / 2, kItem, kItem}, nullptr);
    auto& target = img.object().add<ExG03_Target>();
    target.T_Img = eng::Ref<eng::UiImage>(&img);
    // T_Img must be set by now, since hiding works through the image; the item stays unseen until
    // TargetStart deals it.
    target.SetDraggable(false);
    img.object().add<DraggableUI>().DraggObj = eng::Ref<ExG03_DraggObj>(&carried);
    l.target_obj.emplace_back(&target);
  }
}

eng::Object& BuildTray(eng::Object& game, const char* name, Box box, float away, const Sprite& tray,
                       const Sprite& bowl, const char* drop,
                       std::array<eng::Ref<eng::Object>, ExGameManager_G03::kTrayBowls>& bowls,
                       eng::Ref<eng::Object>& start, eng::Ref<eng::Object>& end) {
  start = eng::Ref<eng::Object>(&Element(game, std::string(name) + "_Start", box));
  end = eng::Ref<eng::Object>(&Element(game, std::string(name) + "_End", At(box, away)));
  eng::UiImage& img = Image(game, name, box, tray);
  img.raycast_target = false;
  const std::string field = std::string(name) == "Ob_Ramen" ? "Obon_Ramens" : "Obon_Gohans";
  // In a 470 wide tray the centres are 81, 235 and 389, so the 140 wide bowls stand 14 apart and
  // 11 from either edge.
  const float xs[] = {box.w / 2 - kBowl * 1.1f, box.w / 2, box.w / 2 + kBowl * 1.1f};
  for (int i = 0; i < ExGameManager_G03::kTrayBowls; ++i) {
    eng::UiImage& b = Image(img.object(), field + "[" + std::to_string(i) + "]",
                            {xs[i] - kBowl / 2, 190, kBowl, kBowl}, bowl);
    b.raycast_target = false;
    b.object().set_active(false);
    bowls[i] = eng::Ref<eng::Object>(&b.object());
  }
  // The drop area is a child of the tray, so it leaves and returns with it.
  eng::Object& area = FullElement(img.object(), drop);
  area.add<eng::BoxCollider2D>(eng::Vec2{box.w, box.h}).set_trigger(true);
  return img.object();
}

}  // namespace

void BuildGohanExStage03(eng::World& world) {
  auto& m = MakeExStageManager<ExGameManager_G03>(world, "ExGameManager_G03");
  // The order must match kGohan 0, kRamen 1 and kBomb 2, because a dealt kind is used as the index
  // into target_sp.
  for (const char* kind : {"item_gohan", "item_ramen", "item_bomb"})
    m.target_sp.push_back(Pic(kind));

  eng::Object& game = BuildExGameCanvas(world);
  FullImage(game, "Background", Pic("bg")).raycast_target = false;
  m.Roller_Start = eng::Ref<eng::Object>(&Element(game, "Roller_Start", kRoller));
  m.Roller_End =
      eng::Ref<eng::Object>(&Element(game, "Roller_End", At(kRoller, kRoller.x + kRollerPeriod)));
  eng::UiImage& roller = Image(game, "Roller", kRoller, Pic("roller"));
  roller.raycast_target = false;
  m.Roller = eng::Ref<eng::Object>(&roller.object());

  // BuildTray returns the tray and fills the bowl array and both marks through its reference
  // parameters.
  m.Ob_Ramen = eng::Ref<eng::Object>(&BuildTray(game, "Ob_Ramen", kRamenTray, kRamenAway,
                                                LoadLocalizedSprite(kFolder, "tray_ramen"),
                                                Pic("bowl_ramen"), ExGameManager_G03::kRamenDrop,
                                                m.Obon_Ramens, m.Ob_Ramen_Start, m.Ob_Ramen_End));
  m.Ob_Gohon = eng::Ref<eng::Object>(&BuildTray(game, "Ob_Gohon", kGohanTray, kGohanAway,
                                                LoadLocalizedSprite(kFolder, "tray_gohan"),
                                                Pic("bowl_gohan"), ExGameManager_G03::kGohanDrop,
                                                m.Obon_Gohans, m.Ob_Gohon_Start, m.Ob_Gohon_End));

  // The carried bowl, made first so the lines can name it, is moved last in
  // the layer below so it is drawn over belts and trays.
  eng::UiImage& copy = Image(game, "DraggObj", {0, 0, kItem, kItem}, nullptr);
  copy.raycast_target = false;
  copy.object().add<eng::Rigidbody2D>(eng::BodyType::kKinematic);
  copy.object().add<eng::BoxCollider2D>(kCarriedArea).set_trigger(true);
  copy.object().add<ItemUseCheck>();
  auto& carried = copy.object().add<ExG03_DraggObj>();
  carried.Img = eng::Ref<eng::UiImage>(&copy);
  copy.object().set_active(false);
  for (int i = 0; i < ExGameManager_G03::kLines; ++i) BuildLine(game, m, i, carried);
  copy.object().set_last_sibling();

  BuildExStageFrame(world, m, {.folder = kFolder, .lives = true});
}

}  // namespace game
