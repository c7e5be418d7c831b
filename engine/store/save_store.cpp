#include "engine/store/save_store.h"

#include <sqlite3.h>

#include <fstream>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/store/set_aside.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "save.db";

// Only one copy of the game uses a data folder, so a busy save means another
// program (a backup, a hand inspection) holds it for a moment: a write waits
// that long, and tries again a few times, rather than lose a player's progress.
constexpr int kBusyTimeoutMs = 1000;
constexpr int kWriteAttempts = 3;
// SQLite's own busy wait backs off to 100 ms between looks, which a writer
// that commits back to back can starve for seconds: it looks every
// millisecond instead, so it takes the first gap between the other's commits.
constexpr int kBusyLookMs = 1;

int wait_while_busy(void*, int looks) {
  if (looks * kBusyLookMs >= kBusyTimeoutMs) return 0;
  sqlite3_sleep(kBusyLookMs);
  return 1;
}

// The one table. A file's schema must read exactly this, so a database made
// by anything else counts as foreign; the CHECK keeps every value inside 32
// bits even when the file was edited by hand (the open-time check enforces it).
constexpr const char* kTableSql =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL CHECK (typeof(value) "
    "= 'integer' AND value BETWEEN -2147483648 AND 2147483647)) WITHOUT ROWID";

// What the schema reads back as, one row an object; ours is the one table.
constexpr const char* kSchemaSql =
    "SELECT type || ' ' || name || ' ' || coalesce(sql, '') FROM sqlite_master";
std::string our_schema() {
  return std::string("table kv ") + kTableSql;
}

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
  bool created = false;  // the file held nothing, so the table was made now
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
  sqlite3_busy_handler(db, wait_while_busy, nullptr);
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
  if ((rc = rows_of(db, kSchemaSql, rows)) != SQLITE_OK) return refuse(std::move(out), rc);
  const bool fresh = rows.empty();
  if (!fresh && rows != std::vector<std::string>{our_schema()}) {
    out.why = "it holds tables this game did not make";
    return out;
  }

  // Turning a new file over to a log takes the whole file for a moment and
  // does not wait on its own while another process is doing the same.
  for (int waited = 0;; waited += kBusyLookMs) {
    rows.clear();
    rc = rows_of(db, "PRAGMA journal_mode = WAL", rows);
    if ((rc & 0xff) != SQLITE_BUSY || waited >= kBusyTimeoutMs) break;
    sqlite3_sleep(kBusyLookMs);
  }
  if (rc != SQLITE_OK) return refuse(std::move(out), rc);
  if (rows != std::vector<std::string>{"wal"}) {
    log::warning("save store: " + in_quotes(file.string()) +
                 " cannot use a write-ahead log; saving through a rollback journal");
  }
  if ((rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) !=
      SQLITE_OK) {
    return refuse(std::move(out), rc);
  }
  if (fresh) {
    // Another process may be making the same new file at this moment: the
    // look and the creation are one write transaction, so whoever comes second
    // finds the table made and takes it as it is.
    if ((rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) != SQLITE_OK)
      return refuse(std::move(out), rc);
    rows.clear();
    rc = rows_of(db, kSchemaSql, rows);
    if (rc == SQLITE_OK && rows.empty()) {
      rc = sqlite3_exec(db, kTableSql, nullptr, nullptr, nullptr);
      out.created = true;
    } else if (rc == SQLITE_OK && rows != std::vector<std::string>{our_schema()}) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      out.why = "it holds tables this game did not make";
      return out;
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      Opened failed = refuse(std::move(out), rc);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return failed;
    }
  }
  // From here on a clean close may fold the log back into the file.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  out.verdict = Verdict::kUsable;
  return out;
}

// Puts a copy of a write-ahead log kept aside beside an empty page under the
// save's name and lets SQLite read it: when the log holds a whole save of
// ours, it is folded into the file and that is the save from now on.
bool replay(const fs::path& log_copy, const fs::path& file) {
  const std::string wal = file.string() + "-wal";
  std::error_code ec;
  fs::copy_file(log_copy, wal, ec);
  if (!ec) {
    // Any bytes at all make SQLite read the log; an empty file would make
    // it delete the copy. Every page the log holds is read from the log.
    std::ofstream page(file, std::ios::binary | std::ios::trunc);
    page << std::string(512, '\0');
    if (!page.flush()) ec = std::make_error_code(std::errc::io_error);
  }
  bool replayed = false;
  if (!ec) {
    Opened opened = open_file(file);
    sqlite3* db = opened.db.get();
    replayed = opened.verdict == Verdict::kUsable && !opened.created &&
               sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                         nullptr) == SQLITE_OK;
    if (db && !replayed) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  if (!replayed) {
    // Only copies of ours: the log itself is kept aside.
    for (const std::string& copy : {file.string(), wal, file.string() + "-shm"})
      fs::remove(copy, ec);
  }
  return replayed;
}

// A log left without its save is never thrown away: it goes aside with what
// is left of the save, and is replayed into a new save when it holds one.
// False when it could not be moved, so SQLite must not open the folder's save.
bool rescue_journal(const fs::path& file) {
  const std::optional<fs::path> moved = move_aside(file);
  if (!moved) {
    log::error("save store: " + in_quotes(file.string()) +
               " is missing or damaged beside its write-ahead log, which cannot be moved aside; "
               "it is left alone and progress lasts for this run only");
    return false;
  }
  log::error("save store: " + in_quotes(file.string()) +
             " is missing or damaged but its write-ahead log remains; kept them as " +
             in_quotes(moved->string()));
  const fs::path log_copy = moved->string() + "-wal";
  if (present(log_copy) && replay(log_copy, file)) {
    log::warning("save store: replayed the write-ahead log kept as " +
                 in_quotes(log_copy.string()) + " into a new " + in_quotes(file.string()));
  }
  return true;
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
  if (journal_without_save(file) && !rescue_journal(file)) return in_memory();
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

bool SaveStore::write(sqlite3_stmt* stmt, const std::string& what) {
  if (!db_) return false;
  ResetOnExit reset(stmt);
  int rc = SQLITE_OK;
  for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
    // Each step has already waited out the busy timeout; a reset lets the
    // next one start from a fresh look at the file.
    if ((rc = sqlite3_step(stmt)) == SQLITE_DONE) return true;
    if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) break;
    sqlite3_reset(stmt);
  }
  log::error("save store: cannot " + what + " (" + sqlite3_errmsg(db_) + ")");
  return false;
}

bool SaveStore::set(std::string_view key, int32_t value) {
  if (!db_) return false;
  bind_key(upsert_, key);
  sqlite3_bind_int(upsert_, 2, value);
  return write(upsert_, "save " + in_quotes(key) + " = " + std::to_string(value));
}

bool SaveStore::delete_all() {
  return write(clear_, "delete the save");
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
