// A write-ahead log left behind without its save (the save deleted, emptied
// or cut to nothing by a tool or a full disk) still holds acknowledged
// writes. SQLite alone would delete such a log when it opens the save; the
// store keeps it aside and, when it holds a whole save, plays it back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/store/save_store.h"
#include "tests/engine/save_files.h"
#include "tests/engine/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::SaveStore;
using savetest::bytes_of;
using savetest::moved_aside;
using savetest::put_bytes;
using testdir::TempDir;

// A game that wrote and was gone before closing its save: every write is in
// the log, none folded into the file.
void write_then_vanish(const TempDir& dir) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = SaveStore::open(dir.path());
    bool ok = !store->in_memory();
    for (int i = 1; i <= 40; ++i)
      ok = store->set("G0" + std::to_string(i % 5 + 1) + "_Item_" + std::to_string(i), i) && ok;
    ok = store->set("CLEAR_G", 5) && ok;
    _exit(ok ? 0 : 1);  // no close, no checkpoint: the log keeps it all
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(fs::exists(dir.path() / "save.db-wal"));
}

struct Loss {
  const char* name;
  void (*make)(const TempDir& dir);
  bool replayable;
};

const Loss kLosses[] = {
    {"save_deleted", [](const TempDir& d) { fs::remove(d.db()); }, true},
    {"save_emptied", [](const TempDir& d) { put_bytes(d.db(), ""); }, true},
    {"save_one_byte", [](const TempDir& d) { put_bytes(d.db(), "S"); }, true},
    {"save_and_shm_deleted",
     [](const TempDir& d) {
       fs::remove(d.db());
       fs::remove(d.path() / "save.db-shm");
     },
     true},
    // Cut to its header, the log holds no page at all: nothing to play back.
    {"log_cut_to_its_header",
     [](const TempDir& d) {
       fs::remove(d.db());
       fs::resize_file(d.path() / "save.db-wal", 32);
     },
     false},
    // Only the shared memory is left: nothing to play back, but kept all the same.
    {"only_shm_left",
     [](const TempDir& d) {
       fs::remove(d.db());
       fs::remove(d.path() / "save.db-wal");
     },
     false},
};

class OrphanedLog : public testing::TestWithParam<Loss> {};

TEST_P(OrphanedLog, IsKeptAsideLoggedAndPlayedBackWhenWhole) {
  TempDir dir;
  write_then_vanish(dir);
  GetParam().make(dir);
  std::string left[2];
  const char* suffixes[2] = {"-wal", "-shm"};
  for (int i = 0; i < 2; ++i)
    if (fs::exists(dir.db().string() + suffixes[i]))
      left[i] = bytes_of(dir.db().string() + suffixes[i]);

  eng::log::Capture capture;
  auto store = SaveStore::open(dir.path());
  ASSERT_FALSE(store->in_memory());
  EXPECT_TRUE(capture.contains("write-ahead log remains; kept them as")) << capture.text();

  // Whatever happens next, what was left lies aside byte for byte.
  const auto moved = moved_aside(dir.path());
  ASSERT_FALSE(moved.empty());
  std::string stem = moved.front().string();  // save.db.damaged-<time>, with or without a suffix
  for (const char* suffix : suffixes)
    if (stem.ends_with(suffix)) stem.resize(stem.size() - std::string(suffix).size());
  for (int i = 0; i < 2; ++i) {
    if (left[i].empty()) continue;
    EXPECT_EQ(bytes_of(stem + suffixes[i]), left[i]) << suffixes[i] << " kept exactly";
  }

  if (GetParam().replayable) {
    EXPECT_TRUE(capture.contains("replayed the write-ahead log")) << capture.text();
    EXPECT_EQ(store->get("CLEAR_G"), 5);
    EXPECT_EQ(store->all().size(), 41u);
    EXPECT_EQ(store->get("G03_Item_7"), 7);
  } else {
    EXPECT_FALSE(capture.contains("replayed")) << capture.text();
    EXPECT_TRUE(store->all().empty());
  }
  // The save in place now lasts like any other.
  EXPECT_TRUE(store->set("LaunchApp", 1));
  store.reset();
  eng::log::Capture again;
  auto reopened = SaveStore::open(dir.path());
  EXPECT_FALSE(again.contains("[error]")) << again.text();
  EXPECT_EQ(reopened->get("LaunchApp"), 1);
  EXPECT_EQ(reopened->get("CLEAR_G"), GetParam().replayable ? 5 : 0);
}

INSTANTIATE_TEST_SUITE_P(Losses, OrphanedLog, testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
