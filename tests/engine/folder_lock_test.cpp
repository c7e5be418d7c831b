// One copy of the game per data folder: the lock is the folder's for as long
// as its holder lives, however that holder ends.
#include "engine/platform/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "tests/engine/temp_dir.h"

namespace {

using eng::FolderLock;
using State = FolderLock::State;
using testdir::TempDir;

// The test makes neither "new" nor "data", so take has to create the missing folders itself before
// it can hold the lock there.
TEST(FolderLock, TheFirstHolderKeepsOutEveryOtherUntilItGoes) {
  TempDir dir;
  const auto folder = dir.path() / "new" / "data";
  {
    FolderLock first = FolderLock::take(folder, false);
    EXPECT_EQ(first.state(), State::kHeld);
    EXPECT_EQ(FolderLock::take(folder, false).state(), State::kInUse);
    // At the closing brace moved is destroyed before first, and the last take expects the folder
    // to be free once both are gone.
    FolderLock moved = std::move(first);
    EXPECT_EQ(FolderLock::take(folder, false).state(), State::kInUse) << "a move keeps it held";
  }
  EXPECT_EQ(FolderLock::take(folder, false).state(), State::kHeld);
}

TEST(FolderLock, AKilledHolderLeavesTheFolderFree) {
  TempDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    FolderLock lock = FolderLock::take(dir.path(), false);
    // _exit ends the child without running the destructors and exit handlers it copied from the
    // parent at the fork.
    if (lock.state() != State::kHeld || write(ready[1], "r", 1) != 1) _exit(1);
    pause();
  }
  char c = 0;
  // The child writes its byte only once it holds the lock, so this read keeps the next take from
  // running too early.
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(FolderLock::take(dir.path(), false).state(), State::kInUse);
  kill(child, SIGKILL);
  // SIGKILL lets no destructor run, so the release is left to the system. Waiting makes sure the
  // child has ended before the folder is tried again.
  waitpid(child, nullptr, 0);
  EXPECT_EQ(FolderLock::take(dir.path(), false).state(), State::kHeld);
}

TEST(FolderLock, AWaiterGetsTheFolderOnceTheHolderHasGone) {
  TempDir dir;
  auto holder = std::make_unique<FolderLock>(FolderLock::take(dir.path(), false));
  ASSERT_EQ(holder->state(), State::kHeld);
  std::thread release([&] {
    // The pause gives the main thread time to begin its waiting take while the folder is still
    // held.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    holder.reset();
  });
  EXPECT_EQ(FolderLock::take(dir.path(), true).state(), State::kHeld);
  release.join();
}

TEST(FolderLock, NoLockWhereNoFileCanBeMade) {
  TempDir dir;
  std::ofstream(dir.path() / "plain-file") << "x";
  EXPECT_EQ(FolderLock::take(dir.path() / "plain-file", false).state(), State::kUnavailable);
}

}  // namespace
