// Launch: the splash route, the development save, the shared instances.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/Util.h"
#include "game_fixture.h"

namespace game {
namespace {

using test_support::GameFixture;

class Launch : public GameFixture {
 protected:
  // Stand-ins for the next scenes, so the route can be seen from here.
  void AddTargets() {
    // Empty scenes suffice, as the tests look only at the name of the scene reached.
    world().scenes().add(Util::SCENE_OPENNING, [](eng::World&) {});
    world().scenes().add(Util::SCENE_TITLE, [](eng::World&) {});
  }
};

TEST_F(Launch, FirstLaunchGoesToTheOpeningHalfASecondLater) {
  Start();
  AddTargets();
  world().load_scene_now(Util::SCENE_SPLASH);
  // 0.45 seconds is still short of the half second; the next 0.1 makes 0.55 and passes it.
  Run(0.45);
  EXPECT_EQ(world().scene_name(), Util::SCENE_SPLASH);
  Run(0.1);
  EXPECT_EQ(world().scene_name(), Util::SCENE_OPENNING);
}

TEST_F(Launch, LaterLaunchesGoToTheTitle) {
  // The mark of an earlier launch has to be in the store before the splash scene decides where to
  // go.
  store().set(Util::FIRST_LAUNCH, 1);
  Start();
  AddTargets();
  world().load_scene_now(Util::SCENE_SPLASH);
  Run(0.6);
  EXPECT_EQ(world().scene_name(), Util::SCENE_TITLE);
}

// Runs with the fixture's own platform code, which counts as a device.
TEST_F(Launch, OnlyTheDevelopmentHostGetsTheDevelopmentSave) {
  store().set("CLEAR_P", 4);
  store().set("CUSTOM_G", 2);
  Start();
  world().load_scene_now(Util::SCENE_SPLASH);
  Run(0.1);
  // A device keeps the player's save untouched.
  EXPECT_EQ(store().get("CLEAR_P"), 4);
  // Never set in this test, so it reads 0; the development save would have made it 5.
  EXPECT_EQ(store().get("CLEAR_G"), 0);
}

TEST_F(Launch, DevelopmentHostReplacesTheSave) {
  store().set("CLEAR_P", 4);
  store().set("CUSTOM_G", 2);
  // Code 0 is what makes this the development host, so it is set before the game starts.
  device_.platform_code = 0;
  Start();
  world().load_scene_now(Util::SCENE_SPLASH);
  Run(0.1);
  // The debug switch outlives the world, so it is left off for the tests that follow.
  eng::log::set_debug(false);
  struct Expect {
    const char* key;
    int value;
  };
  // CLEAR_P and CUSTOM_G held 4 and 2 before the launch, so reading 0 shows that the old save was
  // replaced and not merged.
  for (auto [key, value] :
       {Expect{"LaunchApp", 1}, Expect{"CLEAR_G", 5}, Expect{"CLEAR_P", 0}, Expect{"OK_CLEAR_G", 5},
        Expect{"OK_P05_Item", 1}, Expect{"G03_Item_4", 1}, Expect{"P05_Item_1", 1},
        Expect{"EX_G03_Item_4", 1}, Expect{"EX_LB04_Item_4", 1}, Expect{"EX_CLEAR_LB", 4},
        Expect{"WIN_EX_G03", 1}, Expect{"WIN_EX_P01", 0}, Expect{"CUSTOM_G", 0},
        Expect{"FIRST_WIN_HIYASHI", 0}, Expect{"LASTBOSS_WIN", 1}})
    EXPECT_EQ(store().get(key), value) << key;
  // 1 + 2 + 10 + 2 + 24 + 16 + 8 + 40 + 1 keys in all.
  EXPECT_EQ(store().all().size(), 104u);
}

TEST_F(Launch, SingletonFindsNothingFirstThenTheObjectOnceItExists) {
  Start();
  // The message about a missing object is a debug one, so the switch and the capture come before
  // the first lookup.
  eng::log::set_debug(true);
  eng::log::Capture log;
  EXPECT_EQ(MainController::Instance(), nullptr);
  EXPECT_TRUE(log.contains("MainController is nothing"));
  world().load_scene_now(Util::SCENE_TEST);
  // The earlier miss must not be remembered: once a scene has made the object, the same call finds
  // it.
  MainController* found = MainController::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(MainController::Instance(), found);
  eng::log::set_debug(false);
}

TEST_F(Launch, LongLivedObjectsExistOnceAcrossScenes) {
  Start();
  world().load_scene_now(Util::SCENE_TEST);
  world().load_scene_now(Util::SCENE_SPLASH);
  world().load_scene_now(Util::SCENE_TEST);
  // The test scene was loaded twice, so a second copy, even an inactive one, would show up in
  // these counts.
  EXPECT_EQ(world().find_all_of_type<MainController>(true).size(), 1u);
  EXPECT_EQ(world().find_all_of_type<LocalizeUtil>(true).size(), 1u);
}

TEST_F(Launch, TestSceneLoadsNoodleStagesByTwoDigitIds) {
  Start();
  // Taken out, so each request leaves its name in the log, built or not.
  WithoutScene("GohanExStage02");
  WithoutScene("BossExStage04");
  world().load_scene_now(Util::SCENE_TEST);
  eng::log::Capture log;
  // The buttons are called by method name with the stage number, which has to come out padded: 2
  // asks for "GohanExStage02".
  world().controller()->call("SelectGohan", 2);
  world().controller()->call("SelectLastBoss", 4);
  world().controller()->call("SelectPan", 4);  // no such id: nothing asked
  EXPECT_TRUE(log.contains("GohanExStage02"));
  EXPECT_TRUE(log.contains("BossExStage04"));
  EXPECT_FALSE(log.contains("PanExStage"));
  EXPECT_EQ(world().scene_name(), Util::SCENE_TEST);
}

// The second number is divided by the first, and the limit lies between 1.7694 and 1.7778, so a
// 16:9 screen already counts as false while 2048 / 1536 = 1.33 is true.
TEST(UtilRules, IsVerticallyAndKeyNames) {
  EXPECT_TRUE(Util::isVertically(1080, 1911));   // 1.7694
  EXPECT_FALSE(Util::isVertically(1080, 1920));  // 1.7778
  EXPECT_TRUE(Util::isVertically(1536, 2048));
  EXPECT_FALSE(Util::isVertically(1080, 2400));
  // The flag picks G or P, and the stage is padded to two digits but the item number is not.
  EXPECT_EQ(SaveKey::Item(true, 3, 2), "G03_Item_2");
  EXPECT_EQ(SaveKey::Item(false, 5, 4), "P05_Item_4");
  EXPECT_EQ(SaveKey::ChallengeItem(true, 1), "OK_G01_Item");
  EXPECT_EQ(SaveKey::Stage("GohanStage", 3), "GohanStage03");
}

}  // namespace
}  // namespace game
