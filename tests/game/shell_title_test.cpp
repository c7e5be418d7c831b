// The title screen: the sound switch, launch marks, the pop-up, locks, languages
// and what each mode button writes before it moves on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/browser.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/shell/title/TitleManager.h"
#include "game_fixture.h"

namespace game {
namespace {

using M = MainController;
using Journal = std::vector<std::string>;
constexpr double kFrame = eng::World::kHeadlessFrame;

// Each test opens the title on prepared saved values and flags, then checks what a tap writes,
// plays and loads. The setting for the other apps' address is an environment variable shared by
// the whole process, so the fixture clears it around each test.
class Title : public test_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Removes a value inherited from the shell, which would break the test that expects no address
    // at first.
    unsetenv(TitleManager::kOtherAppsSetting);
  }
  void TearDown() override {
    // Keeps a value set by one test from reaching the next.
    unsetenv(TitleManager::kOtherAppsSetting);
    GameFixture::TearDown();
  }
  // The title on a drawing screen, so its pictures load as in the game.
  void Open() {
    // Repeated calls visit the title again in the same world, with the save and the static flags
    // as the last visit left them.
    if (!HasGameWorld()) {
      StartWithScreen();
      // Stand-ins for the screens the title leads to, so a load can be seen.
      for (const char* next : {Util::SCENE_STAGESELECT, Util::SCENE_OPENNING,
                               Util::SCENE_MODESELECT, Util::SCENE_EX_MODE_SELECT})
        if (!world().scenes().contains(next)) world().scenes().add(next, [](eng::World&) {});
    }
    ASSERT_TRUE(world().load_scene_now(Util::SCENE_TITLE));
    world().frame(kFrame);
    // Drops the sounds of opening, so a test's first journal holds only what its own taps caused.
    // A test about the opening music cannot use this method.
    Sound().TakeJournal();
  }
  SoundManager& Sound() { return *FindSound(); }
  eng::UiImage& ImageOf(const char* name) {
    eng::Object* o = world().find(name, true);
    EXPECT_NE(o, nullptr) << name;
    return *o->get<eng::UiImage>();
  }
  std::string PictureOf(const char* name) {
    const auto& p = ImageOf(name).picture;
    return p ? p->name : "(none)";
  }
  // A tap on the button, and the frame in which a load it asks for happens.
  void Tap(const char* name) {
    // This lookup leaves out the true, so a hidden button counts as missing and fails the test.
    // The assertion ends only Tap itself, not the test that called it.
    eng::Object* o = world().find(name);
    ASSERT_NE(o, nullptr) << name << " is not on the screen";
    o->get<eng::Button>()->click();
    world().frame(kFrame);
  }
  // Missing and inactive objects both count as not shown.
  bool Shown(const char* name) {
    eng::Object* o = world().find(name, true);
    return o && o->active();
  }
};

// A saved SoundState of 1 means off and 0 means on. The test goes from off to on and back to off,
// then visits again to see that the last choice was kept.
TEST_F(Title, SoundSwitchFollowsTheSaveBothWays) {
  store().set("SoundState", 1);
  Open();
  EXPECT_EQ(PictureOf("SoundButton"), "btn_sound_off");
  EXPECT_FALSE(Sound().BGMManager->is_playing());

  Tap("SoundButton");
  EXPECT_EQ(store().get("SoundState"), 0);
  EXPECT_EQ(PictureOf("SoundButton"), "btn_sound_on");
  // The press came while sound was still off, so only the music starts.
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"bgm:1"}));

  Tap("SoundButton");
  EXPECT_EQ(store().get("SoundState"), 1);
  EXPECT_EQ(PictureOf("SoundButton"), "btn_sound_off");
  // This press comes while sound is still on, so it is heard before the music stops.
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"se:1", "stop"}));

  // The next visit opens silent again.
  Open();
  EXPECT_EQ(PictureOf("SoundButton"), "btn_sound_off");
  EXPECT_TRUE(Sound().TakeJournal().empty());
}

// Starts the world by hand, because Open would throw away the bgm:1 entry this test is about.
TEST_F(Title, OpensWithMusicWhenSoundIsOn) {
  Start();
  world().load_scene_now(Util::SCENE_TITLE);
  world().frame(kFrame);
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"bgm:1"}));
  // Calls the handler by its name on the controller, so no button is needed. The sounds match
  // those of switching off with the button.
  EXPECT_TRUE(world().controller()->call("Select_Setting"));
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"se:1", "stop"}));
}

// The launch is marked as soon as the title opens, the pop-up only when it appears.
TEST_F(Title, MarksTheLaunchAndShowsThePopUpOnceASecondLater) {
  Open();
  EXPECT_EQ(store().get(Util::FIRST_LAUNCH), 1);
  EXPECT_FALSE(Shown("Popview"));
  Run(0.9);
  EXPECT_FALSE(Shown("Popview"));
  // Brings the wait to just over 1.05 seconds; the check before it stood at a little over 0.9, so
  // the delay is pinned between the two.
  Run(0.15);
  EXPECT_TRUE(Shown("Popview"));
  EXPECT_EQ(store().get(Util::FIRST_POP), 1);
  Tap("ClosePopButton");
  EXPECT_FALSE(Shown("Popview"));

  Open();
  // Twice the delay passes without a pop-up, because FIRST_POP was saved on the first visit.
  Run(2);
  EXPECT_FALSE(Shown("Popview"));
}

// One win on either side opens both buttons: 1/0 and 0/1 light them, 0/0 leaves them dim.
TEST_F(Title, ChallengeAndNoodleStayDimAndLockedUntilAFirstWin) {
  struct Case {
    int gohan_win, pan_win;
    bool open;
  };
  const eng::Color dim{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1}, lit{1, 1, 1, 1};
  for (auto [gohan_win, pan_win, open] : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}}) {
    SCOPED_TRACE(std::to_string(gohan_win) + "/" + std::to_string(pan_win));
    // The wins are written to the save, not to the flags, because the title copies them into
    // isgohanClearStory and ispanClearStory when it opens.
    store().set(Util::FIRST_WIN_GOHAN, gohan_win);
    store().set(Util::FIRST_WIN_PAN, pan_win);
    for (const char* button : {"After_OmakeButton", "After_MenButton"}) {
      // Reopened for each button, since a successful tap leaves the title.
      Open();
      EXPECT_EQ(M::isgohanClearStory, gohan_win == 1);
      EXPECT_EQ(M::ispanClearStory, pan_win == 1);
      EXPECT_EQ(ImageOf("After_OmakeButton").color, open ? lit : dim);
      EXPECT_EQ(ImageOf("After_MenButton").color, open ? lit : dim);
      Tap(button);
      // Comparing with open checks both directions at once: an open button must leave the title, a
      // locked one must stay.
      EXPECT_EQ(world().scene_name() != Util::SCENE_TITLE, open) << button;
      EXPECT_EQ(M::isomakemode || M::ismenmode, open) << button;
      EXPECT_EQ(Sound().TakeJournal().empty(), !open) << button;
    }
  }
}

// The expected flags are those after the press. After_OmakeButton, for example, must end with
// isomakemode true while ismodegohan and ismenmode are false.
TEST_F(Title, EachModeButtonWritesItsFlagsAndLoadsItsScene) {
  // One win is enough to unlock the challenge and noodle buttons; without it their two cases would
  // stay on the title.
  store().set(Util::FIRST_WIN_PAN, 1);
  struct Case {
    const char* button;
    const char* scene;
    bool gohan, omake, men;
  };
  for (auto [button, scene, gohan, omake, men] :
       {Case{"After_ModeGohanButton", Util::SCENE_STAGESELECT, true, false, false},
        Case{"After_ModePanButton", Util::SCENE_STAGESELECT, false, false, false},
        Case{"After_OmakeButton", Util::SCENE_MODESELECT, false, true, false},
        Case{"After_MenButton", Util::SCENE_EX_MODE_SELECT, false, false, true}}) {
    // Whatever the last visit left behind, the title clears the side flags when it opens.
    M::ismodegohan = !gohan;
    M::ismenmode = M::isomakemode = M::isramen = M::ispasta = M::isboss = true;
    M::ishiyashi = M::ispenne = true;
    Open();
    // ismodegohan is left out of this check. It starts opposite to the expected value and is
    // compared only after the press.
    EXPECT_FALSE(M::ismenmode || M::isomakemode || M::isramen || M::ispasta || M::isboss ||
                 M::ishiyashi || M::ispenne);
    Tap(button);
    EXPECT_EQ(world().scene_name(), scene) << button;
    EXPECT_EQ(M::ismodegohan, gohan) << button;
    EXPECT_EQ(M::isomakemode, omake) << button;
    EXPECT_EQ(M::ismenmode, men) << button;
    EXPECT_FALSE(M::isramen || M::ispasta || M::isboss || M::ishiyashi || M::ispenne) << button;
    EXPECT_EQ(Sound().TakeJournal(), (Journal{"se:1"})) << button;
  }
}

// A device gets the prefix of its language, but the development host ignores its language code:
// English there still gives unprefixed pictures. Plain kLanguageChinese has no prefix either,
// unlike the simplified and traditional codes.
TEST_F(Title, PicturesFollowTheLanguageAndTheDevelopmentHostIsJapanese) {
  const char* objects[] = {"After_TitleText",       "InfoText",
                           "OtherAppsButton",       "OpeningButton",
                           "After_ModeGohanButton", "After_ModePanButton",
                           "After_MenButton",       "After_OmakeButton"};
  // Runs parallel to the objects above, entry by entry, so both lists must keep the same order and
  // length. Under Korean, After_TitleText pairs with k_logo.
  const char* pictures[] = {"logo",      "info",    "btn_other", "btn_opening",
                            "btn_gohan", "btn_pan", "btn_men",   "btn_omake"};
  struct Case {
    int platform, language;
    const char* prefix;
  };
  for (auto [platform, language, prefix] :
       {Case{eng::kPlatformDevice, eng::kLanguageKorean, "k_"},
        Case{eng::kPlatformDevice, eng::kLanguageEnglish, "e_"},
        Case{eng::kPlatformDevice, eng::kLanguageChineseSimplified, "s_"},
        Case{eng::kPlatformDevice, eng::kLanguageChineseTraditional, "t_"},
        Case{eng::kPlatformDevice, eng::kLanguageChinese, ""},
        Case{eng::kPlatformDevice, eng::kLanguageJapanese, ""},
        Case{eng::kPlatformDevHost, eng::kLanguageEnglish, ""}}) {
    device_.platform_code = platform;
    device_.language_code = language;
    Open();
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(PictureOf(objects[i]), prefix + std::string(pictures[i])) << language;
  }
  // Holds for the last case of the loop, the development host set to English.
  EXPECT_EQ(LocalizeUtil::Instance()->current_Language, LocalizeUtil::LANG_JP);
}

// Without an address the press is still heard, but it opens nothing and logs a line that names the
// setting.
TEST_F(Title, OtherAppsOpensTheConfiguredAddressOnly) {
  Open();
  auto& browser = *world().service<eng::Browser>();
  {
    eng::log::Capture log;
    Tap("OtherAppsButton");
    EXPECT_TRUE(log.contains(TitleManager::kOtherAppsSetting));
  }
  EXPECT_TRUE(browser.take_opened().empty());
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"se:1"}));

  // Set while the title is already open, and the next tap uses it, so the address is read at the
  // press rather than when the scene loads.
  setenv(TitleManager::kOtherAppsSetting, "https://apps.example.com/studio", 1);
  Tap("OtherAppsButton");
  EXPECT_EQ(browser.take_opened(), (std::vector<std::string>{"https://apps.example.com/studio"}));
  EXPECT_EQ(world().scene_name(), Util::SCENE_TITLE);
}

// Unlike the mode buttons, this one loads its scene without the se:1 sound.
TEST_F(Title, OpeningButtonReplaysTheStoryWithoutAPress) {
  Open();
  Tap("OpeningButton");
  EXPECT_EQ(world().scene_name(), Util::SCENE_OPENNING);
  EXPECT_TRUE(Sound().TakeJournal().empty());
}

}  // namespace
}  // namespace game
