// Reading the drawn screen back, and pictures as PNG bytes and files.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/files.h"
#include "render_fixture.h"

namespace {

using eng::Image;
using eng::Rgba;
using namespace render_test;

// Every pixel tells where it is.
Rgba marker(int x, int y) {
  return {static_cast<uint8_t>(x), static_cast<uint8_t>(y),
          static_cast<uint8_t>(x / 256 * 16 + y / 256), 255};
}

// Draws a frame of markers over the whole screen; the picture is kept by the caller.
std::shared_ptr<eng::Picture> draw_markers(Screen& screen) {
  Image pattern(eng::Renderer::kWidth, eng::Renderer::kHeight);
  for (int y = 0; y < pattern.height; ++y)
    for (int x = 0; x < pattern.width; ++x) pattern.at(x, y) = marker(x, y);
  auto picture = screen.resources.picture_from_image(pattern, "pattern");
  screen.renderer.add_layer(0, [p = picture.get()](eng::Renderer& r) {
    r.draw(*p, {0, 0, 1080, 1920}, {1, 1, 1, 1});
  });
  screen.renderer.render_frame(screen.world);
  return picture;
}

class CaptureTest : public ::testing::TestWithParam<Mode> {};

TEST_P(CaptureTest, ReadsTheRectangleClampedToTheScreen) {
  Screen screen(GetParam());
  ASSERT_TRUE(screen.opened);
  const auto picture = draw_markers(screen);

  struct Case {
    eng::PixelRect asked;
    eng::PixelRect inside;  // w == 0: nothing of it is on the screen
  };
  const std::vector<Case> cases{
      {{100, 200, 50, 40}, {100, 200, 50, 40}},  {{0, 0, 1080, 1920}, {0, 0, 1080, 1920}},
      {{-10, -20, 50, 40}, {0, 0, 40, 20}},      {{1060, 1900, 50, 40}, {1060, 1900, 20, 20}},
      {{-100, 500, 1300, 2}, {0, 500, 1080, 2}}, {{2000, 0, 10, 10}, {0, 0, 0, 0}},
      {{0, -50, 10, 50}, {0, 0, 0, 0}},          {{10, 10, 0, 5}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Image got = eng::capture(screen.renderer, c.asked);
    SCOPED_TRACE(::testing::Message()
                 << c.asked.x << "," << c.asked.y << " " << c.asked.w << "x" << c.asked.h);
    if (c.inside.w == 0) {
      EXPECT_TRUE(got.empty());
      continue;
    }
    ASSERT_EQ(got.width, c.inside.w);
    ASSERT_EQ(got.height, c.inside.h);
    for (int y = 0; y < got.height; y += 7)
      for (int x = 0; x < got.width; x += 7)
        ASSERT_EQ(got.at(x, y), marker(c.inside.x + x, c.inside.y + y)) << x << "," << y;
    EXPECT_EQ(got.at(got.width - 1, got.height - 1),
              marker(c.inside.x + c.inside.w - 1, c.inside.y + c.inside.h - 1));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CaptureTest, ::testing::Values(Mode::headless, Mode::window),
                         [](const auto& info) { return mode_name(info.param); });

TEST(Capture, ADeviceScreenIsTheLetterboxedFrame) {
  Screen screen;
  const auto picture = draw_markers(screen);
  const Rgba bar{0, 0, 0, 255};

  struct Case {
    int device_w, device_h;
    eng::PixelRect asked;  // device pixels
    int scale;             // device pixels a logical pixel covers; 0 for half of one
    int bar_x, bar_y;      // the bars' sizes, device pixels
  };
  const Case cases[] = {
      // The logical shape: a plain crop.
      {1080, 1920, {220, 590, 640, 600}, 1, 0, 0},
      // Taller: 240 pixels of bar above and below, the crop shifted past them.
      {1080, 2400, {220, 830, 640, 600}, 1, 0, 240},
      // Wider: bars left and right.
      {2160, 1920, {760, 590, 640, 600}, 1, 540, 0},
      // Twice the size: each logical pixel covers two by two.
      {2160, 3840, {440, 1180, 40, 30}, 2, 0, 0},
      // Half the size: the logical pixel under the centre of each device one.
      {540, 960, {0, 140, 540, 540}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.device_w << "x" << c.device_h);
    const Image got = eng::capture_device(screen.renderer, c.device_w, c.device_h, c.asked);
    ASSERT_EQ(got.width, c.asked.w);
    ASSERT_EQ(got.height, c.asked.h);
    for (int y = 0; y < got.height; y += 3) {
      for (int x = 0; x < got.width; x += 3) {
        const int dx = c.asked.x + x - c.bar_x, dy = c.asked.y + y - c.bar_y;
        const int lx = c.scale == 0 ? dx * 2 + 1 : dx / c.scale,
                  ly = c.scale == 0 ? dy * 2 + 1 : dy / c.scale;
        ASSERT_EQ(got.at(x, y), marker(lx, ly)) << x << "," << y;
      }
    }
  }
  // What lies in a bar is black; a rectangle half in the top bar is half black.
  const Image top = eng::capture_device(screen.renderer, 1080, 2400, {100, 200, 10, 80});
  EXPECT_EQ(top.at(0, 0), bar);
  EXPECT_EQ(top.at(9, 39), bar);
  EXPECT_EQ(top.at(0, 40), marker(100, 0));
  EXPECT_TRUE(eng::capture_device(screen.renderer, 0, 1920, {0, 0, 10, 10}).empty());
  EXPECT_TRUE(eng::capture_device(screen.renderer, 1080, 1920, {0, 0, 0, 10}).empty());
}

TEST(Capture, ScreenshotDrawsTheCurrentFrameIntoAPng) {
  Screen screen;
  TempDir dir;
  screen.camera->background = {0, 0, 1, 1};
  const auto file = dir.path() / "shot.png";
  ASSERT_TRUE(eng::screenshot(screen.world, file));
  const auto shot = eng::load_png(file);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 1080);
  EXPECT_EQ(shot->height, 1920);
  EXPECT_EQ(shot->at(540, 960), kBlue);

  eng::World no_screen;
  eng::log::Capture log;
  EXPECT_FALSE(eng::screenshot(no_screen, dir.path() / "none.png"));
}

Image odd_image() {
  // Odd sizes and every kind of alpha, including colour under full transparency.
  Image image(7, 5);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      image.at(x, y) = {static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 51),
                        static_cast<uint8_t>((x ^ y) * 29), static_cast<uint8_t>((x + y) * 23)};
  image.at(0, 0) = {200, 100, 50, 0};
  return image;
}

TEST(Png, EncodesAndDecodesEveryPixelUnchanged) {
  const Image image = odd_image();
  std::string bytes;
  ASSERT_TRUE(eng::encode_png(image, bytes));
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  const auto back = eng::decode_png(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, image);

  TempDir dir;
  const auto file = dir.path() / "customize_g_1.png";
  ASSERT_TRUE(eng::save_png(image, file));
  EXPECT_EQ(eng::read_file(file), bytes);
  EXPECT_EQ(eng::load_png(file), image);
}

TEST(Png, RefusesWhatIsNotAPicture) {
  std::string bytes;
  EXPECT_FALSE(eng::encode_png(Image{}, bytes));
  EXPECT_FALSE(eng::decode_png(""));
  EXPECT_FALSE(eng::decode_png("not a png at all"));
  ASSERT_TRUE(eng::encode_png(odd_image(), bytes));
  EXPECT_FALSE(eng::decode_png(std::string_view(bytes).substr(0, bytes.size() / 2)));
  EXPECT_FALSE(eng::load_png("/nonexistent/customize_p_3.png"));
  TempDir dir;
  eng::log::Capture log;
  EXPECT_FALSE(eng::save_png(odd_image(), dir.path() / "missing" / "x.png"));
}

}  // namespace
