// The save under more than one process: creators racing on an empty folder,
// writers sharing a save, and another program holding it. A write the store
// acknowledged is always there afterwards; one it could not make says so.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/console.h"
#include "engine/automation/core_commands.h"
#include "engine/automation/fields.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/save_store.h"
#include "tests/engine/save_files.h"
#include "tests/engine/temp_dir.h"

namespace {

using eng::SaveStore;
using savetest::moved_aside;
using testdir::TempDir;

// Children started together on one signal: each runs `body` and exits 0 when
// it returned true. The exit statuses, in order.
std::vector<int> run_together(int count, const std::function<bool(int)>& body) {
  int go[2];
  EXPECT_EQ(pipe(go), 0);
  std::vector<pid_t> children;
  for (int id = 0; id < count; ++id) {
    const pid_t child = fork();
    if (child == 0) {
      close(go[1]);
      char c;
      if (read(go[0], &c, 1) != 1) _exit(3);
      _exit(body(id) ? 0 : 1);
    }
    children.push_back(child);
  }
  close(go[0]);
  const std::string start(static_cast<size_t>(count), 'g');
  EXPECT_EQ(write(go[1], start.data(), start.size()), static_cast<ssize_t>(start.size()));
  close(go[1]);
  std::vector<int> statuses;
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }
  return statuses;
}

std::string key_of(int writer, int i) {
  return "w" + std::to_string(writer) + "/" + std::to_string(i);
}

// Opens the folder's save and writes its own keys; true when every write was
// acknowledged and nothing was logged as an error (no "damaged", no "locked").
bool write_keys(const TempDir& dir, int writer, int count) {
  eng::log::Capture capture;
  auto store = SaveStore::open(dir.path());
  bool ok = !store->in_memory();
  for (int i = 0; i < count && ok; ++i) ok = store->set(key_of(writer, i), i);
  ok = ok && !capture.contains("[error]");
  if (!ok) fprintf(stderr, "writer %d: %s\n", writer, capture.text().c_str());
  return ok;
}

void expect_all_keys(const TempDir& dir, int writers, int count) {
  auto store = SaveStore::open(dir.path());
  for (int w = 0; w < writers; ++w)
    for (int i = 0; i < count; ++i)
      ASSERT_EQ(store->get(key_of(w, i), -1), i) << key_of(w, i) << " was acknowledged";
  EXPECT_TRUE(moved_aside(dir.path()).empty());
}

// Two stores opened at the same moment on an empty folder both make the
// table; the second must take the first's table, never judge it damaged.
TEST(SaveStoreProcesses, CreatorsRacingOnAnEmptyFolderBothKeepEveryWrite) {
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    const auto statuses = run_together(2, [&](int id) { return write_keys(dir, id, 20); });
    EXPECT_EQ(statuses, (std::vector<int>{0, 0}));
    expect_all_keys(dir, 2, 20);
  }
}

TEST(SaveStoreProcesses, WritersSharingASaveWaitForEachOtherAndLoseNothing) {
  TempDir dir;
  SaveStore::open(dir.path())->set("LaunchApp", 1);
  const auto statuses = run_together(3, [&](int id) { return write_keys(dir, id, 300); });
  EXPECT_EQ(statuses, (std::vector<int>{0, 0, 0}));
  expect_all_keys(dir, 3, 300);
}

// Another program holds the save's write lock for `hold_ms` once the child
// has said so on the pipe.
pid_t hold_write_lock(const TempDir& dir, int hold_ms) {
  int ready[2];
  EXPECT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    sqlite3* db = nullptr;
    if (sqlite3_open(dir.db().c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
      _exit(1);
    if (write(ready[1], "r", 1) != 1) _exit(1);
    usleep(static_cast<useconds_t>(hold_ms) * 1000);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    _exit(0);
  }
  close(ready[1]);
  char c = 0;
  EXPECT_EQ(read(ready[0], &c, 1), 1) << "the holder never took the lock";
  close(ready[0]);
  return child;
}

TEST(SaveStoreProcesses, ABusySaveMakesAWriteWaitNotVanish) {
  TempDir dir;
  auto store = SaveStore::open(dir.path());
  ASSERT_TRUE(store->set("CLEAR_G", 1));
  const pid_t holder = hold_write_lock(dir, 600);
  eng::log::Capture capture;
  EXPECT_TRUE(store->set("CLEAR_G", 2));
  EXPECT_FALSE(capture.contains("[error]")) << capture.text();
  waitpid(holder, nullptr, 0);
  store.reset();
  EXPECT_EQ(SaveStore::open(dir.path())->get("CLEAR_G"), 2);
}

// Held for longer than the store waits: the write is reported as failed, to
// the log and by the console, and nothing claims it was saved.
TEST(SaveStoreProcesses, AWriteThatCannotBeMadeIsAnErrorOnTheConsole) {
  TempDir dir;
  auto store = SaveStore::open(dir.path());
  ASSERT_TRUE(store->set("LaunchApp", 1));
  eng::World world;
  eng::Fields fields;
  std::ostringstream out, err;
  eng::Console console(out, err);
  eng::add_core_commands(console, world, *store, fields);

  const pid_t holder = hold_write_lock(dir, 10000);
  eng::log::Capture capture;
  std::istringstream script("set CLEAR_P 4\nget CLEAR_P\n");
  EXPECT_EQ(console.run(script), 2);
  EXPECT_EQ(err.str().rfind("error: ", 0), 0u) << err.str();
  EXPECT_TRUE(out.str().empty()) << "the script went on: " << out.str();
  EXPECT_TRUE(capture.contains("[error] save store: cannot save \"CLEAR_P\" = 4"))
      << capture.text();
  EXPECT_TRUE(capture.contains("locked")) << capture.text();
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);

  EXPECT_FALSE(store->has("CLEAR_P"));
  EXPECT_TRUE(store->set("CLEAR_P", 4)) << "the save works again once it is free";
}

}  // namespace
