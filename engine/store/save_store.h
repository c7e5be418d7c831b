#pragma once
// The player's progress: 32-bit integers under text keys, kept in one SQLite
// file. Every set is on disk before it returns, because the game never asks
// for a flush and has no clean exit. Nothing here throws: a save that cannot
// be read or written is logged and the game plays on.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SaveStore {
 public:
  // Opens (or creates) save.db in the folder. A damaged file is moved aside,
  // never deleted, and the store starts empty; so is a write-ahead log found
  // without its save, which is then played back into a new save when it
  // holds a whole one. When no file can be used (no
  // folder, or a save that is locked, read-only or unreadable for now, which is
  // left untouched) the store lives in memory for this run.
  static std::unique_ptr<SaveStore> open(const std::filesystem::path& folder);

  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  int32_t get(std::string_view key, int32_t fallback = 0) const;
  // False, with an error in the log, when the write did not reach the save:
  // a busy file is waited for and tried again first.
  bool set(std::string_view key, int32_t value);
  bool has(std::string_view key) const;
  bool delete_all();
  // Every key with its value, in byte order of the keys.
  std::vector<std::pair<std::string, int32_t>> all() const;

  // True when nothing written will outlive the process.
  bool in_memory() const { return in_memory_; }

 private:
  SaveStore(sqlite3* db, bool in_memory);
  bool prepare();
  bool write(sqlite3_stmt* stmt, const std::string& what);

  sqlite3* db_ = nullptr;
  bool in_memory_ = false;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  sqlite3_stmt* list_ = nullptr;
};

}  // namespace eng
