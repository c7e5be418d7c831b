#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "engine/render/decode_ahead.h"

namespace {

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

}  // namespace
