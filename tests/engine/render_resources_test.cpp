// Pictures and fonts found by the names the scenes use.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "render_fixture.h"

namespace {

using namespace render_test;

class ResourcesTest : public ::testing::Test {
 protected:
  Screen screen;
  TempDir dir;

  void SetUp() override {
    ASSERT_TRUE(screen.opened);
    screen.resources.set_root(dir.path());
    std::filesystem::create_directories(dir.path() / "Images/Menu");
    eng::Image image(30, 20);
    ASSERT_TRUE(eng::save_png(image, dir.path() / "Images/Menu/e_col_hint.png"));
  }
};

TEST_F(ResourcesTest, MissingPictureLogsItsNameAndLeavesTheSlotEmpty) {
  eng::log::Capture log;
  EXPECT_EQ(screen.resources.picture("Images/Menu/k_col_hint"), nullptr);
  EXPECT_TRUE(log.contains("画像ファイルが見つかりません。:Images/Menu/k_col_hint\n"));
  EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1);
  // The extension is the loader's business, not the caller's.
  EXPECT_EQ(screen.resources.picture("Images/Menu/e_col_hint.png"), nullptr);
}

TEST_F(ResourcesTest, PictureIsLoadedOnceByPathAndNamedAfterItsFile) {
  auto picture = screen.resources.picture("Images/Menu/e_col_hint");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->name, "e_col_hint");
  EXPECT_EQ(picture->width, 30);
  EXPECT_EQ(picture->height, 20);
  EXPECT_TRUE(picture->drawable());
  EXPECT_EQ(screen.resources.picture("Images/Menu/e_col_hint"), picture);
}

// Headless, a picture is decoded when first drawn: its size comes from the
// file's header, so a file that is not a PNG is missing at once, and one
// damaged past its header says so when drawn and draws as nothing.
TEST_F(ResourcesTest, HeadlessPicturesKnowTheirSizeAndDecodeWhenFirstDrawn) {
  const auto folder = dir.path() / "Images/Menu";
  {
    std::ofstream(folder / "not_png.png") << "GIF89a and then some";
    std::ifstream good(folder / "e_col_hint.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(good)), {});
    std::ofstream(folder / "cut.png", std::ios::binary) << bytes.substr(0, 40);
  }
  eng::log::Capture log;
  EXPECT_EQ(screen.resources.picture("Images/Menu/not_png"), nullptr);
  EXPECT_TRUE(log.contains("画像ファイルが見つかりません。:Images/Menu/not_png\n"));

  auto cut = screen.resources.picture("Images/Menu/cut");
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->width, 30);
  EXPECT_EQ(cut->height, 20);
  EXPECT_FALSE(log.contains("cut"));  // nothing read past the header yet
  EXPECT_FALSE(cut->drawable());
  EXPECT_TRUE(log.contains("cannot decode the picture cut"));
  EXPECT_FALSE(cut->drawable());  // tried once, not every frame

  auto good = screen.resources.picture("Images/Menu/e_col_hint");
  EXPECT_TRUE(good->drawable());
}

// A new screen's pictures are decoded together, on several threads, when
// its first frame is drawn: each shows its own pixels, and a damaged one
// among them is reported once and draws as nothing.
TEST_F(ResourcesTest, PicturesFirstDrawnInOneFrameAreDecodedTogether) {
  const auto folder = dir.path() / "Images/Menu";
  constexpr int kPictures = 24;
  for (int i = 0; i < kPictures; ++i) {
    eng::Image image(40, 40);
    for (auto& p : image.pixels) p = {static_cast<Uint8>(10 * i), 0, 255, 255};
    ASSERT_TRUE(eng::save_png(image, folder / ("p" + std::to_string(i) + ".png")));
  }
  {
    std::ifstream good(folder / "p0.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(good)), {});
    std::ofstream(folder / "cut.png", std::ios::binary) << bytes.substr(0, 40);
  }
  std::vector<std::shared_ptr<eng::Picture>> pictures;
  for (int i = 0; i < kPictures; ++i)
    pictures.push_back(screen.resources.picture("Images/Menu/p" + std::to_string(i)));
  pictures.push_back(screen.resources.picture("Images/Menu/cut"));
  screen.renderer.add_layer(0, [&](eng::Renderer& r) {
    for (size_t i = 0; i < pictures.size(); ++i)
      r.draw(*pictures[i],
             {static_cast<float>(i % 10) * 50, static_cast<float>(i / 10) * 50, 40, 40},
             {1, 1, 1, 1});
  });
  eng::log::Capture log;
  const eng::Image frame = screen.frame();
  for (int i = 0; i < kPictures; ++i)
    EXPECT_EQ(frame.at(i % 10 * 50 + 20, i / 10 * 50 + 20),
              (eng::Rgba{static_cast<Uint8>(10 * i), 0, 255, 255}))
        << "picture " << i;
  EXPECT_EQ(frame.at(kPictures % 10 * 50 + 20, kPictures / 10 * 50 + 20), kBlack);
  const std::string reported = "cannot decode the picture cut";
  EXPECT_TRUE(log.contains(reported));
  EXPECT_EQ(log.text().find(reported), log.text().rfind(reported));
}

TEST_F(ResourcesTest, ReleaseFreesOnlyThePicturesNobodyHolds) {
  auto held = screen.resources.picture("Images/Menu/e_col_hint");
  std::weak_ptr<eng::Picture> dropped;
  {
    std::filesystem::copy_file(dir.path() / "Images/Menu/e_col_hint.png",
                               dir.path() / "Images/Menu/s_col_hint.png");
    dropped = screen.resources.picture("Images/Menu/s_col_hint");
  }
  EXPECT_FALSE(dropped.expired());  // the cache keeps it until told
  screen.resources.release();
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(screen.resources.picture("Images/Menu/e_col_hint"), held);
}

// Scenes one after another mostly write in the same faces: a release keeps
// what was asked for since the last one, and closes the rest.
TEST_F(ResourcesTest, ReleaseClosesOnlyTheFontsNotAskedForSinceTheLastOne) {
  eng::Resources& r = screen.resources;
  r.font("Fonts/07Gosic-Bold", 32, 0);
  r.font("Fonts/Other", 32, 0);
  ASSERT_EQ(r.open_fonts(), 2u);
  r.release();
  EXPECT_EQ(r.open_fonts(), 2u) << "both were just written with";
  TTF_Font* bold = r.font("Fonts/07Gosic-Bold", 20, 0);
  r.release();
  EXPECT_EQ(r.open_fonts(), 1u) << "the regular face went unused for a whole scene";
  EXPECT_EQ(r.font("Fonts/07Gosic-Bold", 24, 0), bold) << "kept open, not opened again";
  r.release();
  r.release();
  EXPECT_EQ(r.open_fonts(), 0u);
}

TEST_F(ResourcesTest, PicturesOutlivingTheRendererAreHarmless) {
  std::shared_ptr<eng::Picture> kept;
  {
    Screen other;
    kept = other.solid(4, 4, kRed);
  }
  EXPECT_EQ(kept->width, 4);
  kept.reset();  // its texture went with its renderer; nothing is freed twice
}

TEST_F(ResourcesTest, PictureFromImageHasTheImageSize) {
  eng::Image image(13, 9);
  auto picture = screen.resources.picture_from_image(image, "customize_g_2");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->name, "customize_g_2");
  EXPECT_EQ(picture->width, 13);
  EXPECT_EQ(picture->height, 9);
  EXPECT_EQ(screen.resources.picture_from_image(eng::Image{}, "empty"), nullptr);
}

TEST_F(ResourcesTest, GameFontNamesOpenTheCjkFacesOfEachLanguage) {
  for (int face = 0; face < 4; ++face) {
    TTF_Font* bold = screen.resources.font("Fonts/07Gosic-Bold", 32, face);
    TTF_Font* regular = screen.resources.font("Fonts/Other", 32, face);
    ASSERT_NE(bold, nullptr) << face;
    ASSERT_NE(regular, nullptr) << face;
    EXPECT_NE(bold, regular);
    EXPECT_EQ(TTF_FontFaceStyleName(bold), std::string("Bold"));
    EXPECT_EQ(TTF_FontFaceStyleName(regular), std::string("Regular"));
    EXPECT_EQ(screen.resources.font("Fonts/07Gosic-Bold", 32, face), bold);
  }
  // Asking the regular face for bold gives the real bold face.
  EXPECT_EQ(TTF_FontFaceStyleName(screen.resources.font("Fonts/Other", 20, 0, TTF_STYLE_BOLD)),
            std::string("Bold"));
  EXPECT_EQ(TTF_FontFaceFamilyName(screen.resources.font("Fonts/Other", 20, 1)),
            std::string("Noto Sans CJK KR"));
  eng::log::Capture log;
  EXPECT_EQ(screen.resources.font("/nonexistent/font.ttf", 20, 0), nullptr);
  EXPECT_TRUE(log.contains("/nonexistent/font.ttf"));
}

// Each open CJK face holds a megabyte of tables: one is opened per file, face
// and style, and set to whatever size is asked, giving the same glyphs as a
// face opened at that size.
TEST_F(ResourcesTest, OneFaceServesEverySizeWithTheGlyphsOfAFreshOne) {
  const auto pixels = [](TTF_Font* font) {
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "ごはん Pan 42", SDL_Color{0, 0, 0, 255});
    EXPECT_NE(text, nullptr);
    std::vector<Uint32> out;
    if (!text) return out;
    for (int y = 0; y < text->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(text->pixels) +
                                                        y * text->pitch);
      out.insert(out.end(), row, row + text->w);
    }
    out.push_back(static_cast<Uint32>(text->w));
    SDL_FreeSurface(text);
    return out;
  };
  TTF_Font* big = screen.resources.font("Fonts/Other", 48, 0);
  ASSERT_NE(big, nullptr);
  const int big_height = TTF_FontHeight(big);
  TTF_Font* small = screen.resources.font("Fonts/Other", 20, 0);
  EXPECT_EQ(small, big);
  EXPECT_LT(TTF_FontHeight(small), big_height);
  const std::vector<Uint32> resized = pixels(small);

  Screen other;
  EXPECT_EQ(pixels(other.resources.font("Fonts/Other", 20, 0)), resized);
  // Back to the first size, and another face or style is a font of its own.
  EXPECT_EQ(TTF_FontHeight(screen.resources.font("Fonts/Other", 48, 0)), big_height);
  EXPECT_NE(screen.resources.font("Fonts/Other", 48, 1), big);
  EXPECT_NE(screen.resources.font("Fonts/Other", 48, 0, TTF_STYLE_ITALIC), big);
}

}  // namespace
