/*
 * Builds the ladder scene and fills the manager's reference arrays, which it indexes by column, by
 * row or by point. The manager is made first, because the rungs, points, goals, hints and bowls
 * are stored in it as they are created. BuildBoard lays everything on one board, in an order that
 * also decides what is drawn on top. A rung's button calls its LineObj directly rather than the
 * manager.
 */
#include "game/noodle/ramen/stage01/GohanExStage01Scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/noodle/common/ExStageFrame.h"
#include "game/noodle/ramen/stage01/ExGameManager_G01.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr const char* kFolder = "ExG01";

// The board, in screen pixels; everything on it is placed from its top left,
// so the bowl's walk and the points it walks to share one parent.
constexpr Box kBoard{60, 300, 960, 1440};
// Centres of the three lines, measured from the board's left edge. Neighbours are 300 apart, the
// same as kRungW, so a change to one needs the other.
constexpr float kColumnX[] = {180, 480, 780};
constexpr float kHintY = 70;
constexpr float kStartY = 190;
constexpr float kRowY[] = {380, 580, 780, 980, 1180};
constexpr float kGoalY = 1345;
constexpr float kBowl = 170;
constexpr float kGoal = 180;
// A rung spans its two lines; the picture is thin, the tap area generous.
constexpr float kRungW = 300;
// Rows are 200 apart, so tap areas 120 high leave 80 between one row and the next and never
// overlap.
constexpr float kRungH = 120;

Sprite Pic(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

// Turns a centre into the top-left box the builders expect: a goal at (180, 1345), 180 wide and
// high, becomes {90, 1255, 180, 180}.
Box Centred(float x, float y, float w, float h) {
  return {x - w / 2, y - h / 2, w, h};
}

std::string Indexed(const char* field, int i) {
  return std::string(field) + "[" + std::to_string(i) + "]";
}

// Creates both rungs of each row, all black; which of them show and which turn red is set later
// through LineObj.
void BuildRungs(eng::Object& board, ExGameManager_G01& m) {
  const Sprite black = Pic("rung_black");
  const Sprite red = Pic("rung_red");
  const Sprite chosen = Pic("rung_select");
  for (int side = 0; side < 2; ++side) {
    const bool left = side == 0;
    auto& lines = left ? m.left_lines : m.right_lines;
    // Halfway between the two lines: the left side gives (180 + 480) / 2 = 330, so a rung 300 wide
    // runs from 180 to 480.
    const float x = (kColumnX[side] + kColumnX[side + 1]) / 2;
    for (int row = 0; row < ExGameManager_G01::kRows; ++row) {
      eng::UiImage& img = Image(board, Indexed(left ? "left_lines" : "right_lines", row),
                                Centred(x, kRowY[row], kRungW, kRungH), black);
      auto& line = img.object().add<LineObj>();
      line.Img = eng::Ref<eng::UiImage>(&img);
      line.black = black;
      line.red = red;
      line.red_select = chosen;
      // The method is found by its text name, which must match the one LineObj exposes in its
      // constructor.
      img.object().add<eng::Button>().on_click_call(line, "SelectLine");
      lines[row] = eng::Ref<LineObj>(&line);
    }
  }
}

// Lays the fish and the bomb over each other in one box per column; Goal_Ex01::SetValue later
// leaves one of them active.
void BuildGoals(eng::Object& board, ExGameManager_G01& m) {
  const Sprite fish = Pic("goal_fish");
  const Sprite bomb = Pic("goal_bomb");
  for (int i = 0; i < ExGameManager_G01::kColumns; ++i) {
    const Box box = Centred(kColumnX[i], kGoalY, kGoal, kGoal);
    m.goals[i] = eng::Ref<eng::Object>(&Element(board, Indexed("goals", i), box));
    eng::Object& o = Element(board, Indexed("goalsObj", i), box);
    auto& goal = o.add<Goal_Ex01>();
    eng::UiImage& f = FullImage(o, "Fish", fish);
    eng::UiImage& b = FullImage(o, "Bomb", bomb);
    f.raycast_target = b.raycast_target = false;
    goal.Fish = eng::Ref<eng::Object>(&f.object());
    goal.Bomb = eng::Ref<eng::Object>(&b.object());
    m.goalsObj[i] = eng::Ref<Goal_Ex01>(&goal);
  }
}

void BuildBoard(eng::Object& game, ExGameManager_G01& m) {
  eng::Object& board = Image(game, "Board", kBoard, Pic("board")).object();
  board.get<eng::UiImage>()->raycast_target = false;
  BuildRungs(board, m);
  for (int i = 0; i < ExGameManager_G01::kPoints; ++i) {
    // Points are numbered row by row: i = 7 gives column 1 and row 2, so the point is centred at
    // (480, 780).
    const int column = i % ExGameManager_G01::kColumns;
    const int row = i / ExGameManager_G01::kColumns;
    eng::Object& p =
        Element(board, Indexed("points", i), Centred(kColumnX[column], kRowY[row], 10, 10));
    m.points[i] = eng::Ref<RutePoint>(&p.add<RutePoint>());
  }
  BuildGoals(board, m);
  const Sprite bowl = Pic("gohan");
  const Sprite hint = Pic("hint_arrow");
  for (int i = 0; i < ExGameManager_G01::kColumns; ++i) {
    // Uses the same box as the bowl of its column, so the start marks exactly where that bowl
    // stands before it walks.
    m.starts[i] = eng::Ref<eng::Object>(
        &Element(board, Indexed("starts", i), Centred(kColumnX[i], kStartY, kBowl, kBowl)));
    eng::UiImage& mark =
        Image(board, Indexed("infoPotision", i), Centred(kColumnX[i], kHintY, 120, 120), hint);
    mark.raycast_target = false;
    m.infoPotision[i] = eng::Ref<eng::Object>(&mark.object());
  }
  // The bowls last, so the one walking is drawn over rungs and goals.
  for (int i = 0; i < ExGameManager_G01::kColumns; ++i) {
    eng::UiImage& g =
        Image(board, Indexed("gohan", i), Centred(kColumnX[i], kStartY, kBowl, kBowl), bowl);
    g.raycast_target = false;
    m.gohan[i] = eng::Ref<eng::Object>(&g.object());
  }
}

}  // namespace

void BuildGohanExStage01(eng::World& world) {
  auto& m = MakeExStageManager<ExGameManager_G01>(world, "ExGameManager_G01");
  eng::Object& game = BuildExGameCanvas(world);
  FullImage(game, "Background", Pic("bg")).raycast_target = false;
  eng::UiImage& info = Image(game, "infotxt", {140, 176, 800, 112}, Pic("info"));
  info.raycast_target = false;
  m.infotxt = eng::Ref<eng::UiImage>(&info);
  m.info_Sp = LoadVariants(kFolder, "info");
  BuildBoard(game, m);
  BuildExStageFrame(world, m, {.folder = kFolder, .lives = true});
}

}  // namespace game
