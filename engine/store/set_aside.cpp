/*
 * Renames a save and its SQLite side files to one shared unused name, and detects side files whose
 * save is missing or lacks the SQLite header. The store asks journal_without_save before opening a
 * file, and calls move_aside either on a yes or after closing a save found damaged. Nothing is
 * remembered between calls; each answer comes from the disk.
 */
#include "engine/store/set_aside.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// The first bytes of every SQLite database file.
constexpr std::string_view kHeader{"SQLite format 3\0", 16};

// One existing suffixed name is enough to rule a target out, because the side files are renamed to
// target + suffix and a rename can replace what is there.
bool taken(const std::string& name) {
  return present(name) || std::any_of(std::begin(kSaveJournals), std::end(kSaveJournals),
                                      [&](const char* suffix) { return present(name + suffix); });
}

std::string in_quotes(const fs::path& path) {
  return "\"" + path.string() + "\"";
}

bool move(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  log::error("save store: cannot move " + in_quotes(from) + " aside (" + ec.message() + ")");
  return false;
}

}  // namespace

// The link itself is looked at, so a dangling symlink counts as present, as does a path whose
// status cannot be read.
bool present(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

std::optional<fs::path> move_aside(const fs::path& file) {
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  const std::string stem = file.string() + ".damaged-" + std::to_string(now);
  // At second 1700000000 the names tried end in .damaged-1700000000, then -1 up to -999, so two
  // moves within one second stay apart.
  for (int n = 0; n < 1000; ++n) {
    const std::string target = n == 0 ? stem : stem + "-" + std::to_string(n);
    if (taken(target)) continue;
    // Those go first: a stray -wal beside a new save.db would be replayed
    // into it.
    for (const char* suffix : kSaveJournals) {
      const fs::path from = file.string() + suffix;
      if (present(from) && !move(from, target + suffix)) return std::nullopt;
    }
    // A missing file is no failure: the name returned may then exist only with a suffix, which is
    // why rescue_journal looks for -wal behind it.
    if (present(file) && !move(file, target)) return std::nullopt;
    return fs::path(target);
  }
  log::error("save store: no free name to move " + in_quotes(file) + " aside");
  return std::nullopt;
}

bool journal_without_save(const fs::path& file) {
  const bool journal =
      std::any_of(std::begin(kSaveJournals), std::end(kSaveJournals),
                  [&](const char* suffix) { return present(file.string() + suffix); });
  if (!journal) return false;
  if (!present(file)) return true;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;  // for SQLite to judge
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;  // unreadable for now is not damage
  std::array<char, kHeader.size()> start{};
  in.read(start.data(), start.size());
  // A file shorter than 16 bytes gives a shorter view and so counts as no save; an empty one does
  // too.
  return std::string_view(start.data(), static_cast<size_t>(in.gcount())) != kHeader;
}

}  // namespace eng
