/*
 * Reads and replaces whole files and works out where the data folder lies. read_file_in settles
 * the real path, type and size of a file before handing it to read_file, then checks the size
 * again. write_file builds a temporary file beside the target and renames it into place, with Fd
 * closing descriptors on each early return. resolve_data_dir only computes a path and creates
 * nothing.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "gohanpan";
constexpr const char* kDevHostFolder = "gohanpan-devhost";

// Owns one descriptor and closes it at scope end; a negative value means the open failed and there
// is nothing to close.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closing reports the last write errors on some file systems, so it is
  // checked where it matters.
  bool close() {
    // The member is cleared before closing, so the destructor cannot close the same number again
    // after another open has reused it.
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Must run before any other call that may change errno.
std::string errno_text() {
  return std::error_code(errno, std::generic_category()).message();
}

// A single write may take only part of the data, so each round drops what was accepted and goes on
// with the rest; an interrupted call is simply repeated.
bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// An empty or relative value counts as unset, so the result never depends on the current folder.
std::optional<fs::path> absolute_env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  fs::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

fs::path home_dir() {
  if (auto home = absolute_env("HOME")) return *home;
  // Without a usable HOME (some service launchers clear it) the account's
  // own entry still knows where home is.
  std::vector<char> buffer(16384);
  // The strings in entry point into buffer, so pw_dir has to be copied into a path before this
  // function ends.
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && fs::path(found->pw_dir).is_absolute()) {
    return found->pw_dir;
  }
  log::warning("no home folder known; keeping data under the current folder");
  return fs::current_path();
}

}  // namespace

std::optional<std::string> read_file(const fs::path& path) {
  // Non-blocking so that a FIFO planted under a file's name cannot hang the
  // game; it is refused below like any other non-regular file.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::string data;
  // The measured size is only a hint to save reallocations; the loop reads until end of file, so a
  // file that grows or shrinks meanwhile is still read to its actual end.
  data.reserve(static_cast<size_t>(info.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return data;
    data.append(chunk, static_cast<size_t>(n));
  }
}

FolderFile read_file_in(const fs::path& folder, std::string_view name, std::uintmax_t max_bytes) {
  const auto refuse = [](std::string why) { return FolderFile{std::nullopt, std::move(why)}; };
  const fs::path leaf(name);
  // Comparing with filename() rejects a/b, /a and a/. The names . and .. equal their own filename,
  // so they need tests of their own.
  if (name.empty() || leaf != leaf.filename() || name == "." || name == "..")
    return refuse("not a plain file name");
  std::error_code ec;
  const fs::path home = fs::canonical(folder, ec);
  if (ec) return refuse("the folder is missing");
  // Resolves every link and fails if the target does not exist, so the checks below judge the real
  // file and not the link.
  const fs::path file = fs::canonical(home / leaf, ec);
  if (ec) return refuse("missing");
  // Inside means the folder's own path is where the real path begins.
  const auto [in_home, in_file] = std::mismatch(home.begin(), home.end(), file.begin(), file.end());
  // The comparison goes by path component: for a folder /data/g, the file /data/g2/x differs at
  // g2, where a plain text prefix would match. A link to the folder itself uses up both paths and
  // is refused too.
  if (in_home != home.end() || in_file == file.end()) return refuse("a link out of the folder");
  const fs::file_status status = fs::status(file, ec);
  if (ec || !fs::is_regular_file(status)) return refuse("not a regular file");
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return refuse("cannot be read");
  // Checked before reading, so that an oversized file is not loaded just to be refused.
  if (size > max_bytes)
    return refuse("larger than " + std::to_string(max_bytes) + " bytes (" + std::to_string(size) +
                  ")");
  std::optional<std::string> data = read_file(file);
  if (!data) return refuse("cannot be read");
  // It may have grown since it was measured.
  if (data->size() > max_bytes)
    return refuse("larger than " + std::to_string(max_bytes) + " bytes");
  return FolderFile{std::move(data), {}};
}

bool write_file(const fs::path& path, std::string_view data) {
  const auto fail = [&](std::string_view what) {
    log::error("cannot write \"" + path.string() + "\": " + std::string(what));
    return false;
  };
  if (!path.has_filename()) return fail("no file name");
  // A bare name such as save.txt has no parent path, and its folder is the current one.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  // The same folder means the same file system, which rename needs. mkostemp overwrites the X's in
  // place, so from then on temp holds the real name.
  std::string temp = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
  Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.get() < 0) return fail(errno_text());

  const auto abandon = [&](std::string_view what) {
    // The reason is taken before unlink, which could replace errno.
    const std::string why = std::string(what) + " (" + errno_text() + ")";
    ::unlink(temp.c_str());
    return fail(why);
  };
  if (!write_all(fd.get(), data)) return abandon("writing failed");
  // The data must be on disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  if (::fsync(fd.get()) != 0) return abandon("the disk did not take it");
  if (!fd.close()) return abandon("writing failed");
  if (::rename(temp.c_str(), path.c_str()) != 0) return abandon("cannot replace the file");

  // The rename itself lasts through a power cut only once the folder is synced.
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Only a warning, because the new content is already in place under its final name.
  if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
    log::warning("wrote \"" + path.string() + "\" but its folder could not be synced (" +
                 errno_text() + ")");
  }
  return true;
}

// A given flag is used as it stands, relative or not, and the development host does not alter it.
fs::path resolve_data_dir(const std::optional<fs::path>& flag, bool dev_host) {
  if (flag && !flag->empty()) return *flag;
  const char* name = dev_host ? kDevHostFolder : kAppFolder;
  if (auto xdg = absolute_env("XDG_DATA_HOME")) return *xdg / name;
  return home_dir() / ".local" / "share" / name;
}

}  // namespace eng
