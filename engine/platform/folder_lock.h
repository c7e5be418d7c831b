#pragma once
// One copy of the game per data folder. Two copies writing one save, one set
// of custom looks and one analytics file would each undo what the other just
// did, so the first to start holds the folder for as long as it runs and a
// second is turned away (or waits). A phone runs one copy of an app at a time
// and can answer "held" without asking anything.
#include <filesystem>
#include <string>

namespace eng {

class FolderLock {
 public:
  enum class State {
    kHeld,         // this process has the folder to itself
    kInUse,        // another copy of the game holds it
    kUnavailable,  // no lock can be made there (the save will say why it cannot be used)
  };

  // Takes the folder, creating it when missing. With `wait`, a folder in use
  // is waited for until the other copy has gone, instead of refused.
  static FolderLock take(const std::filesystem::path& folder, bool wait);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // Lets the folder go; the lock file stays, so nobody can race a new one.
  ~FolderLock();

  State state() const { return state_; }

 private:
  FolderLock(State state, int fd) : state_(state), fd_(fd) {}

  State state_;
  int fd_;
};

}  // namespace eng
