/*
 * Checks that the store keeps what it was given through overwrites, reopening, a killed process
 * and a damaged or locked file. Each test works in its own temporary folder, and most close one
 * store and open another on the same folder, since a second open shows what reached the disk. Log
 * captures are started before the open they watch, because damage and failures are reported there.
 * Damage is made from outside, with raw bytes or a separate SQLite connection, and the moved-aside
 * copies are then compared with the bytes read beforehand.
 */
#include "engine/store/save_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

#include "engine/core/log.h"
#include "tests/engine/save_files.h"
#include "tests/engine/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::SaveStore;

using savetest::bytes_of;
using savetest::moved_aside;
using savetest::put_bytes;
using testdir::TempDir;

// Runs SQL on a file behind the store's back, as a hand edit or another
// program would.
void run_sql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

TEST(SaveStore, ReadsWritesAndForgets) {
  TempDir dir;
  auto store = SaveStore::open(dir.path());
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->in_memory());

  EXPECT_EQ(store->get("CLEAR_G"), 0);
  EXPECT_EQ(store->get("CLEAR_G", 7), 7);
  EXPECT_FALSE(store->has("CLEAR_G"));

  store->set("CLEAR_G", 3);
  store->set("SoundState", 1);
  store->set("CLEAR_G", 5);  // an overwrite, not a second row
  EXPECT_EQ(store->get("CLEAR_G", 7), 5);
  EXPECT_TRUE(store->has("CLEAR_G"));
  store->set("LaunchApp", 0);
  EXPECT_TRUE(store->has("LaunchApp")) << "a stored 0 is still a key";
  EXPECT_EQ(store->get("LaunchApp", 9), 0);
  using Entries = std::vector<std::pair<std::string, int32_t>>;
  // The result comes in key order, not in the order of the sets: LaunchApp was stored last but
  // stands in the middle.
  EXPECT_EQ(store->all(), (Entries{{"CLEAR_G", 5}, {"LaunchApp", 0}, {"SoundState", 1}}));

  store->delete_all();
  EXPECT_TRUE(store->all().empty());
  EXPECT_FALSE(store->has("CLEAR_G"));
  EXPECT_EQ(store->get("SoundState"), 0);
  store->set("SoundState", 1);
  EXPECT_EQ(store->get("SoundState"), 1) << "the store keeps working after a wipe";
}

// Keys are data: quotes, semicolons, SQL wildcards, NULs and any script must
// come back exactly, and values use every bit of 32.
TEST(SaveStore, AnyKeyAndAnyValueSurviveAReopen) {
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {"", 1},
      {"G01_Item_1", INT32_MAX},
      {"OK_P05_Item", INT32_MIN},
      {"minus one", -1},
      {"zero", 0},
      {"it's", 11},
      {"\"quoted\"", 12},
      {"x'); DROP TABLE kv; --", 13},
      {"a;b;c", 14},
      {"%", 15},
      {"_", 16},
      {"ごはん", 17},
      {"麵包", 18},
      {"🍞", 19},
      {std::string("nul\0inside", 10), 20},
      {"nul", 21},  // must not collide with the key above
      {std::string(4000, 'k'), 22},
  };
  TempDir dir;
  {
    // The inner scope closes the store, so the checks below read from a fresh open and not from
    // anything the first store held.
    auto store = SaveStore::open(dir.path());
    for (const auto& [key, value] : cases) store->set(key, value);
  }
  eng::log::Capture capture;
  auto store = SaveStore::open(dir.path());
  EXPECT_FALSE(capture.contains("[error]")) << capture.text();
  for (const auto& [key, value] : cases) {
    EXPECT_TRUE(store->has(key)) << key;
    EXPECT_EQ(store->get(key, 99), value) << key;
  }
  EXPECT_EQ(store->get(std::string_view{}, 99), 1) << "an empty view is the empty key";
  // Sorting std::string compares bytes, so all() must order keys by bytes as well, with "nul"
  // ahead of the longer key that holds a NUL.
  auto expected = cases;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(store->all(), expected);
}

// Gives each write its own value, so a row holding another write's value is noticed. The
// multiplication is unsigned, where overflow wraps; the odd factor keeps different inputs
// different. Round 0 gives 0 for i = 0 and -1640531535 for i = 1.
int32_t value_for(int round, int i) {
  return static_cast<int32_t>(static_cast<uint32_t>(round * 100000 + i) * 2654435761u);
}

// Runs in the forked child. The index goes down the pipe only after both sets have returned, so an
// index the parent reads stands for two finished writes. It leaves by _exit, so the child never
// returns into the test runner.
[[noreturn]] void write_until_killed(const fs::path& folder, int round, int ack_fd) {
  auto store = SaveStore::open(folder);
  for (int i = 0; i < 100000; ++i) {
    store->set("r" + std::to_string(round) + "/" + std::to_string(i), value_for(round, i));
    store->set("progress", round * 100000 + i);
    if (write(ack_fd, &i, sizeof i) != sizeof i) break;
  }
  _exit(0);
}

// A phone may kill the game at any moment; every set that returned must be
// on disk, and the file must open cleanly afterwards.
TEST(SaveStore, EveryFinishedSetSurvivesAKill) {
  TempDir dir;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delay_us(0, 8000);
  // Kept across the rounds, which share one folder, so a later kill or recovery that lost an
  // earlier round's key is caught too.
  std::map<std::string, int32_t> acknowledged;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(acks[0]);
      write_until_killed(dir.path(), round, acks[1]);
    }
    // The parent must give up its write end: otherwise the draining loop below would never see the
    // end of the pipe and would hang.
    close(acks[1]);

    // The kill lands a random moment after the first set came back.
    std::vector<int> done(1);
    // Blocks until the first acknowledgement, or returns 0 if the child ended without sending one.
    const bool started = read(acks[0], done.data(), sizeof(int)) == sizeof(int);
    if (started) usleep(static_cast<useconds_t>(delay_us(random)));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting first means the child is gone, and its file locks with it, before the save is
    // reopened. What it wrote to the pipe can still be read.
    waitpid(child, &status, 0);
    std::string rest;
    char chunk[4096];
    for (ssize_t n; (n = read(acks[0], chunk, sizeof chunk)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      ASSERT_GT(n, 0) << "reading acknowledgements failed";
      rest.append(chunk, static_cast<size_t>(n));
    }
    close(acks[0]);
    // Checked only now, so that a failure leaves no child running and no pipe open.
    ASSERT_TRUE(started) << "the writer never finished a set";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The pipe carries bare ints: 12 bytes in rest add three indexes to the one already in done.
    // The copy avoids reading an int from an unaligned address.
    for (size_t at = 0; at + sizeof(int) <= rest.size(); at += sizeof(int)) {
      int i = 0;
      std::copy_n(rest.data() + at, sizeof(int), reinterpret_cast<char*>(&i));
      done.push_back(i);
    }
    for (int i : done)
      acknowledged["r" + std::to_string(round) + "/" + std::to_string(i)] = value_for(round, i);

    eng::log::Capture capture;
    auto store = SaveStore::open(dir.path());
    ASSERT_FALSE(store->in_memory());
    EXPECT_FALSE(capture.contains("[error]")) << capture.text();
    EXPECT_TRUE(moved_aside(dir.path()).empty());
    std::map<std::string, int32_t> saved;
    for (auto& [key, value] : store->all()) saved.emplace(std::move(key), value);
    for (const auto& [key, value] : acknowledged) {
      const auto found = saved.find(key);
      ASSERT_NE(found, saved.end()) << key << " was acknowledged but is gone";
      ASSERT_EQ(found->second, value) << key;
    }
    // The write after the last acknowledged one may or may not have landed.
    const int last = round * 100000 + done.back();
    // If round 2 last acknowledged 37, progress must be 200037 or 200038: the child may have
    // stored the next value and died before reporting it. A lower number would mean a finished set
    // was lost.
    EXPECT_GE(store->get("progress"), last);
    EXPECT_LE(store->get("progress"), last + 1);
  }
}

// One way to spoil a save. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores; make gets an empty folder and must leave a save.db in it.
struct Damage {
  const char* name;
  void (*make)(const TempDir& dir);
};

void make_garbage(const TempDir& dir) {
  std::mt19937 random(7);
  std::string noise(9000, '\0');
  // The generator has a fixed seed, so the noise is the same on each run.
  for (char& c : noise) c = static_cast<char>(random());
  put_bytes(dir.db(), noise);
  put_bytes(dir.path() / "save.db-wal", noise.substr(0, 500));
}

void make_text(const TempDir& dir) {
  put_bytes(dir.db(), "not a save at all\n");
}

void make_truncated(const TempDir& dir) {
  {
    auto store = SaveStore::open(dir.path());
    for (int i = 0; i < 3000; ++i) store->set("key number " + std::to_string(i), i);
  }
  // The store is closed by now, which lets SQLite fold its log into the file; the cut therefore
  // removes pages of the save itself.
  fs::resize_file(dir.db(), fs::file_size(dir.db()) / 2);
}

// A sound SQLite database, but with another program's table: being readable is not enough to pass
// as a save.
void make_foreign(const TempDir& dir) {
  run_sql(dir.db(),
          "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
}

void make_out_of_range(const TempDir& dir) {
  SaveStore::open(dir.path())->set("CLEAR_G", 5);
  run_sql(dir.db(), "PRAGMA ignore_check_constraints = ON; UPDATE kv SET value = 4294967301;");
}

class DamagedSave : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, IsKeptAsideAndTheGameStartsFresh) {
  TempDir dir;
  GetParam().make(dir);
  std::map<std::string, std::string> originals;  // by suffix of save.db
  // Read before the store opens, since opening moves these files.
  for (const char* suffix : {"", "-wal"}) {
    const fs::path file = dir.db().string() + suffix;
    if (fs::exists(file)) originals[suffix] = bytes_of(file);
  }
  ASSERT_TRUE(originals.count(""));

  eng::log::Capture capture;
  auto store = SaveStore::open(dir.path());
  EXPECT_TRUE(capture.contains("[error]")) << capture.text();
  EXPECT_TRUE(capture.contains("damaged")) << capture.text();
  ASSERT_FALSE(store->in_memory());
  EXPECT_TRUE(store->all().empty());
  store->set("LaunchApp", 1);
  EXPECT_EQ(store->get("LaunchApp"), 1);

  const auto moved = moved_aside(dir.path());
  // Finds the moved save itself, whose name is the stem for the rest: its log must lie beside it
  // under the same name plus "-wal", so the two still belong together.
  const auto main_file = std::find_if(moved.begin(), moved.end(), [](const fs::path& p) {
    const std::string name = p.filename().string();
    return name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos;
  });
  ASSERT_NE(main_file, moved.end());
  for (const auto& [suffix, bytes] : originals) {
    EXPECT_EQ(bytes_of(main_file->string() + suffix), bytes)
        << "save.db" << suffix << " must be kept exactly";
  }

  // The new save must persist like any other.
  store.reset();
  EXPECT_EQ(SaveStore::open(dir.path())->get("LaunchApp"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSave,
                         testing::Values(Damage{"garbage", make_garbage}, Damage{"text", make_text},
                                         Damage{"truncated", make_truncated},
                                         Damage{"foreign", make_foreign},
                                         Damage{"out_of_range", make_out_of_range}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveStore, DamageTwiceInOneSecondKeepsBothCopies) {
  TempDir dir;
  put_bytes(dir.db(), "first damaged save");
  // The reset closes the fresh save that replaced the damaged one, so the next line spoils a file
  // nobody has open.
  SaveStore::open(dir.path()).reset();
  put_bytes(dir.db(), "second damaged save");
  SaveStore::open(dir.path()).reset();

  const auto moved = moved_aside(dir.path());
  ASSERT_EQ(moved.size(), 2u);
  std::vector<std::string> contents = {bytes_of(moved[0]), bytes_of(moved[1])};
  // The names need not sort in the order the damage happened, so the contents are compared sorted.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damaged save", "second damaged save"}));
}

TEST(SaveStore, WithoutAUsableFolderTheGameStillRuns) {
  TempDir dir;
  put_bytes(dir.path() / "plain-file", "x");
  eng::log::Capture capture;
  // A folder cannot be made beneath a plain file, whatever rights the test runs with, so this open
  // is sure to find no place for a save.
  auto store = SaveStore::open(dir.path() / "plain-file" / "data");
  EXPECT_TRUE(capture.contains("[error]")) << capture.text();
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->in_memory());
  store->set("CLEAR_P", 2);
  EXPECT_EQ(store->get("CLEAR_P"), 2);
  EXPECT_EQ(bytes_of(dir.path() / "plain-file"), "x");
}

// A save locked by another program is not damaged: it must be left where it
// is rather than moved aside under that program's feet.
TEST(SaveStore, ASaveInUseElsewhereIsLeftAlone) {
  TempDir dir;
  SaveStore::open(dir.path())->set("CLEAR_G", 4);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dir.db().c_str(), &other), SQLITE_OK);
  // With a write-ahead log, BEGIN EXCLUSIVE alone would still let others read. The exclusive
  // locking mode, set before this connection first touches the file, shuts readers out as well.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  {
    eng::log::Capture capture;
    auto store = SaveStore::open(dir.path());
    EXPECT_TRUE(capture.contains("[error]")) << capture.text();
    EXPECT_TRUE(store->in_memory());
    EXPECT_TRUE(moved_aside(dir.path()).empty());
  }
  sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
  // In exclusive locking mode the COMMIT does not give up the file lock; closing the connection
  // does, and the last open needs that.
  sqlite3_close(other);

  EXPECT_EQ(SaveStore::open(dir.path())->get("CLEAR_G"), 4);
}

}  // namespace
