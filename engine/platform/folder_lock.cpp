/*
 * Keeps a data folder to one process by means of an flock on a file inside it. take tries without
 * blocking, waits only if asked to, and returns an object whose open descriptor is the lock.
 * Moving the object hands over the descriptor, and closing it releases the folder.
 */
#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace eng {
namespace {

// Held with flock(): the kernel lets it go however the holder ends, a kill
// included, so a crashed game never leaves its folder locked.
constexpr const char* kLockName = "gohanpan.lock";

std::string errno_text() {
  return std::error_code(errno, std::generic_category()).message();
}

// Returns 0 once locked. On failure errno still holds flock's reason, which take reads; a signal
// during the wait only restarts the call.
int lock(int fd, bool wait) {
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
  } while (rc != 0 && errno == EINTR);
  return rc;
}

}  // namespace

FolderLock FolderLock::take(const std::filesystem::path& folder, bool wait) {
  std::error_code ec;
  // The error is not looked at here, since a folder that could not be made shows up when the open
  // below fails.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kLockName;
  // Not through a planted link: the lock is ours to make, nobody else's file.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    log::warning("cannot lock the data folder \"" + folder.string() + "\" (" + errno_text() +
                 "); nothing keeps a second copy of the game out of it");
    return FolderLock(State::kUnavailable, -1);
  }
  // The first try never blocks, even with wait set, so the warning can be logged before a long
  // wait begins.
  if (lock(fd, false) == 0) return FolderLock(State::kHeld, fd);
  if (errno == EWOULDBLOCK && wait) {
    log::warning("the data folder \"" + folder.string() +
                 "\" is in use by another copy of the game; waiting for it");
    if (lock(fd, true) == 0) return FolderLock(State::kHeld, fd);
  }
  // Read before logging and closing, since either may change errno.
  const bool in_use = errno == EWOULDBLOCK;
  if (!in_use) {
    log::warning("cannot lock the data folder \"" + folder.string() + "\" (" + errno_text() +
                 "); nothing keeps a second copy of the game out of it");
  }
  ::close(fd);
  return FolderLock(in_use ? State::kInUse : State::kUnavailable, -1);
}

// The source is left with -1, so its destructor does not release the lock that now belongs here.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : state_(other.state_), fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // A lock already held is released first, or its descriptor would leak and keep that folder
    // locked.
    if (fd_ >= 0) ::close(fd_);
    state_ = other.state_;
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng
