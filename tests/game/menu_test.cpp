// The collection menus: where back leads from every way in, and which cells of
// the items grid show owned for the items in the save store.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/common/GameContext.h"
#include "game/common/Util.h"
#include "game/menu/MenuManager.h"
#include "game_fixture.h"

namespace game {
namespace {

using M = MainController;

// Opens a collection menu under chosen mode flags, save keys and back type, then checks the scene
// it leaves for or the cells it fills. Flags and keys are set before Open, which starts the game,
// registers the destination scenes, loads the menu and gives the grid time to fill. The table
// tests repeat this for every row in one fixture, so each row has to set all the state it depends
// on. OwnedCells turns the grid into a set of cell numbers, which lets one comparison catch both
// missing and extra owned items.
class Menu : public test_support::GameFixture {
 protected:
  // The menu scene open on its items tab, filled; the screens it leaves for
  // stand in as empty scenes.
  MenuManager& Open(const char* scene) {
    Start();
    for (const char* name : {Util::SCENE_STAGESELECT, Util::SCENE_RESULT, Util::SCENE_MODESELECT,
                             Util::SCENE_EX_STAGE_SELECT, Util::SCENE_RESULT_EX})
      world().scenes().add(name, [](eng::World&) {});
    world().load_scene_now(scene);
    Run(1.1);
    return *world().find_with_tag(MenuManager::kTag)->get<MenuManager>();
  }
  // The cells of a side's grid that show their item owned.
  std::set<int> OwnedCells(bool gohan, int cells) {
    std::set<int> owned;
    for (int i = 0; i < cells; ++i) {
      eng::Object* picture = world().find(MenuTabItems::PictureName(gohan, i));
      EXPECT_NE(picture, nullptr) << "cell " << i;
      // EXPECT_NE does not stop the function, and ASSERT_NE cannot be used in one that returns a
      // value, so a missing cell is skipped here before it is dereferenced.
      if (!picture) continue;
      const eng::Color c = picture->get<eng::UiImage>()->color;
      // Owned means the picture is drawn in full white and fully opaque; a tint or any
      // transparency counts as locked.
      if (c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1) owned.insert(i);
    }
    return owned;
  }
};

struct BackCase {
  const char* menu;
  bool challenge, noodle;
  int back_type;
  const char* expected;  // nullptr: the menu stays
};

TEST_F(Menu, BackLeadsWhereTheMenuWasOpenedFrom) {
  // The main and challenge menus share one mapping, and an unknown back type keeps them open. The
  // noodle menu always leaves: type 1 goes to its result screen, and the other types tried go to
  // its stage select, 9 included.
  const BackCase cases[] = {
      {Util::SCENE_MENU, false, false, 0, Util::SCENE_STAGESELECT},
      {Util::SCENE_MENU, false, false, 1, Util::SCENE_RESULT},
      {Util::SCENE_MENU, false, false, 2, Util::SCENE_MODESELECT},
      {Util::SCENE_MENU, false, false, 3, nullptr},
      {Util::SCENE_MENU, false, false, -1, nullptr},
      {Util::SCENE_MENU_EX, true, false, 0, Util::SCENE_STAGESELECT},
      {Util::SCENE_MENU_EX, true, false, 1, Util::SCENE_RESULT},
      {Util::SCENE_MENU_EX, true, false, 2, Util::SCENE_MODESELECT},
      {Util::SCENE_MENU_EX, true, false, 7, nullptr},
      {Util::SCENE_MENU_EX, false, true, 0, Util::SCENE_EX_STAGE_SELECT},
      {Util::SCENE_MENU_EX, false, true, 1, Util::SCENE_RESULT_EX},
      {Util::SCENE_MENU_EX, false, true, 2, Util::SCENE_EX_STAGE_SELECT},
      {Util::SCENE_MENU_EX, false, true, 9, Util::SCENE_EX_STAGE_SELECT},
  };
  for (const BackCase& c : cases) {
    const char* mode = c.noodle ? " noodle" : c.challenge ? " challenge" : "";
    SCOPED_TRACE(std::string(c.menu) + " back type " + std::to_string(c.back_type) + mode);
    M::ResetState();
    M::isomakemode = c.challenge;
    M::ismenmode = c.noodle;
    M::collection_back_type = c.back_type;
    Open(c.menu).PushBackSelectButton();
    // Gives a requested scene change time to happen. Rows that expect the menu to stay need the
    // wait too, or an unwanted change could go unseen.
    Run(0.1);
    EXPECT_EQ(world().scene_name(), c.expected ? c.expected : c.menu);
  }
}

TEST_F(Menu, BackWaitsForAHintVideo) {
  M::collection_back_type = 0;
  MenuManager& menu = Open(Util::SCENE_MENU);
  // Back type 0 would lead to the stage select, as the table above shows, so only this flag holds
  // the menu open.
  menu.isRewardPlaying = true;
  menu.PushBackSelectButton();
  Run(0.1);
  EXPECT_EQ(world().scene_name(), Util::SCENE_MENU);
}

struct OwnedCase {
  const char* name;
  const char* menu;
  bool challenge, gohan;
  std::set<std::string> keys;
  int cells;
  std::set<int> owned;
};

TEST_F(Menu, OwnedItemsShowInTheirCellsOnly) {
  const char* main = Util::SCENE_MENU;
  const char* ex = Util::SCENE_MENU_EX;
  // In the main menu a stage has four cells: G03_Item_2 is (3 - 1) * 4 + (2 - 1) = 9 and
  // P05_Item_4 is 4 * 4 + 3 = 19. The challenge menu has one cell a stage, so OK_P04_Item is cell
  // 3.
  const OwnedCase cases[] = {
      {"fresh save", main, false, true, {}, 20, {}},
      {"rice stage 3 item 2", main, false, true, {"G03_Item_2"}, 20, {9}},
      {"a rice item leaves bread locked", main, false, false, {"G03_Item_2"}, 20, {}},
      {"bread first and last", main, false, false, {"P01_Item_1", "P05_Item_4"}, 20, {0, 19}},
      {"challenge bread 4", ex, true, false, {"OK_P04_Item"}, 5, {3}},
      {"a main item is not a challenge one", ex, true, true, {"G01_Item_1"}, 5, {}},
  };
  for (const OwnedCase& c : cases) {
    SCOPED_TRACE(c.name);
    M::ResetState();
    M::isomakemode = c.challenge;
    M::ismodegohan = c.gohan;
    // Every key is written in every row, 0 as well as 1, so nothing stays owned from the row
    // before. A key used in a new row must be added to this list, or it is never set.
    for (const char* key : {"G01_Item_1", "G03_Item_2", "P01_Item_1", "P05_Item_4", "OK_P04_Item"})
      store().set(key, c.keys.count(key) ? 1 : 0);
    Open(c.menu);
    EXPECT_EQ(OwnedCells(c.gohan, c.cells), c.owned);
    // Cells count from 0, so index c.cells is the first one past the grid.
    EXPECT_EQ(world().find(MenuTabItems::PictureName(c.gohan, c.cells)), nullptr)
        << "more cells than items";
  }
}

TEST_F(Menu, OwnedItemsShowTheirNameLockedOnesDoNot) {
  store().set("G03_Item_2", 1);
  M::ismodegohan = true;
  Open(Util::SCENE_MENU);
  const auto label = [&](int i) {
    return world().find(MenuTabItems::LabelName(true, i))->get<eng::UiText>()->text;
  };
  EXPECT_EQ(label(9), ItemCatalogue::Item(true, 3, 2)->Name(Lang::J));
  // Cell 8 is item 1 of the same stage, which was not set as owned.
  EXPECT_EQ(label(8), "???");
}

TEST_F(Menu, ASecondSideSwitchWhileTheGridLoadsIsIgnored) {
  M::ismodegohan = true;
  MenuManager& menu = Open(Util::SCENE_MENU);
  menu.ChangeType();
  // No time passes between the two calls. If the second one counted, the menu would be back on
  // rice.
  menu.ChangeType();
  Run(0.6);
  // The grid takes only the first request, and the frame's side with it: a
  // rice background over the bread grid would say the wrong side owns them.
  EXPECT_EQ(world().find(MenuTabItems::PictureName(true, 0)), nullptr);
  EXPECT_NE(world().find(MenuTabItems::PictureName(false, 0)), nullptr);
  EXPECT_FALSE(menu.isModeGohan);
  // Once the bread grid has loaded, a switch is accepted again, so the earlier refusal does not
  // lock the menu.
  menu.ChangeType();
  Run(0.6);
  EXPECT_NE(world().find(MenuTabItems::PictureName(true, 0)), nullptr);
  EXPECT_TRUE(menu.isModeGohan);
}

}  // namespace
}  // namespace game
