// The stage select of rice, bread and challenge mode: which stages open by
// the clear counter, the completion stamps, the opponent by rank and the
// battle, the bubbles in each language, the special breakfast, the foot and
// the side switch.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/stageselect/StageSelectManager.h"
#include "game/stageselect/StageSelectParts.h"
#include "game_fixture.h"

namespace game {
namespace {

using M = MainController;
using Journal = std::vector<std::string>;
// Open and Tap both step the world by one frame of this length, so what a load or a press sets off
// has run before anything is compared.
constexpr double kFrame = eng::World::kHeadlessFrame;
// Both tints come from the screen's own constants, so a new shade there needs no edit here.
constexpr eng::Color kOpen = StageSelectParts::kOpen;
constexpr eng::Color kDimmed = StageSelectParts::kDimmed;

// Open builds the world on its first call and merely reloads the screen on later ones, so one test
// can open it many times in a loop. MainController's fields are static and outlive a reload; a
// test that compares one sets it before calling Open.
class StageSelect : public test_support::GameFixture {
 protected:
  // Opens the screen on a side; the scenes it leads to are empty stand-ins.
  void Open(bool gohan, bool omake = false) {
    if (!HasGameWorld()) {
      Start();
      auto& renderer = world().add_service<eng::Renderer>();
      // The ASSERT macros leave a function with a plain return, which is why Open returns void and
      // hands nothing back.
      ASSERT_TRUE(renderer.open_headless());
      world().add_service<eng::Resources>(renderer);
      // These scenes need only exist under their names, because the tests compare scene_name() and
      // never look inside them.
      std::vector<std::string> next = {Util::SCENE_TRANSFORM, Util::SCENE_MENU,
                                       Util::SCENE_MENU_EX};
      // Builds GohanStage01 to GohanStage05 and the same five for PanStage.
      for (const char* side : {"GohanStage0", "PanStage0"})
        for (int n = 1; n <= 5; ++n) next.push_back(side + std::to_string(n));
      for (const auto& name : next)
        if (!world().scenes().contains(name)) world().scenes().add(name, [](eng::World&) {});
    }
    // The flags go in before the load, since the screen picks its canvas, counter and pictures
    // from them as it opens.
    M::ismodegohan = gohan;
    M::isomakemode = omake;
    ASSERT_TRUE(world().load_scene_now(Util::SCENE_STAGESELECT));
    world().frame(kFrame);
    // Taking the journal here empties it, so a later Sounds() holds just what the taps made. What
    // the opening itself played is kept in opening_sounds_.
    opening_sounds_ = FindSound()->TakeJournal();
  }
  StageSelectManager& Manager() {
    return *world().find("StageSelectManager")->get<StageSelectManager>();
  }
  // The search has to return inactive objects too: Shown reads active() from the result, and many
  // checks expect a hidden object to answer false.
  eng::Object* Find(const std::string& name) { return world().find(name, true); }
  eng::UiImage& ImageOf(const std::string& name) { return *Find(name)->get<eng::UiImage>(); }
  bool Shown(const std::string& name) { return Find(name)->active(); }
  std::string PictureOf(const std::string& name) {
    // An image without a picture yields a readable word, so a failed comparison prints it instead
    // of following a null pointer.
    const auto& p = ImageOf(name).picture;
    return p ? p->name : "(none)";
  }
  // Taps a button as the player does; the scene is what it is a frame later.
  void Tap(const std::string& name) {
    Find(name)->get<eng::Button>()->click();
    world().frame(kFrame);
  }
  Journal Sounds() { return FindSound()->TakeJournal(); }
  Journal opening_sounds_;
  // The index counts from 0 while stages count from 1, so stage 3 is Button(gohan, 2).
  static std::string Button(bool gohan, int i) {
    return std::string(gohan ? "gohan_stageButtons[" : "pan_stageButtons[") + std::to_string(i) +
           "]";
  }
  static std::string Mark(bool gohan, int i) {
    return std::string(gohan ? "StageBtnObjs_Gohan_Clear[" : "StageBtnObjs_Pan_Clear[") +
           std::to_string(i) + "]";
  }
};

// A counter of c opens stages 1 to c + 1. With 2, buttons 0 to 2 are bright and presses 1 to 3
// load their stage, while presses 4 and 5 do nothing.
TEST_F(StageSelect, StagesOpenOneByOneWithTheSidesOwnCounter) {
  struct Case {
    bool gohan, omake;
    const char* key;
    int counter;  // a counter above 5 simply opens everything
  };
  for (auto [gohan, omake, key, counter] :
       {Case{true, false, "CLEAR_G", 0}, Case{false, false, "CLEAR_P", 2},
        Case{true, true, "OK_CLEAR_G", 4}, Case{false, true, "OK_CLEAR_P", 1},
        Case{true, false, "CLEAR_G", 9}}) {
    // The screen is opened afresh for every press, because a press that succeeds leaves it.
    for (int press = 1; press <= 5; ++press) {
      SCOPED_TRACE(std::string(key) + "=" + std::to_string(counter) + " press " +
                   std::to_string(press));
      store().delete_all();
      // The other three counters get a value that would give another answer: 5 when this one is
      // below 5, otherwise 0. With a counter of 4 all five buttons are open either way, so there
      // the clearStageNo check is what tells the counters apart.
      store().set(key, counter);
      // Another mode's and side's counters must not count.
      for (const char* other : {"CLEAR_G", "CLEAR_P", "OK_CLEAR_G", "OK_CLEAR_P"})
        if (std::string(other) != key) store().set(other, counter >= 5 ? 0 : 5);
      // Cleared so that a refused press can be seen to leave it at 0; the previous round may have
      // stored a stage.
      M::selectStage = 0;
      Open(gohan, omake);
      EXPECT_EQ(Manager().clearStageNo, counter);
      for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ImageOf(Button(gohan, i)).color, counter < i ? kDimmed : kOpen) << i;

      Tap(Button(gohan, press - 1));
      // Same rule as the tint above, written for a press that counts from 1: press 3 needs a
      // counter of at least 2.
      const bool open = counter >= press - 1;
      if (open) {
        EXPECT_EQ(world().scene_name(),
                  std::string(gohan ? "GohanStage0" : "PanStage0") + std::to_string(press));
        EXPECT_EQ(M::selectStage, press);
        EXPECT_EQ(Sounds(), (Journal{"se:1"}));
      } else {
        EXPECT_EQ(world().scene_name(), Util::SCENE_STAGESELECT);
        EXPECT_EQ(M::selectStage, 0);
        EXPECT_TRUE(Sounds().empty());
      }
    }
  }
}

// Counters and stage numbers from a hand-edited save or the console reach the
// ends of the range: every button is then locked or open, and a stage number
// no button has loads nothing, with no arithmetic wrapping on the way.
TEST_F(StageSelect, ExtremeCountersAndStageNumbersLoadNoStage) {
  // INT_MIN and -1 lock even the first button, since both are below index 0; INT_MAX opens all
  // five.
  for (const int counter : {INT_MIN, -1, INT_MAX}) {
    // 0 and 6 lie just outside the valid 1 to 5, and the two limits are where adding or
    // subtracting one would overflow.
    for (const int stage : {INT_MIN, 0, 6, INT_MAX}) {
      SCOPED_TRACE(std::to_string(counter) + " / stage " + std::to_string(stage));
      store().set("CLEAR_G", counter);
      Open(true);
      for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ImageOf(Button(true, i)).color, counter < i ? kDimmed : kOpen) << i;
      // The operation is called by name because no button carries these numbers. With the counter
      // at INT_MAX every stage is open, so there the refusal has to come from the stage number
      // itself.
      world().controller()->call("PushStageSelectButton", eng::Arg(stage));
      world().frame(kFrame);
      EXPECT_EQ(world().scene_name(), Util::SCENE_STAGESELECT);
    }
  }
}

// A stage is complete when the items of the current mode are all saved: four in the main mode, one
// in challenge mode. The rows try a full set, a set with one missing, and the other mode's items.
TEST_F(StageSelect, CompleteStagesAreStampedOnJapaneseDevicesOnly) {
  struct Case {
    int language;
    bool omake;
    std::vector<std::string> keys;
    bool stamped;
  };
  // All the keys used here belong to stage 3, so button index 2 is the one that can be stamped.
  const std::vector<std::string> four = {"G03_Item_1", "G03_Item_2", "G03_Item_3", "G03_Item_4"};
  for (const auto& [language, omake, keys, stamped] : std::vector<Case>{
           {eng::kLanguageJapanese, false, four, true},
           {eng::kLanguageJapanese, false, {"G03_Item_1", "G03_Item_2", "G03_Item_4"}, false},
           // A challenge stage has one item of its own; the four main ones do not count.
           {eng::kLanguageJapanese, true, {"OK_G03_Item"}, true},
           {eng::kLanguageJapanese, true, four, false},
           {eng::kLanguageJapanese, false, {"OK_G03_Item"}, false},
           {eng::kLanguageEnglish, false, four, false},
           {eng::kLanguageChinese, true, {"OK_G03_Item"}, false}}) {
    SCOPED_TRACE(std::to_string(language) + (omake ? " challenge " : " ") + keys.front() + " x" +
                 std::to_string(keys.size()));
    store().delete_all();
    // Two clears open stages 1 to 3, which leaves the stage under test open whether or not it is
    // stamped.
    store().set(omake ? "OK_CLEAR_G" : "CLEAR_G", 2);
    for (const auto& key : keys) store().set(key, 1);
    device_.language_code = language;
    Open(true, omake);
    for (int i = 0; i < 5; ++i) {
      const bool mine = stamped && i == 2;
      EXPECT_EQ(Shown(Mark(true, i)), mine) << i;
      // Dimmed has two causes here: the stamp on index 2, or a locked stage at index 3 and 4. The
      // condition reads as (mine || i > 2).
      EXPECT_EQ(ImageOf(Button(true, i)).color, mine || i > 2 ? kDimmed : kOpen) << i;
      const std::string picture = "btn_gohan_" + std::to_string(i + 1);
      EXPECT_EQ(PictureOf(Button(true, i)),
                language == eng::kLanguageJapanese ? picture : picture + "_other");
    }
    // The stamp only changes the look: the stage is open, so it plays.
    Tap(Button(true, 2));
    EXPECT_EQ(world().scene_name(), "GohanStage03");
  }
}

// In the main mode the opponent is the other side's character; in challenge mode it is the _Omake
// image of the player's own side.
TEST_F(StageSelect, OpponentByRankOpensTheBattleWithAllFiveCleared) {
  struct Case {
    bool gohan, omake;
    const char *counter, *win, *shown, *hidden, *picture;
  };
  for (auto [gohan, omake, counter, win, shown, hidden, picture] :
       {Case{true, false, "CLEAR_G", "FIRST_WIN_GOHAN", "BossImage_Pan", "BossImage_Gohan",
             "boss_pan"},
        Case{false, false, "CLEAR_P", "FIRST_WIN_PAN", "BossImage_Gohan", "BossImage_Pan",
             "boss_gohan"},
        Case{true, true, "OK_CLEAR_G", "FIRST_WIN_HIYASHI", "BossImage_Gohan_Omake",
             "BossImage_Pan", "boss_hiyashi"},
        Case{false, true, "OK_CLEAR_P", "FIRST_WIN_PENNE", "BossImage_Pan_Omake", "BossImage_Gohan",
             "boss_penne"}}) {
    // 4 and 5 stand on either side of the limit, and won runs separately to show that the rank
    // does not depend on the battle being open.
    for (int cleared : {4, 5}) {
      for (int won : {0, 1}) {
        SCOPED_TRACE(std::string(counter) + "=" + std::to_string(cleared) + " " + win + "=" +
                     std::to_string(won));
        store().delete_all();
        store().set(counter, cleared);
        store().set(win, won);
        // Any value other than 0 would do: the battle sets the field to 0, so a leftover 2 proves
        // that a refused tap did not touch it.
        M::collection_back_type = 2;
        Open(gohan, omake);
        EXPECT_TRUE(Shown(shown));
        EXPECT_FALSE(Shown(hidden));
        // No win yet gives rank 1 and the picture ending in _1; a saved win gives rank 2 and _2.
        EXPECT_EQ(Manager().boss_rank, won + 1);
        EXPECT_EQ(PictureOf(shown), std::string(picture) + "_" + std::to_string(won + 1));
        EXPECT_EQ(ImageOf(shown).color, cleared == 5 ? kOpen : kDimmed);

        Tap(shown);
        if (cleared == 5) {
          EXPECT_EQ(world().scene_name(), Util::SCENE_TRANSFORM);
          EXPECT_EQ(M::collection_back_type, 0);
          EXPECT_EQ(Sounds(), (Journal{"se:1"}));
        } else {
          EXPECT_EQ(world().scene_name(), Util::SCENE_STAGESELECT);
          EXPECT_EQ(M::collection_back_type, 2);
          EXPECT_TRUE(Sounds().empty());
        }
      }
    }
  }
}

// Two bubble objects exist per side, and the object shown does not follow the mode alone: Japanese
// uses the _Omake object in the main mode as well, with the main mode's picture in it.
TEST_F(StageSelect, BubbleAndBackgroundFollowModeAndLanguage) {
  struct Case {
    int language;
    bool omake;
    const char *bubble, *picture;  // the bubble shown; the other one is hidden
  };
  for (bool gohan : {true, false}) {
    const std::string side = gohan ? "Gohan" : "Pan";
    const std::string pic = gohan ? "fukidashi_gohan" : "fukidashi_pan";
    for (auto [language, omake, bubble, picture] :
         {Case{eng::kLanguageJapanese, false, "_Omake", ""},
          Case{eng::kLanguageEnglish, false, "", "e_"}, Case{eng::kLanguageKorean, false, "", "k_"},
          Case{eng::kLanguageChineseSimplified, false, "", "s_"},
          Case{eng::kLanguageChineseTraditional, false, "", "t_"},
          // Not Japanese, so not the Japanese bubble: the English one.
          Case{eng::kLanguageOther, false, "", "e_"},
          Case{eng::kLanguageJapanese, true, "_Omake", ""},
          Case{eng::kLanguageEnglish, true, "_Omake", "e_"},
          Case{eng::kLanguageChineseTraditional, true, "_Omake", "t_"},
          // Challenge mode keeps the scene's bubble for any language outside the four.
          Case{eng::kLanguageChinese, true, "_Omake", ""}}) {
      SCOPED_TRACE(side + " " + std::to_string(language) + (omake ? " challenge" : ""));
      device_.language_code = language;
      Open(gohan, omake);
      // For English challenge on the rice side this is Fukidashi_Gohan_Omake with the picture
      // e_fukidashi_gohan_omake; in the main mode it is Fukidashi_Gohan with e_fukidashi_gohan.
      const std::string shown = "Fukidashi_" + side + bubble;
      const std::string hidden = "Fukidashi_" + side + (*bubble ? "" : "_Omake");
      EXPECT_TRUE(Shown(shown));
      EXPECT_FALSE(Shown(hidden));
      EXPECT_EQ(PictureOf(shown), picture + pic + (omake ? "_omake" : ""));
      // The background changes with side and mode but takes no language prefix.
      EXPECT_EQ(PictureOf("BackImage"),
                std::string(gohan ? "back_gohan" : "back_pan") + (omake ? "_omake" : ""));
      EXPECT_TRUE(Shown(gohan ? "CanvasGohanStage" : "CanvasPanStage"));
      EXPECT_FALSE(Shown(gohan ? "CanvasPanStage" : "CanvasGohanStage"));
    }
  }
}

TEST_F(StageSelect, SpecialBreakfastUnlocksWithAllFiveAndOpensTheCollection) {
  struct Case {
    bool gohan, omake;
    const char *counter, *button, *key, *menu;
  };
  // Both modes of a side share one button and one SPECIAL key; the counter that unlocks it and the
  // collection it opens differ.
  for (auto [gohan, omake, counter, button, key, menu] :
       {Case{true, false, "CLEAR_G", "SpecialGohanButton", "SPECIAL_G", Util::SCENE_MENU},
        Case{false, false, "CLEAR_P", "SpecialPanButton", "SPECIAL_P", Util::SCENE_MENU},
        Case{true, true, "OK_CLEAR_G", "SpecialGohanButton", "SPECIAL_G", Util::SCENE_MENU_EX},
        Case{false, true, "OK_CLEAR_P", "SpecialPanButton", "SPECIAL_P", Util::SCENE_MENU_EX}}) {
    for (int cleared : {4, 5}) {
      SCOPED_TRACE(std::string(button) + (omake ? " challenge " : " ") + std::to_string(cleared));
      store().delete_all();
      store().set(counter, cleared);
      // 7 is neither the 0 that opening writes nor a default used below, so a reset and an
      // untouched value cannot be confused.
      store().set(std::string(key) + "_NEW", 7);
      M::collection_back_type = 1;
      Open(gohan, omake);
      EXPECT_EQ(ImageOf(button).color, cleared == 5 ? kOpen : kDimmed);
      Tap(button);
      if (cleared == 5) {
        EXPECT_EQ(world().scene_name(), menu);
        EXPECT_EQ(store().get(key, 0), 1);
        // The default of -1 makes a missing key fail, so the 0 must really have been written.
        EXPECT_EQ(store().get(std::string(key) + "_NEW", -1), 0);
        EXPECT_EQ(M::collection_back_type, 0);
        EXPECT_EQ(Sounds(), (Journal{"se:1"}));
      } else {
        EXPECT_EQ(world().scene_name(), Util::SCENE_STAGESELECT);
        EXPECT_EQ(store().get(key, 0), 0);
        EXPECT_EQ(store().get(std::string(key) + "_NEW", 0), 7);
        EXPECT_EQ(M::collection_back_type, 1);
        EXPECT_TRUE(Sounds().empty());
      }
    }
  }
}

TEST_F(StageSelect, FootLeadsBackAndToTheCollectionOfTheMode) {
  struct Case {
    bool omake;
    const char *button, *next;
  };
  for (auto [omake, button, next] : {Case{false, "BackButton", Util::SCENE_TITLE},
                                     Case{true, "BackButton", Util::SCENE_MODESELECT},
                                     Case{false, "MenuButton", Util::SCENE_MENU},
                                     Case{true, "MenuButton", Util::SCENE_MENU_EX}}) {
    SCOPED_TRACE(std::string(button) + (omake ? " challenge" : ""));
    // Starts at 1 to show that MenuButton sets it to 0 while BackButton leaves it alone.
    M::collection_back_type = 1;
    Open(false, omake);
    Tap(button);
    EXPECT_EQ(world().scene_name(), next);
    EXPECT_EQ(M::collection_back_type, std::string(button) == "MenuButton" ? 0 : 1);
    EXPECT_EQ(Sounds().front(), "se:1");
  }
}

// The rice side is fully cleared and the bread side has one clear with stage 1 complete, so
// anything carried over by the switch would show as an open button or battle.
TEST_F(StageSelect, SwitchedSideIsJudgedByItsOwnProgress) {
  store().set("CLEAR_G", 5);
  store().set("CLEAR_P", 1);
  for (int k = 1; k <= 4; ++k) store().set(SaveKey::Item(false, 1, k), 1);
  Open(true);
  EXPECT_TRUE(Shown("BossImage_Pan"));
  Tap("ModePanButton");
  EXPECT_EQ(Sounds(), (Journal{"se:1"}));
  EXPECT_FALSE(M::ismodegohan);
  EXPECT_EQ(Manager().clearStageNo, 1);
  EXPECT_TRUE(Shown("CanvasPanStage"));
  EXPECT_FALSE(Shown("CanvasGohanStage"));
  EXPECT_TRUE(Shown("BossImage_Gohan"));
  EXPECT_FALSE(Shown("BossImage_Pan"));
  EXPECT_EQ(ImageOf("BossImage_Gohan").color, kDimmed);
  EXPECT_EQ(PictureOf("BackImage"), "back_pan");
  EXPECT_TRUE(Shown("Fukidashi_Pan_Omake"));
  EXPECT_TRUE(Shown(Mark(false, 0)));
  // Index 0 is dimmed by its stamp, index 1 is open through the single clear, and 2 to 4 are
  // locked.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(ImageOf(Button(false, i)).color, i == 0 || i > 1 ? kDimmed : kOpen) << i;

  // The rice side's five clears open nothing here: not the battle, not stage 4.
  Tap("BossImage_Gohan");
  Tap(Button(false, 3));
  Tap("SpecialPanButton");
  EXPECT_EQ(world().scene_name(), Util::SCENE_STAGESELECT);
  // The journal was last emptied after the switch, so this covers all three refused taps.
  EXPECT_TRUE(Sounds().empty());

  // And back: the rice side is whole again.
  Tap("ModeGohanButton");
  EXPECT_TRUE(M::ismodegohan);
  EXPECT_EQ(Manager().clearStageNo, 5);
  EXPECT_EQ(ImageOf("BossImage_Pan").color, kOpen);
  Tap(Button(true, 4));
  EXPECT_EQ(world().scene_name(), "GohanStage05");
}

// The bread side's story is won throughout, so the button's answer can depend only on the rice
// side's flag.
TEST_F(StageSelect, ChallengeSwitchOpensOnlyASideThatWonItsStory) {
  for (bool gohan_won : {false, true}) {
    SCOPED_TRACE(gohan_won ? "rice won" : "rice not won");
    store().delete_all();
    store().set("OK_CLEAR_G", 3);
    M::isgohanClearStory = gohan_won;
    M::ispanClearStory = true;
    Open(false, true);
    EXPECT_EQ(ImageOf("ModeGohanButton").color, gohan_won ? kOpen : kDimmed);
    Tap("ModeGohanButton");
    EXPECT_EQ(M::ismodegohan, gohan_won);
    EXPECT_EQ(Shown("CanvasGohanStage"), gohan_won);
    // After a refusal the bread side stays, and its counter was never saved, hence 0; after the
    // switch it is the 3 stored above.
    EXPECT_EQ(Manager().clearStageNo, gohan_won ? 3 : 0);
    EXPECT_EQ(Sounds().size(), gohan_won ? 1u : 0u);
    if (gohan_won) {
      EXPECT_TRUE(Shown("BossImage_Gohan_Omake"));
    }
  }
}

TEST_F(StageSelect, MenuMusicPlaysWithoutRestartingFromAnotherMenu) {
  Open(true);
  EXPECT_EQ(opening_sounds_, (Journal{"bgm:1"}));
  EXPECT_EQ(FindSound()->currentBGM, 1);
  EXPECT_TRUE(FindSound()->BGMManager->is_playing());
  // The reload finds the same track already current, so no second bgm entry may appear in the
  // journal.
  Open(false);
  EXPECT_TRUE(opening_sounds_.empty());
}

}  // namespace
}  // namespace game
