// The ad service on the stand-in SDK: start-up, every SDK event and what the
// game does about it, reward dispatch by tag, the music around full-screen
// ads, and the console's `ads` and `events`.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/console.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "game/common/AdManager.h"
#include "game/common/Util.h"
#include "game_fixture.h"
#include "sdk/ads/ad_layout.h"
#include "sdk/ads/ad_mediation.h"
#include "sdk/console/sdk_commands.h"
#include "sdk/services.h"

namespace game {
namespace {

using RT = AdManager::REWARD_TYPE;
using sdk::FillMode;
using sdk::FullScreenFormat;

// A screen that hears ad outcomes the way the real ones do: by operation name.
class Screen : public eng::Behaviour {
 public:
  Screen() {
    // The outcomes are kept as a list rather than a flag, so comparing with {true} also proves
    // that the screen was told exactly once.
    expose_int("RewardFinish", [this](int success) { rewards.push_back(success != 0); });
    expose("FinishInterstitial", [this] { ++interstitials_closed; });
  }
  std::vector<bool> rewards;
  int interstitials_closed = 0;
};

// Rides on the sound object and notes what it was asked to do.
class SoundSpy : public eng::Behaviour {
 public:
  SoundSpy() {
    // `op` is captured by value; it points at a string literal, so it stays valid after the loop.
    for (const char* op : {"PauseBGM", "ResumeBGM", "StopSE"})
      expose(op, [this, op] { calls.push_back(op); });
  }
  std::vector<std::string> calls;
};

// Four different ids, so a request sent to the wrong unit shows up in the checks.
constexpr const char* kBanner = "0123456789abcdef";
constexpr const char* kInterstitial = "1111111111111111";
constexpr const char* kRewarded = "2222222222222222";
constexpr const char* kMrec = "3333333333333333";

// A folder of the test's own; parametrised names hold a '/'.
std::filesystem::path TempPath(const char* prefix) {
  // "IsAFailure/ClosedEarly" becomes "IsAFailure_ClosedEarly"; left alone, the slash would split
  // the path in two. The process id keeps runs side by side apart.
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return std::filesystem::temp_directory_path() /
         (prefix + std::to_string(::getpid()) + "-" + name);
}

sdk::ServiceSettings Settings(FillMode fill, bool ads_on = true) {
  sdk::ServiceSettings s;
  // With ads off the setting stays empty, and the mediation service is then not installed at all.
  if (ads_on)
    s.ads = sdk::AdSettings{std::string(86, 'k'), kBanner, kInterstitial, kRewarded, kMrec};
  s.fill = fill;
  return s;
}

class Ads : public test_support::GameFixture {
 protected:
  void TearDown() override {
    GameFixture::TearDown();
    // The services were given this folder, so it goes only after the base fixture has torn down.
    std::filesystem::remove_all(data_);
  }

  // The game with the services, on the test scene; the SDK is not up yet.
  void Build(FillMode fill = FillMode::always, bool ads_on = true) {
    Start();
    std::filesystem::create_directories(data_);
    input_ = world().service<eng::Input>();
    sdk::install_services(world(), Settings(fill, ads_on), data_);
    world().load_scene_now(Util::SCENE_TEST);
    // The spy is added after the scene load, on whichever sound object is there by then, or on a
    // new one.
    sound_ = &SoundObject().add<SoundSpy>();
  }
  // ... and one second later: initialised, one of each format loaded.
  void BuildAndSettle(FillMode fill = FillMode::always, bool ads_on = true) {
    Build(fill, ads_on);
    Run(1);
  }

  eng::Object& SoundObject() {
    if (eng::Object* s = world().find_with_tag("Sound")) return *s;
    eng::Object& s = world().create("Sound");
    s.set_tag("Sound");
    // Kept across scene loads, so `sound_` stays usable in tests that load a second scene.
    s.dont_destroy_on_load();
    return s;
  }
  Screen& AddScreen(const char* tag) {
    eng::Object& o = world().create(tag);
    o.set_tag(tag);
    // Unlike the sound object, a screen is not kept across scene loads, so the returned reference
    // must not be used after one.
    return o.add<Screen>();
  }
  void TapClose() {
    const SDL_FRect c = sdk::layout::kCloseButton;
    // Aims at the middle of the button. The 0.1 s afterwards gives the outcome the frames it needs
    // to reach the game.
    const eng::Vec2 at{c.x + c.w / 2, c.y + c.h / 2};
    input_->feed_down(at);
    input_->feed_up(at);
    Run(0.1);
  }
  std::vector<std::string> TakeSounds() { return std::exchange(sound_->calls, {}); }

  // Both accessors dereference without a check, so they need `Build` first, and `sdk()` also needs
  // ads switched on.
  AdManager& ads() { return *AdManager::Instance(); }
  sdk::AdMediation& sdk() { return *world().service<sdk::AdMediation>(); }

  // Worked out while the fixture is being constructed, when GoogleTest already knows the current
  // test's name.
  std::filesystem::path data_ = TempPath("gohanpan-ads-");
  eng::Input* input_ = nullptr;
  SoundSpy* sound_ = nullptr;
};

TEST_F(Ads, StartsTheSdkThenShowsTheBannerAndLoadsOneOfEachFormat) {
  Build();
  AdManager* found = AdManager::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(world().find_with_tag("Max"), &found->object());
  // Two frames at 60 per second, too short for the SDK to come up; the full second that follows is
  // enough.
  Run(2.0 / 60);
  EXPECT_FALSE(sdk().is_initialized()) << "initialisation takes a few frames";
  Run(1);
  EXPECT_TRUE(sdk().is_initialized());
  EXPECT_EQ(ads().footer_bannerAdUnitId_android, kBanner);
  EXPECT_TRUE(sdk().view_visible(kBanner));
  EXPECT_FALSE(sdk().view_visible(kMrec)) << "the rectangle waits for a result screen";
  EXPECT_TRUE(ads().CheckReward());
  EXPECT_TRUE(ads().CheckInterstitial());

  // The object outlives scene changes.
  world().load_scene_now(Util::SCENE_SPLASH);
  // The same pointer as before the scene change: the manager was kept, not rebuilt.
  EXPECT_EQ(AdManager::Instance(), found);
}

TEST_F(Ads, BannerAndRectangleSwapAroundAResultScreen) {
  BuildAndSettle();
  // A result screen opens...
  ads().HideBanner();
  ads().ShowRectangle();
  // Both views are checked after each swap, since showing the new one without hiding the old would
  // leave two on screen.
  EXPECT_FALSE(sdk().view_visible(kBanner));
  EXPECT_TRUE(sdk().view_visible(kMrec));
  // ...and closes.
  ads().HideRectangle();
  ads().ShowBanner();
  EXPECT_TRUE(sdk().view_visible(kBanner));
  EXPECT_FALSE(sdk().view_visible(kMrec));
}

TEST_F(Ads, ShowingTheBannerBeforeTheSdkIsUpStartsItAndKeepsTheBanner) {
  Build();
  Run(1.0 / 60);  // the manager has started; the SDK is still initialising
  ASSERT_FALSE(sdk().is_initialized());
  ads().ShowBanner();
  // Start-up alone leaves the rectangle hidden, as the first test checks. Finding it visible at
  // the end therefore proves that this early request was kept.
  ads().ShowRectangle();
  EXPECT_TRUE(sdk().view_visible(kBanner));
  EXPECT_TRUE(sdk().view_visible(kMrec));
  Run(1);
  EXPECT_TRUE(sdk().is_initialized());
  // The start-up's own creation keeps the views as they are.
  EXPECT_TRUE(sdk().view_visible(kBanner));
  EXPECT_TRUE(sdk().view_visible(kMrec));
}

TEST_F(Ads, EachRewardTypeReachesTheScreenWithItsTag) {
  BuildAndSettle();
  // The order matters: `screen` in the cases below is an index into this list, so CONTINUE2 with
  // index 2 means "ResultManager_Ex".
  const char* const tags[] = {"MenuManager", "ResultManager", "ResultManager_Ex", "EndingManager"};
  std::vector<Screen*> screens;
  for (const char* tag : tags) screens.push_back(&AddScreen(tag));
  // HINT also covers the noodle menu: its MenuManager_Ex sits on an object
  // tagged "MenuManager" and takes RewardFinish by name like any other.
  const struct {
    RT type;
    size_t screen;
  } cases[] = {{RT::HINT, 0}, {RT::CONTINUE, 1}, {RT::CONTINUE2, 2}, {RT::BUTTLE_LOSE, 3}};
  for (auto [type, index] : cases) {
    for (Screen* s : screens) s->rewards.clear();
    // Each case uses up a video, so the next one depends on the reload during the last second of
    // the pass before.
    ASSERT_TRUE(ads().CheckReward());
    ads().ShowReward(type);
    ASSERT_TRUE(sdk().finish(sdk::Finish::earned));
    Run(1);  // the outcome, then the next video loads
    // All four screens are compared, so an outcome that also reached a wrong one fails the test.
    for (size_t i = 0; i < screens.size(); ++i)
      EXPECT_EQ(screens[i]->rewards, i == index ? std::vector<bool>{true} : std::vector<bool>{})
          << tags[i] << " for type " << static_cast<int>(type);
  }
}

TEST_F(Ads, AVideoWatchedToItsEndAndClosedEarnsTheReward) {
  BuildAndSettle();
  Screen& result = AddScreen("ResultManager");
  ads().ShowReward(RT::CONTINUE);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"PauseBGM"});

  // One second short of the end. The early tap takes another 0.1 s, so the 1.1 s further down ends
  // 0.2 s past the countdown.
  Run(sdk::AdMediation::kRewardedSeconds - 1);
  EXPECT_FALSE(ads().isRewardSuccess);
  TapClose();  // no closing before the video has paid out
  EXPECT_EQ(sdk().showing(), FullScreenFormat::rewarded);

  Run(1.1);
  EXPECT_TRUE(ads().isRewardSuccess) << "the reward event comes at the end of the countdown";
  EXPECT_TRUE(result.rewards.empty()) << "nothing is told before the video closes";
  // Earning and telling are two steps: the flag is set at the end of the countdown, but the screen
  // hears of it when the video closes.
  TapClose();
  EXPECT_EQ(result.rewards, std::vector<bool>{true});
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"ResumeBGM"});
  EXPECT_FALSE(sdk().showing());
  Run(1);
  EXPECT_TRUE(ads().CheckReward()) << "the next video loads after a close";
}

TEST_F(Ads, ClicksOnAShownVideoChangeNothing) {
  BuildAndSettle();
  Screen& result = AddScreen("ResultManager");
  ads().ShowReward(RT::CONTINUE);
  // A click is an SDK event like the others, but it must neither end the video nor count as an
  // outcome.
  input_->feed_down({540, 860});
  input_->feed_up({540, 860});
  Run(1);
  EXPECT_EQ(sdk().showing(), FullScreenFormat::rewarded);
  EXPECT_TRUE(result.rewards.empty());
  EXPECT_FALSE(ads().isRewardSuccess);
}

struct NoPayOut {
  // Also used as the test's name suffix, so it may hold only letters and digits.
  const char* what;
  bool watch_to_the_end;  // the reward event has gone out
  sdk::Finish end;
};
// GoogleTest finds this function by argument type and prints the name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const NoPayOut& c, std::ostream* os) {
  *os << c.what;
}
class AdsNoPayOut : public Ads, public ::testing::WithParamInterface<NoPayOut> {};

TEST_P(AdsNoPayOut, IsAFailure) {
  BuildAndSettle();
  Screen& result = AddScreen("ResultManager");
  ads().ShowReward(RT::CONTINUE);
  // Running 0.1 s past the countdown lets the reward event go out first. The failure that follows
  // must still win, so the outcome depends on how the video ends and not on the reward event
  // alone.
  if (GetParam().watch_to_the_end) Run(sdk::AdMediation::kRewardedSeconds + 0.1);
  ASSERT_TRUE(sdk().finish(GetParam().end));
  Run(0.1);
  EXPECT_EQ(result.rewards, std::vector<bool>{false});
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"PauseBGM", "ResumeBGM"}));
  Run(1);
  EXPECT_TRUE(ads().CheckReward()) << "the next video loads";
}

INSTANTIATE_TEST_SUITE_P(Videos, AdsNoPayOut,
                         ::testing::Values(NoPayOut{"ClosedEarly", false, sdk::Finish::early},
                                           NoPayOut{"FailedWhilePlaying", false, sdk::Finish::fail},
                                           NoPayOut{"FailedAfterTheReward", true,
                                                    sdk::Finish::fail}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Ads, AVideoThatFailsToDisplayIsAFailureAndTheNextOneLoads) {
  BuildAndSettle(FillMode::display_error);
  Screen& result = AddScreen("ResultManager");
  // In this mode loading works and only displaying fails, so a video does count as ready
  // beforehand.
  ASSERT_TRUE(ads().CheckReward());
  ads().ShowReward(RT::CONTINUE);
  EXPECT_TRUE(result.rewards.empty()) << "the failure comes from the SDK, a frame later";
  Run(0.1);
  EXPECT_EQ(result.rewards, std::vector<bool>{false});
  // The pause was sent when the show was requested, so a failed display has to give the music back
  // as well.
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"PauseBGM", "ResumeBGM"}));
  Run(1);
  EXPECT_TRUE(ads().CheckReward());
}

TEST_F(Ads, NoVideoReadyFailsAtOnceWithoutTouchingTheMusic) {
  BuildAndSettle();
  Screen& menu = AddScreen("MenuManager");
  // Takes away the loaded video, so the manager has nothing to show and never reaches the SDK's
  // display step.
  ASSERT_TRUE(sdk().set_ready(FullScreenFormat::rewarded, false));
  ASSERT_FALSE(ads().CheckReward());
  ads().ShowReward(RT::HINT);
  EXPECT_EQ(menu.rewards, std::vector<bool>{false}) << "inside the call";
  // A lone resume with no pause before it: the request fails before the music is paused, yet the
  // resume is still sent.
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"ResumeBGM"});
  EXPECT_FALSE(sdk().showing());
}

TEST_F(Ads, OutcomesNeverArriveInsideTheCallThatCausedThem) {
  BuildAndSettle();
  Screen& result = AddScreen("ResultManager");
  ads().ShowReward(RT::CONTINUE);
  // `finish` ends the ad but only queues the outcome. The screen and the flag change on the next
  // frame, so code that ends an ad is not called back in the middle of its own work.
  ASSERT_TRUE(sdk().finish(sdk::Finish::earned));
  EXPECT_TRUE(result.rewards.empty());
  EXPECT_FALSE(ads().isRewardSuccess);
  Run(1.0 / 60);
  EXPECT_EQ(result.rewards, std::vector<bool>{true});

  ads().ShowInterstitial("ResultManager");
  // For an interstitial there is nothing to earn, so an early end counts as an ordinary close.
  ASSERT_TRUE(sdk().finish(sdk::Finish::early));
  EXPECT_EQ(result.interstitials_closed, 0);
  Run(1.0 / 60);
  EXPECT_EQ(result.interstitials_closed, 1);
}

class AdsRunDry : public Ads, public ::testing::WithParamInterface<FillMode> {};

TEST_P(AdsRunDry, FailedLoadsAreAskedAgainThreeSecondsLater) {
  // Loads start a few frames in and fail half a second later.
  BuildAndSettle(GetParam());
  EXPECT_FALSE(ads().CheckReward());
  EXPECT_FALSE(ads().CheckInterstitial());
  // The first loads fail at about 0.55 s, so the retry is due near 3.55 s. One second has passed
  // already: 2.4 s more reaches 3.4 s, just before it, and another 0.8 s reaches 4.2 s, which
  // leaves the retry time to load.
  sdk().set_fill(FillMode::always);
  Run(2.4);
  EXPECT_FALSE(ads().CheckReward()) << "no retry before 3 s";
  EXPECT_FALSE(ads().CheckInterstitial());
  Run(0.8);
  EXPECT_TRUE(ads().CheckReward());
  EXPECT_TRUE(ads().CheckInterstitial());
}

INSTANTIATE_TEST_SUITE_P(Loads, AdsRunDry, ::testing::Values(FillMode::never, FillMode::load_error),
                         [](const auto& info) {
                           return std::string(sdk::fill_mode_name(info.param));
                         });

TEST_F(Ads, RetriesGoOnForAsLongAsLoadsFail) {
  BuildAndSettle(FillMode::load_error);
  // A round is a wait of 3 s and a failing load of half a second, so 20 s holds several failures
  // in a row. The 3.6 s below fits one whole round.
  Run(20);
  sdk().set_fill(FillMode::always);
  Run(3.6);
  EXPECT_TRUE(ads().CheckReward());
  EXPECT_TRUE(ads().CheckInterstitial());
}

class AdsReturnTag : public Ads, public ::testing::WithParamInterface<const char*> {};

TEST_P(AdsReturnTag, AClosedInterstitialLetsItsScreenGoOn) {
  BuildAndSettle();
  const std::string tag = GetParam();
  Screen& screen = AddScreen(tag.c_str());
  // The second screen carries the tag that is not under test, so an outcome sent to a fixed tag
  // would be caught.
  Screen& other = AddScreen(tag == "ResultManager" ? "ResultManager_Ex" : "ResultManager");
  ASSERT_TRUE(ads().CheckInterstitial());
  ads().ShowInterstitial(tag);
  // An interstitial stops the sound effects before it pauses the music; a rewarded video sends the
  // pause alone.
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"StopSE", "PauseBGM"}));
  Run(1);
  EXPECT_EQ(screen.interstitials_closed, 0) << "the screen waits while the ad shows";
  EXPECT_TRUE(ads().CheckInterstitial()) << "the next one loads as soon as this one shows";
  // One second is enough for this close button to work, whereas a rewarded video refuses the tap
  // until its countdown is over.
  TapClose();
  EXPECT_EQ(screen.interstitials_closed, 1);
  EXPECT_EQ(other.interstitials_closed, 0);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"ResumeBGM"});
}

INSTANTIATE_TEST_SUITE_P(Interstitials, AdsReturnTag,
                         ::testing::Values("ResultManager", "ResultManager_Ex"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Ads, NoInterstitialReadyGoesOnAtOnceAndLoadsOne) {
  BuildAndSettle();
  Screen& result = AddScreen("ResultManager");
  ASSERT_TRUE(sdk().set_ready(FullScreenFormat::interstitial, false));
  ads().ShowInterstitial("ResultManager");
  EXPECT_EQ(result.interstitials_closed, 1) << "inside the call";
  // Nothing was shown, so no sound call is sent, not even the resume that a refused reward request
  // sends.
  EXPECT_TRUE(TakeSounds().empty());
  // The refused request itself starts a load, which is ready within this second.
  Run(1);
  EXPECT_TRUE(ads().CheckInterstitial());
}

TEST_F(Ads, AnInterstitialThatFailsToDisplayStillLetsTheScreenGoOn) {
  BuildAndSettle(FillMode::display_error);
  Screen& result = AddScreen("ResultManager");
  ads().ShowInterstitial("ResultManager");
  Run(0.1);
  // The screen waits for this call before it goes on, so a failed display has to send it just like
  // a close.
  EXPECT_EQ(result.interstitials_closed, 1);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"StopSE", "PauseBGM", "ResumeBGM"}));
  Run(1);
  EXPECT_TRUE(ads().CheckInterstitial()) << "the next one loads";
}

TEST_F(Ads, AnOutcomeForAScreenThatIsGoneIsDropped) {
  BuildAndSettle();
  AddScreen("ResultManager");
  ads().ShowReward(RT::CONTINUE);
  // The player leaves; the next scene has a menu, which must not hear it.
  world().load_scene_now(Util::SCENE_TEST);
  Screen& menu = AddScreen("MenuManager");
  // The "dropped" line is a debug message, so debug output must be on for the capture to see it.
  // It is switched off again for the tests that follow.
  eng::log::set_debug(true);
  eng::log::Capture log;
  ASSERT_TRUE(sdk().finish(sdk::Finish::earned));
  Run(0.1);
  eng::log::set_debug(false);
  EXPECT_TRUE(log.contains("dropped"));
  EXPECT_TRUE(menu.rewards.empty());
  // The music comes back even though no screen was left to hear the outcome.
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"PauseBGM", "ResumeBGM"}));

  // Nor does an interstitial's return tag find anything else.
  ads().ShowInterstitial("ResultManager");
  ASSERT_TRUE(sdk().finish(sdk::Finish::early));
  Run(0.1);
  EXPECT_EQ(menu.interstitials_closed, 0);
}

TEST_F(Ads, WithoutTheSoundObjectTheMusicCallsAreDropped) {
  BuildAndSettle();
  // `sound_` points at a component of this object, so `TakeSounds` must not be called in the rest
  // of this test.
  world().destroy_now(SoundObject());
  Screen& result = AddScreen("ResultManager");
  ads().ShowReward(RT::CONTINUE);
  ASSERT_TRUE(sdk().finish(sdk::Finish::earned));
  Run(0.1);
  EXPECT_EQ(result.rewards, std::vector<bool>{true});
}

TEST_F(Ads, WithAdsOffEveryRequestEndsAtOnce) {
  BuildAndSettle(FillMode::always, /*ads_on=*/false);
  EXPECT_EQ(world().service<sdk::AdMediation>(), nullptr);
  Screen& result = AddScreen("ResultManager");
  // No frames are run from here on: with no service behind it, the manager has to answer inside
  // each call. The two view requests have no result to check and simply must return.
  ads().ShowBanner();
  ads().ShowRectangle();
  EXPECT_FALSE(ads().CheckReward());
  EXPECT_FALSE(ads().CheckInterstitial());
  ads().ShowReward(RT::CONTINUE);
  ads().ShowInterstitial("ResultManager");
  EXPECT_EQ(result.rewards, std::vector<bool>{false});
  EXPECT_EQ(result.interstitials_closed, 1);
}

// ---- the console ------------------------------------------------------------

class AdsConsole : public Ads {
 protected:
  void SetUp() override {
    Ads::SetUp();
    // The services have to be installed before the commands are added, so each console test starts
    // with both formats loaded.
    BuildAndSettle();
    sdk::add_sdk_commands(console_, world());
  }
  std::string Reply(const std::string& line) {
    // Emptied first, so the returned text belongs to this line alone. An error thrown by the
    // command passes through to the test.
    out_.str("");
    console_.run_line(line);
    return out_.str();
  }
  // Declared before the console, which is constructed with them, so they exist first and are
  // destroyed last.
  std::ostringstream out_, err_;
  eng::Console console_{out_, err_};
};

TEST_F(AdsConsole, ReadyAndNoneSetWhatTheStandInHolds) {
  EXPECT_EQ(Reply("ads"),
            "ads=sdk:ready fill:always rewarded:ready interstitial:ready showing:none\n");
  Reply("ads rewarded none");
  Reply("ads interstitial none");
  EXPECT_FALSE(ads().CheckReward());
  EXPECT_FALSE(ads().CheckInterstitial());
  // Longer than the 3 s retry delay. Emptying the stock by command is not a failed load, so no
  // retry follows.
  Run(5);
  EXPECT_FALSE(ads().CheckReward()) << "nothing loads one behind the game's back";
  Reply("ads rewarded ready");
  EXPECT_TRUE(ads().CheckReward());
  EXPECT_FALSE(ads().CheckInterstitial());
}

TEST_F(AdsConsole, FinishEndsTheShownVideo) {
  Screen& result = AddScreen("ResultManager");
  const struct {
    const char* line;
    bool success;
  } cases[] = {
      {"ads finish earned", true}, {"ads finish early", false}, {"ads finish fail", false}};
  for (auto [line, success] : cases) {
    result.rewards.clear();
    ads().ShowReward(RT::CONTINUE);
    // The shown video is used up and its successor loads only after the close, hence
    // "rewarded:none" here. The second at the end of the pass reloads it for the next case.
    EXPECT_EQ(Reply("ads"),
              "ads=sdk:ready fill:always rewarded:none interstitial:ready showing:rewarded\n");
    Reply(line);
    Run(1);
    EXPECT_EQ(result.rewards, std::vector<bool>{success}) << line;
  }
}

TEST_F(AdsConsole, TestAdsShowAndCloseWithoutTellingTheGame) {
  Screen& result = AddScreen("ResultManager");
  Reply("ads show rewarded");
  EXPECT_EQ(sdk().showing(), FullScreenFormat::rewarded);
  // One full-screen ad at a time: asking for a second while the first is showing is an error.
  EXPECT_THROW(Reply("ads show interstitial"), eng::ConsoleError);
  Reply("ads finish earned");
  Run(1);
  EXPECT_FALSE(sdk().showing());
  EXPECT_TRUE(result.rewards.empty());
  EXPECT_FALSE(ads().isRewardSuccess);
  // The test ad is separate from the loaded one, so it does not use up the game's stock.
  EXPECT_TRUE(ads().CheckReward()) << "the game's own video is still there";
}

TEST_F(AdsConsole, MistakesAreErrors) {
  // The first line is well formed but wrong at this point, because no ad is showing. The others
  // have an unknown word, an ad kind the command does not take, or a state left out.
  for (const char* line : {"ads finish earned", "ads rewarded maybe", "ads banner ready",
                           "ads finish later", "ads rewarded", "ads show banner", "events now"})
    EXPECT_THROW(Reply(line), eng::ConsoleError) << line;
}

TEST_F(AdsConsole, EventsListsThePlayLogsSinceTheLastCall) {
  EXPECT_EQ(Reply("events"), "events=\n");
  MainController::Instance()->SendPlayLog(Util::PLAY_CLEAR, "gohan", 3);
  MainController::Instance()->SendPlayLog(Util::PLAY_GAMEOVER, "boss", 2);
  // The number is padded to two digits, so 3 becomes "03". Entries are joined by commas in the
  // order they were sent, and reading the list empties it.
  EXPECT_EQ(Reply("events"), "events=play_clear_gohan_03,play_gameover_boss_02\n");
  EXPECT_EQ(Reply("events"), "events=\n");
}

}  // namespace
}  // namespace game
