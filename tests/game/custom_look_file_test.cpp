// Custom looks read back from the data folder: a good file becomes a picture
// named after it; every kind of bad file is refused with a log line naming
// the file and the reason, and no file name is made from a number the
// counter does not cover.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "game/common/CustomLookFile.h"
#include "game_fixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Makes a small valid PNG in memory. Green steps by 40 a column, so at the widest size used here,
// 6, it reaches 200 and still fits in a byte.
std::string LookBytes(int w, int h) {
  eng::Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.at(x, y) = {255, static_cast<uint8_t>(x * 40), 90, 255};
  std::string bytes;
  EXPECT_TRUE(eng::encode_png(image, bytes));
  return bytes;
}

// The temporary stream closes at the end of the statement, so the bytes are on disk before a test
// loads the file. Binary mode keeps them unchanged.
void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The looks in a folder of their own, so a file beside it lies outside.
class CustomLook : public test_support::GameFixture {
 protected:
  // The folder is chosen and created before StartWithScreen, so the game starts with it in place.
  void SetUp() override {
    GameFixture::SetUp();
    device_.data_folder = data_dir() / "looks";
    fs::create_directories(device_.data_folder);
    StartWithScreen();
  }
  fs::path Look(const char* name) const { return device_.data_folder / name; }
};

TEST_F(CustomLook, AGoodFileIsAPictureNamedAfterIt) {
  // The counter has to reach 3 for number 3 to be accepted; looks 1 and 2 need not exist.
  store().set("CUSTOM_P", 3);
  Write(Look("customize_p_3.png"), LookBytes(6, 4));
  // The flag picks the side: false reads customize_p_ files against CUSTOM_P, true reads
  // customize_g_ files against CUSTOM_G.
  const auto picture = CustomLookFile::Load(false, 3);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->name, "customize_p_3.png");
  EXPECT_EQ(picture->width, 6);
  EXPECT_EQ(picture->height, 4);
  // A link that stays inside the folder is still the player's own look.
  store().set("CUSTOM_G", 1);
  // A relative target is resolved from the link's own folder, so this one stays inside it.
  fs::create_symlink("customize_p_3.png", Look("customize_g_1.png"));
  EXPECT_NE(CustomLookFile::Load(true, 1), nullptr);
}

TEST_F(CustomLook, EveryKindOfBadFileIsRefusedSayingWhichAndWhy) {
  const std::string good = LookBytes(6, 4);
  std::string huge = good;
  // 20000 x 20000 in the header; the pixels never get unpacked.
  const std::string side("\x00\x00\x4E\x20", 4);
  // In a PNG the width sits at bytes 16 to 19 and the height at 20 to 23. The header's checksum is
  // not renewed, so the expected "too large" also shows that the size is judged before a bad
  // checksum is reported.
  huge.replace(16, 4, side).replace(20, 4, side);
  Write(data_dir() / "elsewhere.png", good);

  struct Case {
    const char* file;
    const char* why;
  };
  const Case cases[] = {
      {"customize_g_1.png", "missing"},
      {"customize_g_2.png", "empty"},
      {"customize_g_3.png", "not a PNG"},
      {"customize_g_4.png", "damaged"},
      {"customize_g_5.png", "damaged"},
      {"customize_g_6.png", "too large (20000x20000)"},
      {"customize_g_7.png", "a link out of the folder"},
      {"customize_g_8.png", "not a regular file"},
      {"customize_g_9.png", "missing"},
  };
  Write(Look("customize_g_2.png"), "");
  Write(Look("customize_g_3.png"), "GIF89a and then some more bytes");
  Write(Look("customize_g_4.png"), good.substr(0, good.size() / 2));
  // Twelve bytes hold the whole 8-byte signature but no header, so the file counts as damaged and
  // not as "not a PNG".
  Write(Look("customize_g_5.png"), good.substr(0, 12));
  Write(Look("customize_g_6.png"), huge);
  fs::create_symlink(data_dir() / "elsewhere.png", Look("customize_g_7.png"));
  fs::create_directory(Look("customize_g_8.png"));
  // A link to nothing is reported like number 1, which was never written.
  fs::create_symlink("nowhere.png", Look("customize_g_9.png"));
  // Covers all nine numbers, so each refusal comes from the file and not from its number.
  store().set("CUSTOM_G", 9);

  for (int n = 1; n <= 9; ++n) {
    const Case& c = cases[n - 1];
    SCOPED_TRACE(c.file);
    // A fresh capture for each file, so a line logged for an earlier one cannot satisfy the check.
    eng::log::Capture log;
    EXPECT_EQ(CustomLookFile::Load(true, n), nullptr);
    EXPECT_TRUE(log.contains(std::string("\"") + c.file + "\" not shown: " + c.why)) << log.text();
  }
}

TEST_F(CustomLook, ManyAtOnceKeepTheirOrderAndRefuseOnlyTheBadOnes) {
  store().set("CUSTOM_G", 4);
  Write(Look("customize_g_4.png"), LookBytes(4, 2));
  Write(Look("customize_g_3.png"), "not a picture");
  Write(Look("customize_g_1.png"), LookBytes(3, 5));
  eng::log::Capture log;
  // The result has one slot for each number asked, in the order asked, with null where a look is
  // refused. Here 4 and 1 load, 3 is no picture, 2 has no file and 9 lies past the counter.
  const auto pictures = CustomLookFile::LoadMany(true, {4, 3, 2, 1, 9});
  ASSERT_EQ(pictures.size(), 5u);
  ASSERT_NE(pictures[0], nullptr);
  EXPECT_EQ(pictures[0]->name, "customize_g_4.png");
  EXPECT_EQ(pictures[1], nullptr);
  EXPECT_EQ(pictures[2], nullptr);
  ASSERT_NE(pictures[3], nullptr);
  EXPECT_EQ(pictures[3]->name, "customize_g_1.png");
  // Look 1 is 3x5 and look 4 is 4x2, so the height tells that the slot holds the right picture.
  EXPECT_EQ(pictures[3]->height, 5);
  EXPECT_EQ(pictures[4], nullptr);
  EXPECT_TRUE(log.contains("\"customize_g_3.png\" not shown: not a PNG"));
  EXPECT_TRUE(log.contains("\"customize_g_2.png\" not shown: missing"));
  EXPECT_FALSE(log.contains("customize_g_9"));
}

TEST_F(CustomLook, NoFileNameFromANumberTheCounterDoesNotCover) {
  // Good files exist under all three refused numbers, so only the counter can be the reason.
  Write(Look("customize_g_0.png"), LookBytes(2, 2));
  Write(Look("customize_g_3.png"), LookBytes(2, 2));
  Write(Look("customize_g_-1.png"), LookBytes(2, 2));
  store().set("CUSTOM_G", 2);
  for (int n : {0, -1, 3}) {
    SCOPED_TRACE(n);
    eng::log::Capture log;
    EXPECT_EQ(CustomLookFile::Load(true, n), nullptr);
    EXPECT_FALSE(log.contains("customize_g_")) << log.text();
    EXPECT_TRUE(log.contains("the side has 2")) << log.text();
  }
  // A negative counter is read as no looks at all, and -1 stays refused although it is greater
  // than -4.
  store().set("CUSTOM_G", -4);
  EXPECT_EQ(CustomLookFile::Count(true), 0);
  eng::log::Capture log;
  EXPECT_EQ(CustomLookFile::Load(true, -1), nullptr);
  EXPECT_FALSE(log.contains("customize_g_"));
}

}  // namespace
}  // namespace game
