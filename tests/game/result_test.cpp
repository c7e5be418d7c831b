// The result screen against the ad stand-in: what it does to the music and
// the ads when it opens, where every way out leads and what it leaves behind,
// the clear window's layout in each language, and the item name's font.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/results/ResultManager.h"
#include "game_fixture.h"
#include "sdk/ads/ad_mediation.h"
#include "sdk/services.h"

namespace game {
namespace {

using M = MainController;
using Journal = std::vector<std::string>;

// Build hands both ids to the ad settings and the tests then ask the mediation about the views by
// the same ids, so setup and checks have to share these strings.
constexpr const char* kBanner = "0123456789abcdef";
constexpr const char* kMrec = "3333333333333333";

class Result : public test_support::GameFixture {
 protected:
  // The base teardown runs while the directory given to the ad services still exists; only then is
  // it deleted.
  void TearDown() override {
    GameFixture::TearDown();
    std::filesystem::remove_all(data_);
  }

  // The game with the ads up and one of each format loaded, the music of the
  // stages playing, and the scenes the result screen leaves for standing in.
  void Build(sdk::FillMode fill = sdk::FillMode::always) {
    // The layout and font tests call Build several times in one test, so it begins with Start each
    // time. Whatever the game reads from device_ has to be set before the call.
    Start();
    sdk::ServiceSettings settings;
    settings.ads = sdk::AdSettings{std::string(86, 'k'), kBanner, "1111111111111111",
                                   "2222222222222222", kMrec};
    settings.fill = fill;
    // The directory has to exist before the services are handed its path.
    std::filesystem::create_directories(data_);
    sdk::install_services(world(), settings, data_);
    // Empty scenes are enough, because the exits are judged by scene name alone. The only stages
    // registered are rice 2 and bread 5, so a test that leaves for another stage has to add it
    // here.
    for (const std::string& name :
         {std::string(Util::SCENE_STAGESELECT), std::string(Util::SCENE_MENU),
          std::string(Util::SCENE_MENU_EX), ResultManager::StageScene(true, 2),
          ResultManager::StageScene(false, 5)})
      world().scenes().add(name, [](eng::World&) {});
    // The test scene brings the sound object, so it is loaded before FindSound is used.
    world().load_scene_now(Util::SCENE_TEST);
    Run(1);
    FindSound()->PlayBGM(2);
    // Empties the journal, so a test sees only what happens after the setup.
    FindSound()->TakeJournal();
  }
  ResultManager& Open(bool gohan, int stage, int score) {
    // The mode, stage and score are statics that the result screen takes over when it opens, so
    // they are set before the scene loads. The frame run afterwards lets the screen set itself up.
    // The returned reference belongs to that scene and must not be used once an exit has led away
    // from it.
    M::ismodegohan = gohan;
    M::selectStage = stage;
    M::resultScore = score;
    EXPECT_TRUE(world().load_scene_now(Util::SCENE_RESULT));
    Run(1.0 / 60);
    return *world().find("ResultManager")->get<ResultManager>();
  }
  sdk::AdMediation& ads() { return *world().service<sdk::AdMediation>(); }
  // Reading also clears: a bare call to Sounds throws away what has been played so far.
  Journal Sounds() { return FindSound()->TakeJournal(); }
  // The flag makes inactive objects findable too, which the checks on a hidden face or item depend
  // on.
  eng::Object& Find(const char* name) { return *world().find(name, true); }
  eng::Vec2 At(const char* name) { return Find(name).local_position(); }

  // The process id keeps test processes running at the same time out of each other's directory.
  std::filesystem::path data_ = std::filesystem::temp_directory_path() /
                                ("gohanpan-result-" + std::to_string(::getpid()));
};

// Around stage 3's rice limit, a score of 4 is a game over and 5 is a clear, which decides the
// sound, the face and whether the item shows.
TEST_F(Result, OpeningStopsTheMusicAndSwapsTheBannerForTheRectangle) {
  Build();
  ASSERT_TRUE(ads().view_visible(kBanner));
  struct Case {
    bool gohan;
    int score;
    Journal sounds;
    const char* face;  // the game-over face, or nothing on a clear
  };
  // The order of the cases matters. Only the first finds stage music playing and so records
  // "stop"; the later ones open with the music already off and record just their effect.
  for (const Case& c : {Case{true, 4, {"stop", "se:5"}, "face_gohan"},
                        Case{false, 2, {"se:5"}, "face_pan"}, Case{true, 5, {"se:4"}, nullptr}}) {
    SCOPED_TRACE(std::to_string(c.gohan) + " " + std::to_string(c.score));
    ResultManager& m = Open(c.gohan, 3, c.score);
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(FindSound()->currentBGM, 0);
    EXPECT_FALSE(ads().view_visible(kBanner));
    EXPECT_TRUE(ads().view_visible(kMrec));
    EXPECT_EQ(m.isGameOver, c.face != nullptr);
    EXPECT_EQ(Find("GameOverFace").active(), c.face != nullptr);
    EXPECT_EQ(Find("ItemImage").active(), c.face == nullptr);
    EXPECT_EQ(Find("Text01").active(), c.face == nullptr);
    if (c.face) {
      EXPECT_EQ(m.GameOverFace->picture, c.gohan ? m.GameOver_GohanFace : m.GameOver_PanFace);
    }
  }
}

// Every way off the screen: where it goes and what it leaves for the next one.
struct Exit {
  const char* what;
  bool gohan;
  int stage, score;
  // Gets the ads as well as the screen, since some exits are complete only when the ad has been
  // finished.
  std::function<void(ResultManager&, sdk::AdMediation&)> leave;
  std::string scene;
  bool isContinue;
  std::vector<int> getcards;
  int collection_back_type;
};
// GoogleTest finds this by its signature and prints the name instead of the raw bytes of the
// parameter.
void PrintTo(const Exit& e, std::ostream* os) {
  *os << e.what;
}
class ResultExit : public Result, public ::testing::WithParamInterface<Exit> {};

TEST_P(ResultExit, LeadsOnAndPutsTheBannerBack) {
  const Exit& e = GetParam();
  Build();
  ResultManager& m = Open(e.gohan, e.stage, e.score);
  // Set after opening and to values unlike most expected results, so an emptied list or a raised
  // flag must come from the exit itself.
  M::getcards = {1, 4, 6};
  M::isContinue = false;
  e.leave(m, ads());
  Run(0.1);
  EXPECT_EQ(world().scene_name(), e.scene);
  EXPECT_EQ(M::isContinue, e.isContinue);
  EXPECT_EQ(M::getcards, e.getcards);
  EXPECT_EQ(M::collection_back_type, e.collection_back_type);
  EXPECT_EQ(M::resultScore, e.score) << "the score is left for a continue";
  EXPECT_TRUE(ads().view_visible(kBanner));
  EXPECT_FALSE(ads().view_visible(kMrec));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ResultExit,
    ::testing::Values(
        Exit{"BackWithoutAnInterstitial", true, 2, 3,
             [](ResultManager& m, sdk::AdMediation& ads) {
               // With no interstitial ready, Back has to lead on without any ad being finished.
               ads.set_ready(sdk::FullScreenFormat::interstitial, false);
               m.SelectBack();
             },
             Util::SCENE_STAGESELECT, false, {}, 0},
        Exit{"BackAfterTheInterstitial", true, 2, 3,
             [](ResultManager& m, sdk::AdMediation& ads) {
               m.SelectBack();
               // An interstitial gives no reward, so closing it early still leads to the stage
               // select.
               ads.finish(sdk::Finish::early);
             },
             Util::SCENE_STAGESELECT, false, {}, 0},
        Exit{"Retry", false, 5, 0, [](ResultManager& m, sdk::AdMediation&) { m.SelectRetry(); },
             "PanStage05", false, {}, 0},
        Exit{"Collection", true, 2, 15,
             [](ResultManager& m, sdk::AdMediation&) { m.SelectCollection(); }, Util::SCENE_MENU,
             false, {}, 1},
        Exit{"ContinueKeepsTheFoundCards", false, 5, 0,
             [](ResultManager& m, sdk::AdMediation& ads) {
               // Only an earned video continues: the same stage loads again, isContinue is set and
               // the cards survive, where the other exits empty them.
               m.SelectReword();
               ads.finish(sdk::Finish::earned);
             },
             "PanStage05", true, {1, 4, 6}, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Result, BackWaitsForTheInterstitialToClose) {
  Build();
  ResultManager& m = Open(true, 2, 3);
  // Drops the sounds of the opening, so the journal starts with the press.
  Sounds();
  m.SelectBack();
  // A full second is ten times what the exits above are given, so a screen that is still there is
  // waiting for the ad.
  Run(1);
  EXPECT_EQ(ads().showing(), sdk::FullScreenFormat::interstitial);
  EXPECT_EQ(world().scene_name(), Util::SCENE_RESULT);
  EXPECT_EQ(Sounds(), (Journal{"se:1", "stop"})) << "the press, then the ad cuts it short";
  ads().finish(sdk::Finish::early);
  Run(0.1);
  EXPECT_EQ(world().scene_name(), Util::SCENE_STAGESELECT);
}

TEST_F(Result, APendingVideoHoldsEveryButtonUntilItFails) {
  Build();
  ResultManager& m = Open(true, 2, 7);
  m.SelectReword();
  ASSERT_TRUE(m.isRewardPlaying);
  ASSERT_EQ(ads().showing(), sdk::FullScreenFormat::rewarded);
  // Drops the first press's sounds; anything recorded after this would come from a button that
  // should be held.
  Sounds();
  m.SelectReword();
  m.SelectBack();
  m.SelectRetry();
  m.SelectCollection();
  Run(0.1);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(world().scene_name(), Util::SCENE_RESULT);
  EXPECT_EQ(ads().showing(), sdk::FullScreenFormat::rewarded) << "one video at a time";
  EXPECT_FALSE(ads().view_visible(kBanner));

  // Closing early earns nothing, so the flag falls, no continue is set and Retry works as an
  // ordinary exit.
  ads().finish(sdk::Finish::early);
  Run(0.1);
  EXPECT_FALSE(m.isRewardPlaying);
  EXPECT_FALSE(M::isContinue);
  m.SelectRetry();
  Run(0.1);
  EXPECT_EQ(world().scene_name(), "GohanStage02");
  EXPECT_FALSE(M::isContinue);
}

TEST_F(Result, AVideoThatCannotShowLeavesTheScreenUsable) {
  Build(sdk::FillMode::display_error);
  ResultManager& m = Open(true, 2, 7);
  // No finish call follows: the failure to show must release the buttons by itself.
  m.SelectReword();
  Run(0.1);
  EXPECT_FALSE(m.isRewardPlaying);
  EXPECT_EQ(world().scene_name(), Util::SCENE_RESULT);
}

// The clear window in each language: the caption, the item and its name in
// the language's word order, the dish under the item, nothing over another.
struct Layout {
  // The places are functions of the Japanese ones, which the test measures at run time, so moving
  // the Japanese layout needs no change to the table.
  int code;
  // From the Japanese places: the caption's, the item's and the name's x.
  std::function<float(eng::Vec2 caption, eng::Vec2 item)> caption_x, item_x, name_x;
  float title_dx;
};
void PrintTo(const Layout& l, std::ostream* os) {
  *os << "language " << l.code;
}
class ResultLayout : public Result, public ::testing::WithParamInterface<Layout> {};

TEST_P(ResultLayout, PutsTheClearWindowInTheLanguagesOrder) {
  // The first build measures the baseline and relies on the fixture's device starting out in
  // Japanese.
  Build();
  Open(true, 4, 30);
  const eng::Vec2 caption = At("Text02"), item = At("ItemImage"), name = At("ItemText"),
                  title = At("Text01");

  device_.language_code = GetParam().code;
  Build();
  Open(true, 4, 30);
  EXPECT_EQ(At("Text02"), (eng::Vec2{GetParam().caption_x(caption, item), caption.y}));
  EXPECT_EQ(At("ItemImage"), (eng::Vec2{GetParam().item_x(caption, item), item.y}));
  EXPECT_EQ(At("ItemText"), (eng::Vec2{GetParam().name_x(caption, item), name.y}));
  EXPECT_EQ(At("Text01"), (eng::Vec2{title.x + GetParam().title_dx, title.y}));
  EXPECT_EQ(At("ItemBack"), At("ItemImage"));

  const auto box = [&](const char* n) {
    const eng::UiRect& r = *Find(n).get<eng::UiRect>();
    // Turns centre and size into a corner rectangle: centre 540, 300 with size 200 by 100 starts
    // at 440, 250.
    const eng::Vec2 c = r.screen_center(), s = r.size();
    return SDL_FRect{c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
  };
  const SDL_FRect a = box("Text02"), b = box("ItemImage"), n = box("ItemText");
  EXPECT_FALSE(SDL_HasIntersectionF(&a, &b)) << "the caption covers the item";
  for (const SDL_FRect& r : {a, b, n}) {
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.x + r.w, 1080);
  }
}

float Same(eng::Vec2 v) {
  return v.x;
}

// English and both Chinese layouts swap the caption and the item, while Korean keeps the Japanese
// order and only shifts it. With a Japanese caption at -200 and item at 150, English puts the
// caption at 150 + 50 = 200 and the item at -200 + 80 = -120.
INSTANTIATE_TEST_SUITE_P(
    Languages, ResultLayout,
    ::testing::Values(
        Layout{eng::kLanguageJapanese, [](auto c, auto) { return Same(c); },
               [](auto, auto i) { return Same(i); }, [](auto, auto i) { return Same(i); }, 0},
        Layout{eng::kLanguageEnglish, [](auto, auto i) { return i.x + 50; },
               [](auto c, auto) { return c.x + 80; }, [](auto c, auto) { return c.x + 80; }, 0},
        Layout{eng::kLanguageKorean, [](auto c, auto) { return c.x - 30; },
               [](auto, auto i) { return i.x - 70; }, [](auto, auto i) { return i.x - 70; }, 0},
        Layout{eng::kLanguageChineseSimplified, [](auto, auto i) { return Same(i); },
               [](auto c, auto) { return Same(c); }, [](auto c, auto) { return Same(c); }, 0},
        Layout{eng::kLanguageChineseTraditional, [](auto, auto i) { return Same(i); },
               [](auto c, auto) { return Same(c); }, [](auto c, auto) { return Same(c); }, -30}),
    [](const auto& info) { return "code" + std::to_string(info.param.code); });

TEST_F(Result, TheItemNameTakesTheGameFontOnJapaneseDevicesOnly) {
  // Code 14 shows that the font follows the device and not the words: it gets the Japanese name,
  // yet neither kItemFont nor bold.
  for (int code : {eng::kLanguageJapanese, eng::kLanguageEnglish, 14}) {
    SCOPED_TRACE(code);
    device_.language_code = code;
    Build();
    Open(false, 1, 450);
    const eng::UiText& name = *Find("ItemText").get<eng::UiText>();
    EXPECT_EQ(name.font == ResultManager::kItemFont, code == eng::kLanguageJapanese);
    // Bold like the other labels wherever the name is not in Japanese.
    EXPECT_EQ(name.bold, code == eng::kLanguageEnglish);
    EXPECT_EQ(name.text, code == eng::kLanguageEnglish ? "Aged Bacon" : "熟成ベーコン");
  }
}

}  // namespace
}  // namespace game
