#include "engine/store/save_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <system_error>

#include "engine/core/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "save.db";
// What SQLite may keep beside the file; they belong to it wherever it goes.
constexpr const char* kJournals[] = {"-wal", "-shm"};

// Long enough to ride out another connection's checkpoint, short enough that
// a save held by a second copy of the game does not freeze this one.
constexpr int kBusyTimeoutMs = 250;

// The one table. A file's schema must read exactly this, so a database made
// by anything else counts as foreign; the CHECK keeps every value inside 32
// bits even when the file was edited by hand (the open-time check enforces it).
constexpr const char* kTableSql =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL CHECK (typeof(value) "
    "= 'integer' AND value BETWEEN -2147483648 AND 2147483647)) WITHOUT ROWID";

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

// Leaves a shared statement ready for its next use on every way out.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~ResetOnExit() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* stmt_;
};

std::string in_quotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// An empty view may carry a null pointer, which SQLite would store as NULL.
void bind_key(sqlite3_stmt* stmt, std::string_view key) {
  sqlite3_bind_text64(stmt, 1, key.empty() ? "" : key.data(), key.size(), SQLITE_STATIC,
                      SQLITE_UTF8);
}

// Damaged: what the file holds is not a save of ours, so it is moved aside.
// Unavailable: the file may be fine but cannot be used right now (locked by
// another program, disk full, no permission, I/O error); moving it would turn
// a passing problem into a lost save, so it is left alone.
enum class Verdict { kUsable, kDamaged, kUnavailable };

struct Opened {
  Db db;
  Verdict verdict = Verdict::kDamaged;
  std::string why;
};

bool is_environment(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return true;
    default:
      return false;
  }
}

// Runs one statement and collects the first column of every row as text.
int rows_of(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    rows.emplace_back(text ? text : "");
  }
  sqlite3_finalize(raw);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Opened refuse(Opened&& out, int rc) {
  out.verdict = is_environment(rc) ? Verdict::kUnavailable : Verdict::kDamaged;
  out.why = sqlite3_errmsg(out.db.get());
  return std::move(out);
}

Opened open_file(const fs::path& file) {
  Opened out;
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  out.db.reset(raw);
  if (rc != SQLITE_OK) {
    if (!raw) {
      out.verdict = Verdict::kUnavailable;
      out.why = sqlite3_errstr(rc);
      return out;
    }
    return refuse(std::move(out), rc);
  }
  sqlite3* db = raw;
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // A file found damaged must be moved aside as it was: closing may not
  // checkpoint its journal into it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (sqlite3_db_readonly(db, "main") == 1) {
    out.verdict = Verdict::kUnavailable;
    out.why = "the file cannot be written";
    return out;
  }

  std::vector<std::string> rows;
  if ((rc = rows_of(db, "PRAGMA quick_check", rows)) != SQLITE_OK)
    return refuse(std::move(out), rc);
  if (rows != std::vector<std::string>{"ok"}) {
    out.why = "integrity check: " + (rows.empty() ? std::string("no answer") : rows.front());
    return out;
  }

  rows.clear();
  rc = rows_of(db, "SELECT type || ' ' || name || ' ' || coalesce(sql, '') FROM sqlite_master",
               rows);
  if (rc != SQLITE_OK) return refuse(std::move(out), rc);
  const bool fresh = rows.empty();
  if (!fresh && rows != std::vector<std::string>{std::string("table kv ") + kTableSql}) {
    out.why = "it holds tables this game did not make";
    return out;
  }

  rows.clear();
  if ((rc = rows_of(db, "PRAGMA journal_mode = WAL", rows)) != SQLITE_OK)
    return refuse(std::move(out), rc);
  if (rows != std::vector<std::string>{"wal"}) {
    log::warning("save store: " + in_quotes(file.string()) +
                 " cannot use a write-ahead log; saving through a rollback journal");
  }
  if ((rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) !=
      SQLITE_OK) {
    return refuse(std::move(out), rc);
  }
  if (fresh && (rc = sqlite3_exec(db, kTableSql, nullptr, nullptr, nullptr)) != SQLITE_OK) {
    return refuse(std::move(out), rc);
  }
  // From here on a clean close may fold the log back into the file.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  out.verdict = Verdict::kUsable;
  return out;
}

bool present(const fs::path& path) {
  std::error_code ec;
  // Anything but a certain "not there" counts as taken: a move must never
  // land on top of another file.
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

bool taken(const std::string& name) {
  return present(name) || std::any_of(std::begin(kJournals), std::end(kJournals),
                                      [&](const char* suffix) { return present(name + suffix); });
}

// Moves the file with its -wal and -shm to save.db.damaged-<unix time>[-n],
// where a player's progress can still be rescued by hand.
std::optional<fs::path> move_aside(const fs::path& file) {
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  const std::string stem = file.string() + ".damaged-" + std::to_string(now);
  for (int n = 0; n < 1000; ++n) {
    const std::string target = n == 0 ? stem : stem + "-" + std::to_string(n);
    if (taken(target)) continue;
    std::error_code ec;
    // Those go first: a stray -wal beside a new save.db would be
    // replayed into it.
    for (const char* suffix : kJournals) {
      const fs::path from = file.string() + suffix;
      if (!present(from)) continue;
      fs::rename(from, target + suffix, ec);
      if (ec) {
        log::error("save store: cannot move " + in_quotes(from.string()) + " aside (" +
                   ec.message() + ")");
        return std::nullopt;
      }
    }
    fs::rename(file, target, ec);
    if (ec) {
      log::error("save store: cannot move " + in_quotes(file.string()) + " aside (" + ec.message() +
                 ")");
      return std::nullopt;
    }
    return fs::path(target);
  }
  log::error("save store: no free name to move " + in_quotes(file.string()) + " aside");
  return std::nullopt;
}

}  // namespace

SaveStore::SaveStore(sqlite3* db, bool in_memory) : db_(db), in_memory_(in_memory) {}

SaveStore::~SaveStore() {
  for (sqlite3_stmt* stmt : {select_, upsert_, clear_, list_}) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

bool SaveStore::prepare() {
  const auto make = [this](const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
  };
  return make("SELECT value FROM kv WHERE key = ?1", &select_) &&
         make(
             "INSERT INTO kv(key, value) VALUES (?1, ?2) "
             "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
             &upsert_) &&
         make("DELETE FROM kv", &clear_) && make("SELECT key, value FROM kv ORDER BY key", &list_);
}

std::unique_ptr<SaveStore> SaveStore::open(const fs::path& folder) {
  // The game must run even without a disk to save on: progress then lasts
  // for this run only.
  const auto in_memory = [] {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<SaveStore> store(new SaveStore(raw, true));  // owns the handle either way
    if (rc == SQLITE_OK && sqlite3_exec(raw, kTableSql, nullptr, nullptr, nullptr) == SQLITE_OK &&
        store->prepare()) {
      return store;
    }
    log::error("save store: cannot even keep progress in memory; nothing will be saved");
    return std::unique_ptr<SaveStore>(new SaveStore(nullptr, true));
  };
  const auto adopt = [&](Opened& opened) {
    std::unique_ptr<SaveStore> store(new SaveStore(opened.db.release(), false));
    if (store->prepare()) return store;
    log::error(std::string("save store: cannot prepare its queries (") +
               sqlite3_errmsg(store->db_) + "); progress lasts for this run only");
    return in_memory();
  };

  std::error_code ec;
  // Absolute, because this SQLite reads a name starting with "file:" as a URI
  // whose options could change how the file is opened.
  const fs::path dir = fs::absolute(folder, ec);
  if (!ec) fs::create_directories(dir, ec);
  if (ec) {
    log::error("save store: cannot create the folder " + in_quotes(folder.string()) + " (" +
               ec.message() + "); progress lasts for this run only");
    return in_memory();
  }
  const fs::path file = dir / kFileName;
  const bool existed = present(file);

  Opened first = open_file(file);
  if (first.verdict == Verdict::kUsable) return adopt(first);
  if (!existed) {
    log::error("save store: cannot create " + in_quotes(file.string()) + " (" + first.why +
               "); progress lasts for this run only");
    return in_memory();
  }
  if (first.verdict == Verdict::kUnavailable) {
    log::error("save store: cannot use " + in_quotes(file.string()) + " right now (" + first.why +
               "); it is left alone and progress lasts for this run only");
    return in_memory();
  }
  first.db.reset();  // closed before its file moves
  const std::optional<fs::path> moved = move_aside(file);
  if (!moved) {
    log::error("save store: " + in_quotes(file.string()) + " is damaged (" + first.why +
               ") and stays where it is; progress lasts for this run only");
    return in_memory();
  }
  log::error("save store: " + in_quotes(file.string()) + " is damaged (" + first.why +
             "); kept it as " + in_quotes(moved->string()) + " and starting a new save");

  Opened fresh = open_file(file);
  if (fresh.verdict == Verdict::kUsable) return adopt(fresh);
  log::error("save store: cannot create " + in_quotes(file.string()) + " (" + fresh.why +
             "); progress lasts for this run only");
  return in_memory();
}

int32_t SaveStore::get(std::string_view key, int32_t fallback) const {
  if (!db_) return fallback;
  ResetOnExit reset(select_);
  bind_key(select_, key);
  const int rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) return sqlite3_column_int(select_, 0);
  if (rc != SQLITE_DONE) {
    log::error("save store: cannot read " + in_quotes(key) + " (" + sqlite3_errmsg(db_) + ")");
  }
  return fallback;
}

bool SaveStore::has(std::string_view key) const {
  if (!db_) return false;
  ResetOnExit reset(select_);
  bind_key(select_, key);
  const int rc = sqlite3_step(select_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    log::error("save store: cannot read " + in_quotes(key) + " (" + sqlite3_errmsg(db_) + ")");
  }
  return rc == SQLITE_ROW;
}

void SaveStore::set(std::string_view key, int32_t value) {
  if (!db_) return;
  ResetOnExit reset(upsert_);
  bind_key(upsert_, key);
  sqlite3_bind_int(upsert_, 2, value);
  if (sqlite3_step(upsert_) != SQLITE_DONE) {
    log::error("save store: cannot save " + in_quotes(key) + " = " + std::to_string(value) + " (" +
               sqlite3_errmsg(db_) + ")");
  }
}

void SaveStore::delete_all() {
  if (!db_) return;
  ResetOnExit reset(clear_);
  if (sqlite3_step(clear_) != SQLITE_DONE) {
    log::error(std::string("save store: cannot delete the save (") + sqlite3_errmsg(db_) + ")");
  }
}

std::vector<std::pair<std::string, int32_t>> SaveStore::all() const {
  std::vector<std::pair<std::string, int32_t>> out;
  if (!db_) return out;
  ResetOnExit reset(list_);
  int rc;
  while ((rc = sqlite3_step(list_)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(list_, 0));
    const auto size = static_cast<size_t>(sqlite3_column_bytes(list_, 0));
    out.emplace_back(std::string(text ? text : "", text ? size : 0), sqlite3_column_int(list_, 1));
  }
  if (rc != SQLITE_DONE) {
    log::error(std::string("save store: cannot list the save (") + sqlite3_errmsg(db_) + ")");
  }
  return out;
}

}  // namespace eng
