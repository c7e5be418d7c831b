// The ad mediation stand-in on its own: when its events arrive, what it
// refuses, and that its ads are really drawn over the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/capture.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "sdk/ads/ad_layout.h"
#include "sdk/ads/ad_mediation.h"

namespace sdk {
namespace {

// 86 characters that the SDK accepts. The malformed key further down has the same length, so it is
// refused for what it contains and not for how long it is.
const std::string kKey(86, 'K');
constexpr const char* kUnit = "00000000000000aa";
constexpr const char* kOther = "00000000000000bb";

class StandIn : public ::testing::Test {
 protected:
  void Frames(long n) {
    // Each step advances the world by the same fixed frame, so the tests count frames instead of
    // waiting on a clock.
    for (long i = 0; i < n; ++i) world.frame(eng::World::kHeadlessFrame);
  }
  // Counts 60 frames to the second and rounds to the nearest whole frame: Seconds(1) runs 60
  // frames, and an extra 0.05 adds 3.
  void Seconds(double s) { Frames(std::lround(s * 60)); }
  // Leaves the SDK started, as loads need it to be. A failed ASSERT here ends only this helper;
  // the calling test goes on.
  void Initialise() {
    ads.set_sdk_key(kKey);
    ads.initialize();
    Frames(AdMediation::kInitFrames);
    ASSERT_TRUE(ads.is_initialized());
  }
  // Every rewarded event, in order, as "name" or "name:code".
  void Record() {
    auto& e = ads.rewarded_events;
    e.loaded.subscribe(me, [this](const AdInfo&) { seen.push_back("loaded"); });
    e.load_failed.subscribe(me, [this](const std::string&, const AdError& err) {
      seen.push_back("load_failed:" + std::to_string(err.code));
    });
    e.displayed.subscribe(me, [this](const AdInfo&) { seen.push_back("displayed"); });
    e.display_failed.subscribe(me, [this](const AdInfo&, const AdError& err) {
      seen.push_back("display_failed:" + std::to_string(err.code));
    });
    e.clicked.subscribe(me, [this](const AdInfo&) { seen.push_back("clicked"); });
    e.hidden.subscribe(me, [this](const AdInfo&) { seen.push_back("hidden"); });
    e.received_reward.subscribe(me,
                                [this](const AdInfo&, const Reward&) { seen.push_back("reward"); });
  }
  // Hands over the events seen so far and empties the list, so each expectation covers only what
  // came since the last Take.
  std::vector<std::string> Take() { return std::exchange(seen, {}); }
  using Seen = std::vector<std::string>;

  // Declared first because the members below are built from it. Members are destroyed in reverse
  // order, so the subscriptions held by "me" end before the world does.
  eng::World world;
  eng::Input& input = world.add_service<eng::Input>();
  // Loads succeed by default; a test that wants another outcome calls set_fill.
  AdMediation& ads = world.add_service<AdMediation>(world, FillMode::always);
  eng::Lifetime me;
  std::vector<std::string> seen;
};

TEST_F(StandIn, EventsComeOnLaterFramesNeverInsideTheCall) {
  int initialised = 0;
  ads.initialized.subscribe(me, [&] { ++initialised; });
  ads.set_sdk_key(kKey);
  ads.initialize();
  ads.initialize();  // a second start while starting changes nothing
  EXPECT_EQ(initialised, 0);
  // Stopping one frame short and then running one more pins the event to exactly frame
  // kInitFrames.
  Frames(AdMediation::kInitFrames - 1);
  EXPECT_EQ(initialised, 0);
  Frames(1);
  EXPECT_EQ(initialised, 1);
  // A start queued by the second initialize() would raise its event in these extra frames.
  Frames(10);
  EXPECT_EQ(initialised, 1);

  Record();
  ads.load_rewarded(kUnit);
  ads.load_rewarded(kUnit);  // already loading: one load, one event
  EXPECT_TRUE(Take().empty());
  Seconds(AdMediation::kLoadSeconds);
  EXPECT_EQ(Take(), Seen{"loaded"});
  EXPECT_TRUE(ads.is_rewarded_ready(kUnit));

  ads.show_rewarded(kUnit);
  EXPECT_TRUE(Take().empty());
  // The ready flag drops inside the call, although the displayed event only comes with the next
  // frame.
  EXPECT_FALSE(ads.is_rewarded_ready(kUnit)) << "a shown ad is used up";
  Frames(1);
  EXPECT_EQ(Take(), Seen{"displayed"});
  // An earned finish raises both events on the next frame, the reward ahead of hidden.
  ASSERT_TRUE(ads.finish(Finish::earned));
  EXPECT_TRUE(Take().empty());
  Frames(1);
  EXPECT_EQ(Take(), (Seen{"reward", "hidden"}));
}

// Runs load, show and finish once for each mode. With never and load_error the load fails with
// different codes, but the show then fails with the same -24, as no ad is there. With
// display_error the load works and only the show fails.
TEST_F(StandIn, WhatALoadDoesFollowsTheFillMode) {
  const struct {
    FillMode fill;
    Seen load, show;
  } cases[] = {
      {FillMode::always, {"loaded"}, {"displayed"}},
      {FillMode::never, {"load_failed:204"}, {"display_failed:-24"}},
      {FillMode::load_error, {"load_failed:-1009"}, {"display_failed:-24"}},
      {FillMode::display_error, {"loaded"}, {"display_failed:-4205"}},
  };
  Initialise();
  Record();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(fill_mode_name(c.fill)));
    ads.set_fill(c.fill);
    ads.load_rewarded(kUnit);
    // Three frames more than the load time, so the result does not hang on the exact frame.
    Seconds(AdMediation::kLoadSeconds + 0.05);
    EXPECT_EQ(Take(), c.load);
    ads.show_rewarded(kUnit);
    Frames(1);
    EXPECT_EQ(Take(), c.show);
    // Takes down the ad that the first case put on screen, so the next case starts with none
    // showing. The result is ignored because the other cases expect no ad to be up.
    ads.finish(Finish::early);
    Frames(1);
    // Drops what the finish raised, or it would be counted among the next case's load events.
    Take();
  }
}

TEST_F(StandIn, AMalformedKeyKeepsTheSdkOffWithoutShowingTheKey) {
  // 10 characters and 76 more make 86, the length of kKey. The readable start is what the log is
  // searched for.
  const std::string bad = "Secret!Key" + std::string(76, 'x');
  eng::log::Capture log;
  ads.set_sdk_key(bad);
  ads.initialize();
  Frames(10);
  EXPECT_FALSE(ads.is_initialized());
  EXPECT_TRUE(log.contains("malformed"));
  EXPECT_FALSE(log.contains("Secret!Key"));
  Record();
  // With the SDK off the load is still answered, by a failure on the next frame without the usual
  // load time.
  ads.load_rewarded(kUnit);
  Frames(1);
  EXPECT_EQ(Take(), Seen{"load_failed:-5"});
}

TEST_F(StandIn, OneFullScreenAdAtATime) {
  Initialise();
  Record();
  ads.load_rewarded(kUnit);
  ads.load_rewarded(kOther);
  Seconds(AdMediation::kLoadSeconds);
  Take();
  ads.show_rewarded(kUnit);
  // Asked in the same frame as the first show, before its displayed event is out, and already
  // refused with -23.
  ads.show_rewarded(kOther);
  Frames(1);
  EXPECT_EQ(Take(), (Seen{"displayed", "display_failed:-23"}));
  EXPECT_TRUE(ads.is_rewarded_ready(kOther)) << "a refused show keeps its ad";
  // The refusal holds across formats: a rewarded ad on screen also keeps out an interstitial.
  EXPECT_FALSE(ads.show_test_ad(FullScreenFormat::interstitial));
}

TEST_F(StandIn, AVideoClosesByItsButtonOnlyAfterItPaidOut) {
  Initialise();
  Record();
  ads.load_rewarded(kUnit);
  Seconds(AdMediation::kLoadSeconds);
  ads.show_rewarded(kUnit);
  Frames(1);
  Take();
  const SDL_FRect c = layout::kCloseButton;
  const eng::Vec2 close{c.x + c.w / 2, c.y + c.h / 2};
  const auto tap = [&](eng::Vec2 at) {
    // Press and release are both fed before a frame runs; the three frames let the ad handle them
    // and its event arrive.
    input.feed_down(at);
    input.feed_up(at);
    Frames(3);
  };
  // Too early to close. The single "clicked" expected below belongs to the next tap, on the ad
  // itself, so this one neither closes the ad nor counts as a click.
  tap(close);
  tap({540, 900});
  EXPECT_EQ(Take(), Seen{"clicked"});
  // A release whose press came before the ad is nobody's tap on it.
  ads.finish(Finish::early);
  ads.load_rewarded(kUnit);
  Seconds(AdMediation::kLoadSeconds);
  // Clears the events of the early finish and of the new load.
  Take();
  input.feed_down({540, 900});
  Frames(1);
  ads.show_rewarded(kUnit);
  input.feed_up({540, 900});
  Frames(2);
  EXPECT_EQ(Take(), Seen{"displayed"});
  EXPECT_EQ(ads.showing(), FullScreenFormat::rewarded);
  // Playing to the end pays the reward but leaves the ad up; hidden comes only after a full tap on
  // the close button.
  Seconds(AdMediation::kRewardedSeconds);
  EXPECT_EQ(Take(), Seen{"reward"});
  // Pressed on the button but let go elsewhere: not a tap on it.
  input.feed_down(close);
  input.feed_up({540, 900});
  Frames(3);
  EXPECT_EQ(ads.showing(), FullScreenFormat::rewarded);
  tap(close);
  EXPECT_EQ(Take(), Seen{"hidden"});
  EXPECT_FALSE(ads.showing());
}

TEST_F(StandIn, ForcedStatesOnlyApplyToUnitsTheGameAskedFor) {
  // No unit has been asked for yet, so there is none to force.
  EXPECT_FALSE(ads.set_ready(FullScreenFormat::rewarded, true));
  Initialise();
  Record();
  // Left alone, the load below would end in load_failed:204.
  ads.set_fill(FillMode::never);
  ads.load_rewarded(kUnit);
  // Forcing one in outdates the load under way: its failure never comes.
  ASSERT_TRUE(ads.set_ready(FullScreenFormat::rewarded, true));
  Seconds(1);
  EXPECT_EQ(Take(), Seen{"loaded"});
  EXPECT_TRUE(ads.is_rewarded_ready(kUnit));
  EXPECT_TRUE(ads.any_ready(FullScreenFormat::rewarded));
  EXPECT_FALSE(ads.any_ready(FullScreenFormat::interstitial));
}

// Covers two ways to stop listening: the Lifetime ends before the event, or the subscription is
// removed while the event is being raised. Both handlers add to the same count, which must stay 0.
TEST_F(StandIn, GoneListenersAreNotCalled) {
  Initialise();
  int calls = 0;
  {
    eng::Lifetime gone;
    ads.rewarded_events.loaded.subscribe(gone, [&](const AdInfo&) { ++calls; });
  }
  // Declared ahead of the handler that captures it by reference; the real id is filled in below,
  // before the load raises anything.
  Subscription later = 0;
  // A handler that unsubscribes the one after it while the event is raised.
  ads.rewarded_events.loaded.subscribe(
      me, [&](const AdInfo&) { ads.rewarded_events.loaded.unsubscribe(later); });
  // Subscribed after the handler that removes it, so its turn has not come when it is taken out.
  later = ads.rewarded_events.loaded.subscribe(me, [&](const AdInfo&) { ++calls; });
  ads.load_rewarded(kUnit);
  Seconds(1);
  EXPECT_EQ(calls, 0);
}

// A game button over the whole screen, counting its clicks.
class Button : public eng::Behaviour, public eng::PointerClickHandler {
 public:
  void on_pointer_click(const eng::PointerEvent&) override { ++clicks; }
  int clicks = 0;
};

TEST_F(StandIn, TheGameTakesNoTouchesWhileAnAdCoversIt) {
  world.add_service<eng::UiSystem>(world);
  eng::Object& canvas = eng::make_canvas(world, "Canvas");
  eng::Object& o = world.create("Button", &canvas);
  auto& rect = o.add<eng::UiRect>();
  // Anchors at opposite corners with no size delta stretch the button over the whole canvas, so it
  // lies under both tapped points.
  rect.set_anchors({0, 0}, {1, 1});
  rect.set_size_delta({0, 0});
  o.add<eng::UiImage>();
  Button& button = o.add<Button>();
  const auto tap = [&](eng::Vec2 at) {
    input.feed_down(at);
    input.feed_up(at);
    Frames(3);
  };
  const SDL_FRect c = layout::kCloseButton;
  const eng::Vec2 close{c.x + c.w / 2, c.y + c.h / 2};
  // Shows that the button does take a tap at this very spot when no ad is up.
  tap(close);
  EXPECT_EQ(button.clicks, 1);
  // A test ad needs neither initialisation nor a load.
  ASSERT_TRUE(ads.show_test_ad(FullScreenFormat::interstitial));
  tap({540, 900});
  // An interstitial closes at once; there is no reward to wait for as with the rewarded video.
  tap(close);
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(button.clicks, 1) << "neither the ad nor its close button is the game's";
  tap(close);
  EXPECT_EQ(button.clicks, 2);
}

// ---- drawing ----------------------------------------------------------------

class StandInOnScreen : public StandIn {
 protected:
  void SetUp() override { ASSERT_TRUE(renderer.open_headless()); }
  // Renders the world as it stands and reads back one pixel, so a change to an ad can be checked
  // without running frames. An empty capture gives a default colour instead of reading a pixel
  // that is not there.
  eng::Rgba At(float x, float y) {
    renderer.render_frame(world);
    const eng::Image px = eng::capture(renderer, {static_cast<int>(x), static_cast<int>(y), 1, 1});
    return px.empty() ? eng::Rgba{} : px.at(0, 0);
  }
  static eng::Vec2 Centre(const SDL_FRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

  eng::Renderer& renderer = world.add_service<eng::Renderer>();
};

TEST_F(StandInOnScreen, AdsAreDrawnOverTheGameWhileShown) {
  constexpr eng::Rgba kBlack{0, 0, 0, 255};
  // A spot of the banner card away from its text and pictures.
  const eng::Vec2 banner{layout::kBanner.x + 8, layout::kBanner.y + 8};
  const eng::Vec2 mrec = Centre(layout::kMrec);
  const eng::Vec2 middle{540, 400};
  ads.set_sdk_key(kKey);
  ads.initialize();
  // Created and shown while the SDK is still starting. The request is kept: the banner appears
  // after initialisation with no second show_banner.
  ads.create_banner(kUnit);
  ads.show_banner(kUnit);
  ads.create_mrec(kOther);
  Frames(1);
  EXPECT_EQ(At(banner.x, banner.y), kBlack) << "nothing fills before initialisation";
  Frames(AdMediation::kInitFrames);
  EXPECT_NE(At(banner.x, banner.y), kBlack);
  EXPECT_EQ(At(mrec.x, mrec.y), kBlack) << "the rectangle is hidden until shown";
  ads.show_mrec(kOther);
  EXPECT_NE(At(mrec.x, mrec.y), kBlack);
  ads.hide_banner(kUnit);
  ads.hide_mrec(kOther);
  EXPECT_EQ(At(banner.x, banner.y), kBlack);
  EXPECT_EQ(At(mrec.x, mrec.y), kBlack);

  EXPECT_EQ(At(middle.x, middle.y), kBlack);
  ASSERT_TRUE(ads.show_test_ad(FullScreenFormat::interstitial));
  EXPECT_NE(At(middle.x, middle.y), kBlack);
  ASSERT_TRUE(ads.finish(Finish::early));
  EXPECT_EQ(At(middle.x, middle.y), kBlack);

  // The banner was filled earlier in this test, yet once the mode is never, showing it again draws
  // nothing.
  ads.set_fill(FillMode::never);
  ads.show_banner(kUnit);
  EXPECT_EQ(At(banner.x, banner.y), kBlack) << "a banner without an ad shows nothing";
}

TEST_F(StandInOnScreen, AVideosCountdownRunsDownOnScreen) {
  Initialise();
  ASSERT_TRUE(ads.show_test_ad(FullScreenFormat::rewarded));
  // The progress bar under the video fills from the left as the video plays.
  const float bar_y = 560 + 608 + 8;
  // The bar's colour before any progress, which the later samples are compared with.
  const eng::Rgba empty = At(540, bar_y);
  // Just past half way: the fill has passed x = 400 but not reached 800.
  Seconds(AdMediation::kRewardedSeconds / 2 + 0.5);
  EXPECT_NE(At(400, bar_y), empty);
  EXPECT_EQ(At(800, bar_y), empty);
  // The second half brings the fill beyond x = 1000.
  Seconds(AdMediation::kRewardedSeconds / 2);
  EXPECT_NE(At(1000, bar_y), empty);
}

}  // namespace
}  // namespace sdk
