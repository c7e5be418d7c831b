// The two side selects: which sides open, what each button writes, where the
// foot buttons lead, and the pictures in each language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game_fixture.h"

namespace game {
namespace {

using M = MainController;
using Journal = std::vector<std::string>;
constexpr double kFrame = eng::World::kHeadlessFrame;
const eng::Color kWhite{1, 1, 1, 1};

// The fixture runs both side selects in one world. The static MainController flags and the saved
// values decide what a scene shows, so a test sets them before it calls Open.
class SideSelect : public test_support::GameFixture {
 protected:
  void Open(const char* scene) {
    if (!HasGameWorld()) {
      StartWithScreen();
      for (const char* next : {Util::SCENE_STAGESELECT, Util::SCENE_EX_STAGE_SELECT,
                               Util::SCENE_MENU, Util::SCENE_MENU_EX})
        if (!world().scenes().contains(next)) world().scenes().add(next, [](eng::World&) {});
    }
    ASSERT_TRUE(world().load_scene_now(scene));
    // The scene gets one frame before a test looks at it.
    world().frame(kFrame);
  }
  // Taking the journal also empties it, so a bare call to Sounds() drops whatever was heard so
  // far.
  Journal Sounds() { return FindSound()->TakeJournal(); }
  // All three must hold: the index, the running source and the clip. The index alone can name
  // music that is silent, as after StopSE.
  bool MenuMusicPlays() {
    SoundManager& s = *FindSound();
    return s.currentBGM == 1 && s.BGMManager->is_playing() && s.BGMManager->clip() == s.BGM01;
  }
  // The true lets the lookup reach inactive objects too, which the tests need to look at hidden
  // buttons.
  eng::Object* Find(const char* name) { return world().find(name, true); }
  eng::UiImage& ImageOf(const char* name) { return *Find(name)->get<eng::UiImage>(); }
  // A missing picture gives a readable mismatch instead of a null dereference.
  std::string PictureOf(const char* name) {
    const auto& p = ImageOf(name).picture;
    return p ? p->name : "(none)";
  }
  // The click only asks for a scene; the frame after it is where the load happens, so scene_name()
  // can be checked straight after Tap.
  void Tap(const char* name) {
    Find(name)->get<eng::Button>()->click();
    world().frame(kFrame);
  }
};

// Each case is run once per button. With {false, true}, tapping rice must change nothing, while
// tapping bread must load the stage select with ismodegohan false.
TEST_F(SideSelect, ChallengeSidesOpenByTheirOwnFirstWin) {
  // The locked tint is also partly transparent, about 0.39 in each colour and 0.78 in alpha,
  // unlike the title's dim, which is opaque.
  const eng::Color grey{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 200 / 255.0f};
  struct Case {
    bool gohan_clear, pan_clear;
  };
  for (auto [gohan_clear, pan_clear] : {Case{false, true}, Case{true, false}, Case{true, true}}) {
    for (bool tap_gohan : {true, false}) {
      SCOPED_TRACE(std::to_string(gohan_clear) + std::to_string(pan_clear) + " tap " +
                   (tap_gohan ? "rice" : "bread"));
      M::isgohanClearStory = gohan_clear;
      M::ispanClearStory = pan_clear;
      // Starts on the side opposite to the one tapped, so an open button has to write the flag and
      // a locked one has to leave it alone.
      M::ismodegohan = !tap_gohan;
      M::isomakemode = false;
      Open(Util::SCENE_MODESELECT);
      EXPECT_TRUE(MenuMusicPlays());
      Sounds();
      EXPECT_EQ(ImageOf("GohanImg").color, gohan_clear ? kWhite : grey);
      EXPECT_EQ(ImageOf("GohanButton").color, gohan_clear ? kWhite : grey);
      EXPECT_EQ(ImageOf("PanImg").color, pan_clear ? kWhite : grey);
      EXPECT_EQ(ImageOf("PanButton").color, pan_clear ? kWhite : grey);

      const bool open = tap_gohan ? gohan_clear : pan_clear;
      Tap(tap_gohan ? "GohanButton" : "PanButton");
      if (open) {
        EXPECT_EQ(world().scene_name(), Util::SCENE_STAGESELECT);
        EXPECT_EQ(M::ismodegohan, tap_gohan);
        EXPECT_TRUE(M::isomakemode);
        EXPECT_EQ(Sounds(), (Journal{"se:1"}));
      } else {
        // A locked button still takes the click, but loads nothing, writes no flag and makes no
        // sound.
        EXPECT_EQ(world().scene_name(), Util::SCENE_MODESELECT);
        EXPECT_EQ(M::ismodegohan, !tap_gohan);
        EXPECT_FALSE(M::isomakemode);
        EXPECT_TRUE(Sounds().empty());
      }
    }
  }
}

// Ramen follows the gohan flag, pasta the pan flag and the boss its own saved value. With {true,
// false, 0} only RamenObj is white and only RamenBtn is active; {false, false, 1} shows that the
// boss needs neither win.
TEST_F(SideSelect, NoodleSidesShowAsBlackShapesWithoutButtonsWhileLocked) {
  struct Case {
    bool gohan_clear, pan_clear;
    int boss_release;
  };
  for (auto [gohan_clear, pan_clear, boss_release] :
       {Case{false, true, 0}, Case{true, false, 0}, Case{true, true, 1}, Case{false, false, 1}}) {
    SCOPED_TRACE(std::to_string(gohan_clear) + std::to_string(pan_clear) +
                 std::to_string(boss_release));
    M::isgohanClearStory = gohan_clear;
    M::ispanClearStory = pan_clear;
    // Unlike the two win flags, the boss's lock lives in the save.
    store().set(Util::LASTBOSS_RELEASE, boss_release);
    Open(Util::SCENE_EX_MODE_SELECT);
    EXPECT_TRUE(MenuMusicPlays());
    struct Side {
      const char *picture, *button;
      bool open;
    };
    for (auto [picture, button, open] :
         {Side{"RamenObj", "RamenBtn", gohan_clear}, Side{"PastaObj", "PastaBtn", pan_clear},
          Side{"BossObj", "BossBtn", boss_release == 1}}) {
      // Locked means opaque black, so the shape stays visible. The parentheses around the colour
      // are needed because the macro would otherwise split its arguments at the commas inside the
      // braces.
      EXPECT_EQ(ImageOf(picture).color, open ? kWhite : (eng::Color{0, 0, 0, 1})) << picture;
      EXPECT_EQ(Find(button)->active(), open) << button;
    }
  }
}

// For RamenBtn the three flags start as false, true, true and must end as true, false, false.
// Starting each one wrong proves that it is written, including the two that must be cleared.
TEST_F(SideSelect, EachNoodleSideButtonChoosesExactlyThatSide) {
  M::isgohanClearStory = M::ispanClearStory = true;
  store().set(Util::LASTBOSS_RELEASE, 1);
  struct Case {
    const char* button;
    bool ramen, pasta, boss;
  };
  for (auto [button, ramen, pasta, boss] :
       {Case{"RamenBtn", true, false, false}, Case{"PastaBtn", false, true, false},
        Case{"BossBtn", false, false, true}}) {
    // Must become true during the visit, since no title press has set it here.
    M::ismenmode = false;
    M::isramen = !ramen;
    M::ispasta = !pasta;
    M::isboss = !boss;
    Open(Util::SCENE_EX_MODE_SELECT);
    Sounds();
    Tap(button);
    EXPECT_EQ(world().scene_name(), Util::SCENE_EX_STAGE_SELECT) << button;
    EXPECT_TRUE(M::ismenmode);
    EXPECT_EQ(M::isramen, ramen) << button;
    EXPECT_EQ(M::ispasta, pasta) << button;
    EXPECT_EQ(M::isboss, boss) << button;
    EXPECT_EQ(Sounds(), (Journal{"se:1"}));
  }
}

// In the challenge select isomakemode picks the collection: true leads to SCENE_MENU_EX, false to
// SCENE_MENU.
TEST_F(SideSelect, FootButtonsLeadBackToTheTitleAndToTheCollection) {
  struct Case {
    const char* scene;
    bool omake;
    const char* button;
    const char* next;
  };
  for (auto [scene, omake, button, next] :
       {Case{Util::SCENE_MODESELECT, true, "BackButton", Util::SCENE_TITLE},
        Case{Util::SCENE_EX_MODE_SELECT, false, "BackButton", Util::SCENE_TITLE},
        Case{Util::SCENE_MODESELECT, true, "MenuButton", Util::SCENE_MENU_EX},
        // Reached without the title's challenge button: the main collection.
        Case{Util::SCENE_MODESELECT, false, "MenuButton", Util::SCENE_MENU},
        // Noodle mode shares the main collection, which comes back through the side select.
        Case{Util::SCENE_EX_MODE_SELECT, false, "MenuButton", Util::SCENE_MENU}}) {
    SCOPED_TRACE(std::string(scene) + " " + button);
    // Reset for each case, because this static would otherwise keep the 2 written by an earlier
    // MenuButton press and spoil a later check for 0.
    M::collection_back_type = 0;
    M::isomakemode = omake;
    Open(scene);
    Sounds();
    Tap(button);
    EXPECT_EQ(world().scene_name(), next);
    EXPECT_EQ(M::collection_back_type, std::string(button) == "MenuButton" ? 2 : 0);
    // The title plays its music after the press; the press itself comes first.
    EXPECT_EQ(Sounds().front(), "se:1");
  }
}

// The world lives on through the loop, so each load has to choose its pictures from the language
// set at that moment. Korean turns btn_pan into k_btn_pan; kLanguageOther uses the names without a
// prefix.
TEST_F(SideSelect, PicturesFollowTheLanguage) {
  M::isgohanClearStory = M::ispanClearStory = true;
  store().set(Util::LASTBOSS_RELEASE, 1);
  struct Case {
    int language;
    const char* prefix;
  };
  for (auto [language, prefix] :
       {Case{eng::kLanguageChineseTraditional, "t_"}, Case{eng::kLanguageEnglish, "e_"},
        Case{eng::kLanguageKorean, "k_"}, Case{eng::kLanguageChineseSimplified, "s_"},
        Case{eng::kLanguageOther, ""}}) {
    device_.language_code = language;
    // Made a std::string because two plain character pointers cannot be joined with +.
    const std::string p = prefix;
    Open(Util::SCENE_MODESELECT);
    EXPECT_EQ(PictureOf("Omake_Title"), p + "omake_title");
    EXPECT_EQ(PictureOf("GohanButton"), p + "btn_gohan");
    EXPECT_EQ(PictureOf("PanButton"), p + "btn_pan");
    EXPECT_EQ(PictureOf("BackButton"), p + "btn_back");
    Open(Util::SCENE_EX_MODE_SELECT);
    EXPECT_EQ(PictureOf("RamenBtn"), p + "btn_ramen");
    EXPECT_EQ(PictureOf("PastaBtn"), p + "btn_pasta");
    EXPECT_EQ(PictureOf("BossBtn"), p + "btn_boss");
    EXPECT_EQ(PictureOf("MenuButton"), p + "btn_menu");
  }
}

}  // namespace
}  // namespace game
