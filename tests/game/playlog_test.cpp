// Play logs to analytics, the push-message start-up and install attribution,
// as MainController drives them on the stand-ins.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/common/MainController.h"
#include "game/common/Util.h"
#include "game_fixture.h"
#include "sdk/analytics/analytics.h"
#include "sdk/analytics/push_messaging.h"
#include "sdk/attribution/attribution.h"
#include "sdk/services.h"

namespace game {
namespace {

// Letter case matters here: the install test offers the same key in lower case and expects it to
// be refused.
constexpr const char* kAttributionKey = "QWERTY0123456789QWERTY0123456789";

// A file that cannot be opened gives an empty list, as the first getline already fails, so a
// missing file and an empty one look alike here.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// SetUp only prepares an empty folder. Each test calls Build itself, so it can choose the data
// folder and begin capturing the log before the services exist.
class Services : public test_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(data_);
  }
  void TearDown() override {
    GameFixture::TearDown();
    std::filesystem::remove_all(root_);
  }
  // The game on the test scene, its services keeping their files in `data`.
  void Build(const std::filesystem::path& data) {
    // Start comes first because the services are added to its world, and they go in before the
    // scene loads so that MainController finds them there.
    Start();
    sdk::ServiceSettings settings;
    settings.attribution = kAttributionKey;
    sdk::install_services(world(), settings, data);
    world().load_scene_now(Util::SCENE_TEST);
  }
  MainController& main() { return *MainController::Instance(); }
  sdk::Analytics& analytics() { return *world().service<sdk::Analytics>(); }
  sdk::PushMessaging& push() { return *world().service<sdk::PushMessaging>(); }
  // Lets MainController start and its dependency check hand over its result.
  void StartAndCheck() {
    // The first frame starts MainController, which asks for the check; the wait lasts until the
    // check has finished; the second frame runs the continuation that subscribes to push messages.
    Run(1.0 / 60);
    push().wait_for_check();
    Run(1.0 / 60);
  }

  // The process id and the test name keep runs side by side out of each other's files. root_ must
  // stay declared before data_, which is initialised from it.
  const std::filesystem::path root_ =
      std::filesystem::temp_directory_path() /
      ("gohanpan-services-" + std::to_string(::getpid()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const std::filesystem::path data_ = root_ / "data";
};

TEST_F(Services, APlayLogIsOneJsonLineNamedBySideAndStage) {
  Build(data_);
  // The stage is padded to two digits: 3 gives 03 and 0 gives 00, while 12 stays as it is.
  const struct {
    int id;
    const char* type;
    int stage;
    const char* name;
  } cases[] = {
      {Util::PLAY_CLEAR, "gohan", 3, "play_clear_gohan_03"},
      {Util::PLAY_GAMEOVER, "boss", 2, "play_gameover_boss_02"},
      {Util::PLAY_CLEAR, "hiyashi", 12, "play_clear_hiyashi_12"},
      {Util::PLAY_START, "pan", 1, "play_start_pan_01"},
      {Util::PLAY_GAMEOVER, "penne", 0, "play_gameover_penne_00"},
  };
  std::vector<std::string> names, lines;
  for (const auto& c : cases) {
    main().SendPlayLog(c.id, c.type, c.stage);
    names.push_back(c.name);
    lines.push_back(std::string("{\"event\":\"") + c.name + "\",\"params\":{\"" + c.name +
                    "\":1}}");
  }
  EXPECT_EQ(Lines(data_ / sdk::Analytics::kFileName), lines);
  EXPECT_EQ(analytics().take_sent(), names);
  EXPECT_TRUE(analytics().take_sent().empty()) << "each name is reported once";
}

TEST_F(Services, PlayLogsWithAnUnknownIdSendNothing) {
  Build(data_);
  for (int id : {0, 4, -1}) main().SendPlayLog(id, "gohan", 1);
  EXPECT_TRUE(analytics().take_sent().empty());
  // The file is made by the first event logged, not by installing the services, so its absence
  // shows that nothing was written.
  EXPECT_FALSE(std::filesystem::exists(data_ / sdk::Analytics::kFileName));
}

TEST(AnalyticsLog, AppendsAcrossRunsAndDropsNamesOutsideTheRule) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("gohanpan-analytics-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // This temporary is gone by the end of the statement, so its line must already be in the file,
  // and the second object has to append to it.
  sdk::Analytics(dir).log_event("first_run", "first_run", 1);
  sdk::Analytics second(dir);
  eng::log::Capture log;
  // In turn: empty, a leading digit, a space, a quote, a line break, and 43 characters where 40
  // are allowed. The quote and the line break would also spoil the format of one JSON object a
  // line.
  for (const char* bad : {"", "9lives", "has space", "quote\"d", "x\ny",
                          "a_name_that_is_longer_than_forty_characters"})
    second.log_event(bad, "p", 1);
  // A good event name does not save a bad parameter name: the whole event is dropped.
  second.log_event("ok", "bad param", 1);
  EXPECT_TRUE(second.take_sent().empty());
  EXPECT_TRUE(log.contains("dropped"));
  second.log_event("second_run", "second_run", 7);
  EXPECT_EQ(Lines(dir / sdk::Analytics::kFileName),
            (std::vector<std::string>{R"({"event":"first_run","params":{"first_run":1}})",
                                      R"({"event":"second_run","params":{"second_run":7}})"}));
  std::filesystem::remove_all(dir);
}

TEST_F(Services, PushMessagesAreSubscribedOnceTheCheckPassesAndOnlyLogged) {
  Build(data_);
  eng::log::set_debug(true);
  eng::log::Capture log;
  Run(1.0 / 60);
  push().wait_for_check();
  EXPECT_TRUE(push().token_received.empty()) << "the result waits for the main thread";
  Run(1.0 / 60);
  EXPECT_FALSE(push().token_received.empty());
  EXPECT_FALSE(push().message_received.empty());
  EXPECT_NE(push().default_app(), nullptr);

  push().receive({"Breakfast is ready",
                  "Come and play",
                  "sender-1",
                  "https://example.com/x",
                  {{"stage", "3"}}});
  Run(2.0 / 60);
  eng::log::set_debug(false);
  EXPECT_TRUE(log.contains("Received Registration Token: "));
  for (const char* part : {"title: Breakfast is ready", "body: Come and play", "from: sender-1",
                           "link: https://example.com/x", "data: stage: 3"})
    EXPECT_TRUE(log.contains(part)) << part;
  // The token addresses the device: only its first characters reach the log.
  const std::string text = log.text();
  const size_t at = text.find("Received Registration Token: ");
  // Cuts out the token's line alone. With no line break after it, npos - at is still longer than
  // what is left, and substr stops at the end of the text.
  const std::string line = text.substr(at, text.find('\n', at) - at);
  EXPECT_NE(line.find("(64 characters)"), std::string::npos) << line;
}

TEST_F(Services, AFailedCheckLeavesPushOffButAnalyticsOn) {
  // The data folder cannot exist: a plain file is in its way.
  ASSERT_TRUE(eng::write_file(root_ / "file", "x"));
  // No folder can be made beneath a plain file, whatever rights the test runs with, so the check
  // is sure to fail.
  Build(root_ / "file" / "data");
  eng::log::set_debug(true);
  eng::log::Capture log;
  StartAndCheck();
  EXPECT_TRUE(
      log.contains("Could not resolve all push messaging dependencies: UnavailableMissing"));
  EXPECT_EQ(push().default_app(), nullptr);
  push().receive({"Lost", "", "", "", {}});
  // Several frames pass, so that a message wrongly let through would have had time to reach the
  // log.
  Run(0.1);
  eng::log::set_debug(false);
  EXPECT_FALSE(log.contains("title: Lost"));
  EXPECT_TRUE(push().token_received.empty());

  main().SendPlayLog(Util::PLAY_CLEAR, "pan", 2);
  // Read from the names held in memory, since the log file has no folder to go into here.
  EXPECT_EQ(analytics().take_sent(), std::vector<std::string>{"play_clear_pan_02"});
}

TEST(PushCheck, ItsResultIsHandedToTheMainThreadOnAFrame) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("gohanpan-push-" + std::to_string(::getpid()));
  eng::World world;
  auto& push = world.add_service<sdk::PushMessaging>(world, dir);
  eng::Lifetime owner;
  // One entry per call, so the vector shows both how often the continuation ran and on which
  // thread. It needs no lock, because the continuation runs inside world.frame.
  std::vector<std::thread::id> ran_on;
  push.check_and_fix_dependencies(owner, [&](sdk::DependencyStatus status) {
    EXPECT_EQ(status, sdk::DependencyStatus::available);
    ran_on.push_back(std::this_thread::get_id());
  });
  push.wait_for_check();
  EXPECT_TRUE(ran_on.empty());
  world.frame(eng::World::kHeadlessFrame);
  EXPECT_EQ(ran_on, std::vector<std::thread::id>{std::this_thread::get_id()});
  EXPECT_TRUE(std::filesystem::is_directory(dir)) << "the check makes the folder it needs";

  // A continuation whose owner is gone is dropped.
  {
    eng::Lifetime gone;
    // gone ends with this block, before a frame can run the continuation. Were it run all the
    // same, it would empty ran_on and the size below would be 0 instead of 1.
    push.check_and_fix_dependencies(gone, [&](sdk::DependencyStatus) { ran_on.clear(); });
  }
  // Without this wait the frame might come before the check is done, and the test would pass with
  // nothing there to drop.
  push.wait_for_check();
  world.frame(eng::World::kHeadlessFrame);
  EXPECT_EQ(ran_on.size(), 1u);
  std::filesystem::remove_all(dir);
}

TEST_F(Services, AttributionConnectsAtStartAndCountsTheInstallOnce) {
  eng::log::set_debug(true);
  eng::log::Capture log;
  Build(data_);
  StartAndCheck();
  auto* attribution = world().service<sdk::Attribution>();
  ASSERT_NE(attribution, nullptr);
  EXPECT_TRUE(attribution->connected());
  EXPECT_TRUE(attribution->install_recorded());
  EXPECT_TRUE(log.contains("attribution: connected with the key QWER"));
  EXPECT_FALSE(log.contains(kAttributionKey));

  // The next launch is only a launch.
  sdk::Attribution next(data_);
  EXPECT_TRUE(next.connect(kAttributionKey));
  EXPECT_FALSE(next.install_recorded());
  EXPECT_FALSE(sdk::Attribution(data_).connect("qwerty0123456789qwerty0123456789"));
  eng::log::set_debug(false);
  // Half of the refused key is enough to look for, so a shortened copy of it in the log would be
  // found too.
  EXPECT_FALSE(log.contains("qwerty0123456789"));
}

}  // namespace
}  // namespace game
