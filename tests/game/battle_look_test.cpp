// The look a battle keeps: the device's own pixels of the capture rectangle
// on every screen shape, written before its counter shows it, one capture
// for both albums after the last boss, and a write that fails leaving the
// album as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "game/battle/TransformBattle.h"
#include "game/common/GameContext.h"
#include "game/common/Util.h"
#include "game_fixture.h"

namespace game {
namespace {

class BattleLook : public test_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    folder_ = std::filesystem::temp_directory_path() /
              ("gohanpan-looks-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    device_.data_folder = folder_;
    StartWithScreen();
    // The frames are drawn as the game draws them, so the capture reads them.
    world().add_service<eng::RenderSystem>(*world().service<eng::Renderer>());
    WithoutScene(Util::SCENE_ENDING);
  }
  void TearDown() override {
    GameFixture::TearDown();
    std::filesystem::remove_all(folder_);
  }
  // The battle of `scene` on a screen of w x h: the items of the first page
  // placed around the character, then OK and the frame the look is taken in.
  void Battle(const char* scene, int w, int h, std::initializer_list<const char*> owned) {
    device_.screen_width = w;
    device_.screen_height = h;
    for (const char* key : owned) SaveData::SetInt(key, 1);
    ASSERT_TRUE(world().load_scene_now(scene));
    Run(0.1);
    auto* battle = dynamic_cast<TransformBattle*>(world().controller());
    ASSERT_NE(battle, nullptr);
    battle->StartTransform();
    for (int i = 0; i < TransformBattle::kFrames; ++i) {
      battle->TapItem(i);
      battle->Drop(
          {TransformBattle::kOriginX - 180 + 90 * i, TransformBattle::kOriginY - 80 * (i % 3 - 1)});
    }
    battle->SelectOK();
    Run(0.1);
  }
  void RiceBattle(int w, int h) {
    Battle(Util::SCENE_TRANSFORM, w, h,
           {"G01_Item_1", "G01_Item_2", "G01_Item_3", "G01_Item_4", "G02_Item_1"});
  }
  eng::Image Look(const char* name) {
    auto look = eng::load_png(folder_ / name);
    EXPECT_TRUE(look) << name;
    return look ? *look : eng::Image{};
  }
  // Pixels differing by more than a rounding step in any channel.
  static int Differences(const eng::Image& a, const eng::Image& b) {
    int n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
      const eng::Rgba p = a.pixels[i], q = b.pixels[i];
      if (std::abs(p.r - q.r) > 2 || std::abs(p.g - q.g) > 2 || std::abs(p.b - q.b) > 2 ||
          std::abs(p.a - q.a) > 2)
        ++n;
    }
    return n;
  }

  std::filesystem::path folder_;
};

TEST_F(BattleLook, ATallScreenKeepsTheSameLookAsASixteenByNineOne) {
  MainController::ismodegohan = true;
  RiceBattle(1080, 1920);
  RiceBattle(1080, 2400);
  EXPECT_EQ(SaveData::GetInt("CUSTOM_G"), 2);
  const eng::Image wide = Look("customize_g_1.png"), tall = Look("customize_g_2.png");
  ASSERT_EQ(wide.width, 640);
  ASSERT_EQ(wide.height, 600);
  ASSERT_EQ(tall.width, wide.width);
  ASSERT_EQ(tall.height, wide.height);
  EXPECT_EQ(Differences(wide, tall), 0);
  // Not an empty frame: the character in the middle is drawn.
  EXPECT_GT(wide.at(320, 300).a, 0);
  EXPECT_NE(wide.at(320, 300), wide.at(0, 0));
}

TEST_F(BattleLook, TheLookIsACutOutOfTheCharacter) {
  // The background is hidden for the capture: where nothing was drawn the
  // look is clear, so it sits on any page without a box around it.
  MainController::ismodegohan = true;
  RiceBattle(1080, 1920);
  const eng::Image look = Look("customize_g_1.png");
  ASSERT_EQ(look.width, 640);
  for (auto [x, y] : {std::pair{0, 0}, {639, 0}, {0, 599}, {639, 599}})
    EXPECT_EQ(look.at(x, y).a, 0) << x << "," << y;
  EXPECT_EQ(look.at(320, 300).a, 255);
}

TEST_F(BattleLook, AWideScreenShowsBarsBesideTheSameLook) {
  // 2160x1920: the screen sits in the middle with 540-pixel bars on each
  // side, and the rectangle is as large as the area asks.
  MainController::ismodegohan = true;
  RiceBattle(1080, 1920);
  RiceBattle(2160, 1920);
  EXPECT_EQ(Differences(Look("customize_g_1.png"), Look("customize_g_2.png")), 0);
}

TEST_F(BattleLook, TheLastBossAddsOneCaptureToBothAlbums) {
  eng::log::Capture log;
  MainController::isboss = true;
  Battle(
      Util::SCENE_TRANSFORM_EX, 1080, 1920,
      {"EX_LB01_Item_1", "EX_LB01_Item_2", "EX_LB01_Item_3", "EX_LB01_Item_4", "EX_LB02_Item_1"});
  EXPECT_EQ(SaveData::GetInt("CUSTOM_G"), 1);
  EXPECT_EQ(SaveData::GetInt("CUSTOM_P"), 1);
  EXPECT_EQ(Look("customize_g_1.png"), Look("customize_p_1.png"));
  EXPECT_EQ(test_support::Count(log.text(), "scene 'EndingScene' does not exist"), 1);
  // Lost (a gauge of 45): no win key.
  EXPECT_EQ(SaveData::GetInt("WIN_EX_LB"), 0);
  EXPECT_EQ(MainController::ending_type, 3);
}

TEST_F(BattleLook, ALookThatCannotBeWrittenLeavesTheCounter) {
  // The data folder is a plain file: nothing can be written in it.
  std::filesystem::remove_all(folder_);
  std::ofstream(folder_) << "not a folder";
  eng::log::Capture log;
  MainController::ismodegohan = true;
  SaveData::SetInt("CUSTOM_G", 4);
  RiceBattle(1080, 1920);
  EXPECT_EQ(SaveData::GetInt("CUSTOM_G"), 4);
  EXPECT_TRUE(log.contains("the custom look could not be kept")) << log.text();
  // The battle is still judged and the ending still takes over.
  EXPECT_EQ(SaveData::GetInt("LOSE_G"), 1);
  EXPECT_EQ(test_support::Count(log.text(), "scene 'EndingScene' does not exist"), 1);
}

}  // namespace
}  // namespace game
