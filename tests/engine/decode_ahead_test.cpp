#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/decode_ahead.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render_fixture.h"

namespace {

using render_test::kGreen;

// A picture shown several times in one frame is listed as often; however
// many threads reach its decode together, it is decoded once and every
// caller gets the one surface.
TEST(DecodeAhead, AJobListedManyTimesIsDecodedOnce) {
  std::atomic<int> decodes{0};
  std::vector<std::shared_ptr<eng::PendingDecode>> jobs;
  std::vector<std::shared_ptr<eng::PendingDecode>> pictures;
  for (int p = 0; p < 4; ++p) {
    pictures.push_back(std::make_shared<eng::PendingDecode>([&decodes] {
      ++decodes;
      return SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    }));
  }
  for (int round = 0; round < 64; ++round) jobs.push_back(pictures[round % 4]);
  eng::decode_all(jobs);
  EXPECT_EQ(decodes.load(), 4);
  for (auto& picture : pictures) {
    SDL_Surface* surface = picture->take();
    ASSERT_NE(surface, nullptr);
    SDL_FreeSurface(surface);
    EXPECT_EQ(picture->take(), nullptr);  // taken once
  }
  EXPECT_EQ(decodes.load(), 4);
}

// A picture of a good part of the screen decoded ahead would wait, whole,
// beside all the others until the frame draws it: it is decoded when taken.
TEST(DecodeAhead, LargePicturesAreLeftToBeDecodedWhenDrawn) {
  std::atomic<int> decodes{0};
  const auto job = [&decodes](long pixels) {
    auto pending = std::make_shared<eng::PendingDecode>([&decodes] {
      ++decodes;
      return SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    });
    pending->set_pixels(pixels);
    return pending;
  };
  const auto background = job(1080 * 1920), button = job(400 * 150), unknown = job(0);
  eng::decode_all({background, button, unknown});
  EXPECT_EQ(decodes.load(), 2);
  for (const auto& pending : {background, button, unknown}) {
    SDL_Surface* surface = pending->take();
    ASSERT_NE(surface, nullptr);
    SDL_FreeSurface(surface);
  }
  EXPECT_EQ(decodes.load(), 3);
}

// The first scene is built before the window opens; what its first frame
// shows is decoded meanwhile on other threads, once, and what it does not
// show is left for later.
TEST(DecodeAhead, TheFirstFramesPicturesDecodeBeforeTheScreenOpens) {
  eng::World world;
  auto& renderer = world.add_service<eng::Renderer>();
  auto& camera = world.create("Main Camera").add<eng::Camera>();
  camera.background = {0, 0, 0, 1};
  std::mutex lock;
  std::vector<std::pair<std::string, std::thread::id>> decoded;
  const auto picture = [&](const std::string& name, eng::Vec2 at) {
    auto& s = world.create(name).add<eng::SpriteRenderer>();
    s.picture = renderer.make_picture_later(name, 64, 64, [&, name] {
      std::lock_guard hold(lock);
      decoded.emplace_back(name, std::this_thread::get_id());
      SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_FillRect(green, nullptr, 0xFF00FF00);
      return green;
    });
    s.object().set_position(at);
    return &s;
  };
  picture("shown", {0, 0});
  eng::SpriteRenderer* later = picture("off screen", {0, 50});
  ASSERT_NE(later->picture, nullptr) << "pictures are made before the screen opens";

  renderer.decode_first_frame(world);
  ASSERT_TRUE(renderer.open_headless());
  renderer.render_frame(world);
  const eng::Image frame =
      eng::capture(renderer, {0, 0, eng::Renderer::kWidth, eng::Renderer::kHeight});
  EXPECT_EQ(frame.at(540, 960), kGreen);
  std::lock_guard hold(lock);
  ASSERT_EQ(decoded.size(), 1u);
  EXPECT_EQ(decoded[0].first, "shown");
  EXPECT_NE(decoded[0].second, std::this_thread::get_id());
}

}  // namespace
