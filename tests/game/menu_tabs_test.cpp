// The collection menus' tabs: each made once and only when first opened; the
// looks album's page kept inside the side's looks; the enlarged view only for
// what a tab really shows; the noodle and last-boss items lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/ui/ui_image.h"
#include "game/menu/MenuManager_Ex.h"
#include "game/menu/MenuTabItems_Ex.h"
#include "game_fixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using M = MainController;

// Drives the collection menus through their select calls and inspects the objects that result.
// Each test sets the MainController mode flags first; Open then loads the scene and runs it for
// 1.1 seconds, and later waits give a tab or list switch time to finish. What a tab can show comes
// from two places, the picture files written by Looks and the counters and item keys in the save
// store. Results are mostly read back by object name, so renaming an object in the menus breaks
// these tests.
class MenuTabs : public test_support::GameFixture {
 protected:
  MenuManager& Open(const char* scene) {
    StartWithScreen();
    world().load_scene_now(scene);
    Run(1.1);
    return *world().find_with_tag(MenuManager::kTag)->get<MenuManager>();
  }
  void Looks(const char* prefix, int count) {
    eng::Image look(8, 6);
    for (int n = 1; n <= count; ++n)
      ASSERT_TRUE(eng::save_png(look, data_dir() / (prefix + std::to_string(n) + ".png")));
  }
  // Counts instead of finding one, so that a tab made twice shows up as 2. Objects being destroyed
  // can still be in the world's list and are left out.
  int Named(const std::string& name) {
    int n = 0;
    for (const auto& o : world().objects())
      if (o->name() == name && !o->destroying()) ++n;
    return n;
  }
  // A missing object also gives false, so a false answer does not prove that the object exists;
  // the first test counts the tabs with Named as well.
  bool Active(const char* name) {
    eng::Object* o = world().find(name);
    return o && o->active();
  }
};

TEST_F(MenuTabs, EachTabIsMadeOnceWhenFirstOpened) {
  M::ismodegohan = true;
  MenuManager& menu = Open(Util::SCENE_MENU);
  EXPECT_EQ(Named("TabItemObj"), 1);
  EXPECT_EQ(Named("TabChosyokuObj"), 0);
  EXPECT_EQ(Named("TabHenshinObj"), 0);
  menu.SelectSecond();
  menu.SelectHenshin();
  menu.SelectSecond();
  menu.SelectItem();
  menu.SelectHenshin();
  // The wait comes before the counts so that a duplicate made late by one of the quick switches is
  // caught too.
  Run(0.6);
  EXPECT_EQ(Named("TabItemObj"), 1);
  EXPECT_EQ(Named("TabChosyokuObj"), 1);
  EXPECT_EQ(Named("TabHenshinObj"), 1);
  // Only the tab on show is on show.
  EXPECT_TRUE(Active("TabHenshinObj"));
  EXPECT_FALSE(Active("TabChosyokuObj"));
  EXPECT_FALSE(Active("TabItemObj"));
}

TEST_F(MenuTabs, TheBookIsMadeOnceAndFilledOnce) {
  M::isomakemode = true;
  MenuManager& menu = Open(Util::SCENE_MENU_EX);
  menu.SelectSecond();
  Run(0.6);
  menu.ChangeType();
  menu.SelectItem();
  // The book is opened a second time, after a side change and a detour to the items tab. Filling
  // it again would leave two objects named RamensTemplate.
  menu.SelectSecond();
  Run(0.6);
  EXPECT_EQ(Named("TabZukanObj"), 1);
  EXPECT_EQ(Named("RamensTemplate"), 1);
}

struct PageCase {
  const char* name;
  int counter, page;
  int expected_page;
  std::set<std::string> shown;
};

TEST_F(MenuTabs, TheAlbumPageStaysInsideTheSidesLooks) {
  Looks("customize_g_", 6);
  // A page holds four looks, newest first. With 6 looks, page 0 shows 6 to 3 and page 1 shows 2
  // and 1, so page 7 is pulled back to 1. With a counter of 8, page 0 covers 8 to 5, but only 6
  // and 5 have a file.
  const PageCase cases[] = {
      {"a page beyond shows the last", 6, 7, 1, {"customize_g_2.png", "customize_g_1.png"}},
      {"a page before the first",
       6,
       -3,
       0,
       {"customize_g_6.png", "customize_g_5.png", "customize_g_4.png", "customize_g_3.png"}},
      {"a counter below 0 is no looks", -5, 2, 0, {}},
      {"a counter past the files", 8, 0, 0, {"customize_g_6.png", "customize_g_5.png"}},
  };
  M::ismodegohan = true;
  MenuManager& menu = Open(Util::SCENE_MENU);
  menu.SelectHenshin();
  MenuTabHenshin& tab = *menu.TabHenshinObj.get();
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    store().set("CUSTOM_G", c.counter);
    tab.current_custom_page = c.page;
    // Refreshing the open tab reads the counter again and writes the corrected page back into
    // current_custom_page.
    tab.SetHenshin(true);
    EXPECT_EQ(tab.current_custom_page, c.expected_page);
    std::set<std::string> shown;
    // An empty frame gives a null sprite and adds nothing. The set checks which looks are on the
    // page, not which frame holds each.
    for (int type = 1; type <= 4; ++type)
      if (Sprite look = tab.GetHenshinImg(type)) shown.insert(look->name);
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(MenuTabs, TheEnlargedViewOpensOnlyForWhatTheTabShows) {
  Looks("customize_g_", 2);
  store().set("CUSTOM_G", 2);
  store().set("WIN_G", 1);
  M::ismodegohan = true;
  MenuManager& menu = Open(Util::SCENE_MENU);
  const auto opened = [&](int type) {
    // Closing first keeps a view opened by the previous call from counting as opened by this one.
    menu.Kakudai_Close(false);
    menu.Result_ImgBig(type);
    return Active("KakudaiImg");
  };
  // The items tab enlarges only through its own cells.
  EXPECT_FALSE(opened(1));
  menu.SelectSecond();
  // WIN_G is 1, so breakfast 1 can be enlarged and breakfast 2 cannot.
  EXPECT_TRUE(opened(1));
  EXPECT_FALSE(opened(2)) << "a locked breakfast";
  EXPECT_FALSE(opened(5));
  menu.SelectHenshin();
  // CUSTOM_G is 2 and both files exist, so frames 1 and 2 are filled and frame 3 is empty.
  EXPECT_TRUE(opened(2));
  EXPECT_FALSE(opened(3)) << "an empty frame";
  EXPECT_FALSE(opened(0));
}

struct ListCase {
  const char* name;
  bool boss, gohan;
  int cells;
  const char* owned_key;
  int owned_cell;
};

TEST_F(MenuTabs, NoodleListsShowTheirSidesItems) {
  // Cells run stage by stage, four items each: EX_G02_Item_3 is (2 - 1) * 4 + (3 - 1) = 6, and
  // EX_LB04_Item_4 is 3 * 4 + 3 = 15.
  const ListCase cases[] = {
      {"ramen tools", false, true, 12, "EX_G02_Item_3", 6},
      {"pasta tools", false, false, 12, "EX_P03_Item_4", 11},
      {"boss weapons on rice", true, true, 16, "EX_LB04_Item_4", 15},
      {"boss weapons on bread", true, false, 16, "EX_LB01_Item_2", 1},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    M::ResetState();
    M::ismenmode = true;
    M::isboss = c.boss;
    M::isramen = c.gohan && !c.boss;
    M::ispasta = !c.gohan && !c.boss;
    store().set(c.owned_key, 1);
    Open(Util::SCENE_MENU_EX);
    std::set<int> owned;
    for (int i = 0; i < c.cells; ++i) {
      // The boss list names its cells as the rice side does, even on bread, so the flag is true
      // whenever boss is set.
      eng::Object* picture = world().find(MenuTabItems::PictureName(c.boss || c.gohan, i));
      ASSERT_NE(picture, nullptr) << i;
      if (picture->get<eng::UiImage>()->color.a == 1) owned.insert(i);
    }
    EXPECT_EQ(owned, std::set<int>{c.owned_cell});
    EXPECT_EQ(world().find(MenuTabItems::PictureName(c.boss || c.gohan, c.cells)), nullptr);
    // Cleared so that the item does not count as owned in the next case: cell 15 of the rice
    // weapons would otherwise join cell 1 in the bread case.
    store().set(c.owned_key, 0);
  }
}

TEST_F(MenuTabs, TheNoodleToolsLeadOverToTheBossWeaponsAndBack) {
  M::ismenmode = true;
  M::isramen = true;
  MenuManager& menu = Open(Util::SCENE_MENU_EX);
  auto& tab = *static_cast<MenuTabItems_Ex*>(menu.TabItemObj.get());
  EXPECT_EQ(tab.current_list, MenuTabItems::kNoodleList);
  EXPECT_FALSE(Active("LeftBtn"));
  EXPECT_TRUE(Active("RightBtn"));
  tab.SelectRight();
  tab.SelectRight();  // while the weapons load: nothing
  Run(0.6);
  EXPECT_EQ(tab.current_list, MenuTabItems::kLastBossList);
  EXPECT_NE(world().find(MenuTabItems::PictureName(true, 15)), nullptr);
  EXPECT_TRUE(Active("LeftBtn"));
  EXPECT_FALSE(Active("RightBtn"));
  tab.SelectLeft();
  Run(0.6);
  EXPECT_EQ(tab.current_list, MenuTabItems::kNoodleList);
  // The ramen tools fill cells 0 to 11, so a cell 12 could only be left over from the sixteen
  // weapons.
  EXPECT_EQ(world().find(MenuTabItems::PictureName(true, 12)), nullptr);
}

}  // namespace
}  // namespace game
