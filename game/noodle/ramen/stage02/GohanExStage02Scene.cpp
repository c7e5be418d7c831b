/*
 * Builds the slot machine: three reels, the machine picture over them, then the stop buttons, the
 * lever and the frame. Each reel gets two equal strips of ten slots, start and end markers for
 * their travel, and an aim with a trigger area that meets the slots' own. The manager moves the
 * strips between the markers, and the slot names tell the aim which dealt picture is passing.
 */
#include "game/noodle/ramen/stage02/GohanExStage02Scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/noodle/common/ExStageFrame.h"
#include "game/noodle/ramen/stage02/ExGameManager_G02.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr const char* kFolder = "ExG02";
constexpr int kKinds = 4;

// Screen pixels. Each window shows three slots of a reel; the aim looks at
// the middle one. A strip scrolls down from where its last three slots fill
// the window to where its first three do.
constexpr float kReelX[] = {300, 540, 780};
constexpr float kWindowTop = 520;
constexpr float kSlotW = 220;
constexpr float kSlotH = 170;
// The middle of the second visible slot: 520 + 170 * 1.5 = 775.
constexpr float kAimY = kWindowTop + kSlotH * 1.5f;
constexpr float kStripH = kSlotH * ExGameManager_G02::kSlotsPerStrip;
// Puts the centre of slot 8 on the aim: 775 - 1445 = -670, so slots 7 to 9 fill the window. The
// end position, 775 - 255 = 520, does the same for slots 0 to 2.
constexpr float kStripStartTop = kAimY - kSlotH * 8.5f;
constexpr float kStripEndTop = kAimY - kSlotH * 1.5f;
constexpr eng::Vec2 kAimArea{60, 40};
// Slot areas 150 high on a pitch of 170 leave gaps of 20, less than the aim's 40, so the aim never
// sits wholly between two neighbours.
constexpr eng::Vec2 kSlotArea{200, 150};
constexpr float kStopY = 1130;
constexpr float kStopSize = 200;
constexpr Box kLever{250, 1400, 580, 230};

Sprite Pic(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

// The names repeat every five slots, in step with the dealt list: slot 8 is Base04, which the aim
// reads as index 3, and 8 % 5 is also 3.
std::string Slot(int i) {
  return "Base0" + std::to_string(i % ExGameManager_G02::kDealt + 1);
}

eng::Object& Strip(eng::Object& parent, const std::string& name, float x,
                   std::vector<eng::Ref<ExG02_Picture>>& slots) {
  eng::Object& strip = Element(parent, name, {x - kSlotW / 2, kStripStartTop, kSlotW, kStripH});
  for (int i = 0; i < ExGameManager_G02::kSlotsPerStrip; ++i) {
    eng::UiImage& img = Image(strip, Slot(i), {0, kSlotH * i, kSlotW, kSlotH}, nullptr);
    img.raycast_target = false;
    img.object().add<eng::BoxCollider2D>(kSlotArea).set_trigger(true);
    auto& picture = img.object().add<ExG02_Picture>();
    picture.T_Img = eng::Ref<eng::UiImage>(&img);
    // Slots are stored from top to bottom; the manager relies on this when it rewrites the last
    // three after a stop.
    slots.emplace_back(&picture);
  }
  return strip;
}

void BuildReel(eng::Object& reels, ExGameManager_G02& m, int i) {
  ExGameManager_G02::Reel& r = m.reels[i];
  const float x = kReelX[i];
  const std::string n = "Line0" + std::to_string(i + 1);
  // The markers are empty and have the strips' size and parent, so their local positions can be
  // used for the strips as they are.
  r.start = eng::Ref<eng::Object>(
      &Element(reels, n + "_Start", {x - kSlotW / 2, kStripStartTop, kSlotW, kStripH}));
  r.end = eng::Ref<eng::Object>(
      &Element(reels, n + "_End", {x - kSlotW / 2, kStripEndTop, kSlotW, kStripH}));
  r.strip1 = eng::Ref<eng::Object>(&Strip(reels, n + "_1", x, r.slots1));
  eng::Object& second = Strip(reels, n + "_2", x, r.slots2);
  second.set_active(false);
  r.strip2 = eng::Ref<eng::Object>(&second);

  const std::string aim_name = "M0" + std::to_string(i + 1);
  eng::Object& aim = Element(reels, aim_name,
                             {x - kAimArea.x / 2, kAimY - kAimArea.y / 2, kAimArea.x, kAimArea.y});
  aim.add<eng::Rigidbody2D>(eng::BodyType::kKinematic);
  aim.add<eng::BoxCollider2D>(kAimArea).set_trigger(true);
  auto& a = aim.add<ExG02_Aim>();
  // Numbered from 1, as the manager's reel methods expect; Shot takes 1 off again to index reels.
  a.a_id = i + 1;
  r.aim = eng::Ref<ExG02_Aim>(&a);
}

}  // namespace

void BuildGohanExStage02(eng::World& world) {
  auto& m = MakeExStageManager<ExGameManager_G02>(world, "ExGameManager_G02");
  // The position in pic_sp is the kind that is dealt and scored, so the loading order matters:
  // kind2 has to stay at kPenaltyKind.
  for (int k = 0; k < kKinds; ++k) m.pic_sp.push_back(Pic("kind" + std::to_string(k)));

  eng::Object& game = BuildExGameCanvas(world);
  // The reels roll behind the machine, which shows them only through its windows.
  eng::Object& reels = FullElement(game, "Reels");
  for (int i = 0; i < ExGameManager_G02::kReels; ++i) BuildReel(reels, m, i);
  FullImage(game, "Machine", Pic("machine")).raycast_target = false;

  const Sprite stop = LoadLocalizedSprite(kFolder, "stop");
  for (int i = 0; i < ExGameManager_G02::kReels; ++i) {
    // One text serves as both the object's name and the method the button calls, so it must match
    // a name the manager exposes.
    const std::string op = "Stop0" + std::to_string(i + 1);
    ButtonImage(game, op, {kReelX[i] - kStopSize / 2, kStopY, kStopSize, kStopSize}, stop, m, op);
  }
  ButtonImage(game, "Lever", kLever, LoadLocalizedSprite(kFolder, "lever"), m, "SelectGameStart");
  BuildExStageFrame(world, m, {.folder = kFolder, .lives = false});
}

}  // namespace game
