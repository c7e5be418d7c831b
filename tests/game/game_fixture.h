#pragma once
// A world with a fresh save store, a device, silent audio and the play
// services (input, UI, tweens, physics, a recording browser), with the game
// installed. No screen, so no pictures, unless StartWithScreen builds it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/automation/fields.h"
#include "engine/automation/play_services.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "engine/render/resources.h"
#include "engine/store/save_store.h"
#include "game/common/GameContext.h"
#include "game/common/GameScenes.h"
#include "game/common/MainController.h"
#include "game/common/Util.h"

namespace game::test_support {

// What the sound object did, as its journal tells it.
using Journal = std::vector<std::string>;

// How often `what` stands in `text`.
inline int Count(std::string_view text, std::string_view what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
  return n;
}
// How often a stage asked for the result screen that WithoutScene took out.
inline int ResultRequests(const eng::log::Capture& log) {
  return Count(log.text(), "scene 'ResultScene' does not exist");
}

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("gohanpan-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    store_ = eng::SaveStore::open(dir_);
    // Custom looks beside the save, as on a device.
    device_.data_folder = dir_;
    device_.platform_code = eng::kPlatformDevice;
    device_.language_code = eng::kLanguageJapanese;
    MainController::ResetState();
    audio_.open(true);
  }
  void TearDown() override {
    world_.reset();
    SetGameWorld(nullptr);
    store_.reset();
    std::filesystem::remove_all(dir_);
  }
  // Builds the world; change device_ before calling it.
  eng::World& Start() {
    world_ = std::make_unique<eng::World>();
    world_->provide(device_);
    world_->provide(*store_);
    world_->provide(fields_);
    world_->provide(audio_);
    eng::add_play_services(*world_, "");
    Install(*world_);
    return *world_;
  }
  // Takes a scene out of the game: loading it then logs an error and the
  // scene before it stays, so a stage can be looked at after its end asked
  // for the result screen.
  void WithoutScene(const char* name) { world_->scenes().remove(name); }
  // The same on a drawing screen, so scenes load their pictures as in the game.
  void StartWithScreen() {
    Start();
    auto& renderer = world_->add_service<eng::Renderer>();
    ASSERT_TRUE(renderer.open_headless());
    world_->add_service<eng::Resources>(renderer);
  }
  // A stage scene loaded afresh with the random generator seeded, its first
  // frame run: the rule card is up. The world is built the first time, on a
  // drawing screen when asked, and without the result screen.
  void LoadStage(const char* scene, uint64_t seed, bool screen) {
    if (!world_) {
      if (screen)
        StartWithScreen();
      else
        Start();
      WithoutScene(Util::SCENE_RESULT);
    }
    world_->random().seed(seed);
    ASSERT_TRUE(world_->load_scene_now(scene));
    world_->frame(eng::World::kHeadlessFrame);
  }
  void Run(double seconds) {
    const long frames = std::lround(seconds * 60);
    for (long i = 0; i < frames; ++i) world_->frame(eng::World::kHeadlessFrame);
  }
  eng::SaveStore& store() { return *store_; }
  // The save's folder, removed after the test.
  const std::filesystem::path& data_dir() const { return dir_; }
  eng::World& world() { return *world_; }

  eng::Device device_;
  eng::Fields fields_;
  eng::Audio audio_;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<eng::SaveStore> store_;
  std::unique_ptr<eng::World> world_;
};

}  // namespace game::test_support
