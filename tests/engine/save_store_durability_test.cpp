// A finished write must be on the disk, not only in the operating system's
// cache: a kill keeps that cache, a power cut or a phone's battery running
// out does not. The file calls SQLite makes are counted through a VFS that
// passes everything on to the real one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <map>
#include <string>

#include "engine/store/save_store.h"
#include "tests/engine/temp_dir.h"

namespace {

using testdir::TempDir;

// Syncs by file-name suffix ("" for the save itself, "-wal" for its log).
std::map<std::string, int> g_syncs;
// Set in SetUp to the VFS that was the default until then. counted_open calls it by name, and
// TearDown makes it the default again.
sqlite3_vfs* g_real = nullptr;

// SQLite allocates szOsFile bytes for an open file and passes them around as a sqlite3_file*, so
// base must stay the first member for the casts to hold. The real file lives in a separate block,
// as its size is known only at run time. No constructor runs on this memory: suffix exists from
// the placement new in counted_open until counted_close destroys it.
struct CountedFile {
  sqlite3_file base;
  sqlite3_file* real;
  std::string suffix;
};

sqlite3_file* real_of(sqlite3_file* f) {
  return reinterpret_cast<CountedFile*>(f)->real;
}

// The wrapper's parts are released whatever the real close returns. SQLite frees the CountedFile
// memory without running destructors, so suffix must be destroyed by hand or its heap memory would
// leak.
int counted_close(sqlite3_file* f) {
  auto* c = reinterpret_cast<CountedFile*>(f);
  const int rc = c->real->pMethods ? c->real->pMethods->xClose(c->real) : SQLITE_OK;
  sqlite3_free(c->real);
  c->suffix.~basic_string();
  return rc;
}
// Counts the call before passing it on, so a sync that fails is counted too; its error still goes
// back to SQLite.
int counted_sync(sqlite3_file* f, int flags) {
  ++g_syncs[reinterpret_cast<CountedFile*>(f)->suffix];
  return real_of(f)->pMethods->xSync(real_of(f), flags);
}

// Every other call goes straight through.
#define PASS(name, params, args) +[] params { return real_of(f)->pMethods->name args; }
// Version 3 tells SQLite that the table goes on past the basic calls to the shared-memory ones,
// which a write-ahead log uses, and to xFetch and xUnfetch. The entries are positional and must
// keep the order of the struct.
const sqlite3_io_methods kMethods = {
    3,
    counted_close,
    PASS(xRead, (sqlite3_file * f, void* b, int n, sqlite3_int64 o), (real_of(f), b, n, o)),
    PASS(xWrite, (sqlite3_file * f, const void* b, int n, sqlite3_int64 o), (real_of(f), b, n, o)),
    PASS(xTruncate, (sqlite3_file * f, sqlite3_int64 s), (real_of(f), s)),
    counted_sync,
    PASS(xFileSize, (sqlite3_file * f, sqlite3_int64* s), (real_of(f), s)),
    PASS(xLock, (sqlite3_file * f, int l), (real_of(f), l)),
    PASS(xUnlock, (sqlite3_file * f, int l), (real_of(f), l)),
    PASS(xCheckReservedLock, (sqlite3_file * f, int* r), (real_of(f), r)),
    PASS(xFileControl, (sqlite3_file * f, int op, void* a), (real_of(f), op, a)),
    PASS(xSectorSize, (sqlite3_file * f), (real_of(f))),
    PASS(xDeviceCharacteristics, (sqlite3_file * f), (real_of(f))),
    PASS(xShmMap, (sqlite3_file * f, int r, int s, int e, void volatile** p),
         (real_of(f), r, s, e, p)),
    PASS(xShmLock, (sqlite3_file * f, int o, int n, int fl), (real_of(f), o, n, fl)),
    +[](sqlite3_file* f) { real_of(f)->pMethods->xShmBarrier(real_of(f)); },
    PASS(xShmUnmap, (sqlite3_file * f, int d), (real_of(f), d)),
    PASS(xFetch, (sqlite3_file * f, sqlite3_int64 o, int n, void** p), (real_of(f), o, n, p)),
    PASS(xUnfetch, (sqlite3_file * f, sqlite3_int64 o, void* p), (real_of(f), o, p)),
};
#undef PASS

int counted_open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* out_flags) {
  auto* c = reinterpret_cast<CountedFile*>(f);
  // SQLite closes a file only when pMethods is set. Keeping it null through the early returns
  // means counted_close never runs on a suffix that was not constructed.
  c->base.pMethods = nullptr;
  c->real = static_cast<sqlite3_file*>(sqlite3_malloc(g_real->szOsFile));
  if (!c->real) return SQLITE_NOMEM;
  std::memset(c->real, 0, static_cast<size_t>(g_real->szOsFile));
  const int rc = g_real->xOpen(g_real, name, c->real, flags, out_flags);
  if (rc != SQLITE_OK) {
    sqlite3_free(c->real);
    return rc;
  }
  // SQLite passes a null name for a temporary file; it is counted under "" with whatever else has
  // neither ending.
  const std::string path = name ? name : "";
  new (&c->suffix) std::string(path.ends_with("-wal")   ? "-wal"
                               : path.ends_with("-shm") ? "-shm"
                                                        : "");
  // Set last, because from here on SQLite will call counted_close, which needs both real and
  // suffix in place.
  c->base.pMethods = &kMethods;
  return SQLITE_OK;
}

class CountedSyncs : public testing::Test {
 protected:
  void SetUp() override {
    g_real = sqlite3_vfs_find(nullptr);
    // A copy keeps the real VFS's other entries, such as deleting and locating files, so only
    // opening has to be replaced.
    vfs_ = *g_real;
    vfs_.zName = "counted-syncs";
    vfs_.szOsFile = static_cast<int>(sizeof(CountedFile));
    vfs_.xOpen = counted_open;
    vfs_.pNext = nullptr;
    // As the default, it serves a connection that names no VFS, so the store needs no special
    // setting for the test.
    ASSERT_EQ(sqlite3_vfs_register(&vfs_, /*makeDflt=*/1), SQLITE_OK);
    g_syncs.clear();
  }
  // SQLite holds a pointer to vfs_, so it must be unregistered before the fixture is destroyed.
  // The store is local to the test body and is closed by then.
  void TearDown() override {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(g_real, 1);
  }
  sqlite3_vfs vfs_{};
};

TEST_F(CountedSyncs, EveryFinishedWriteHasReachedTheDisk) {
  TempDir dir;
  auto store = eng::SaveStore::open(dir.path());
  ASSERT_FALSE(store->in_memory());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("write " + std::to_string(i));
    // Read again for each write, so that syncs made while opening or by earlier writes cannot
    // satisfy the check.
    const int before = g_syncs["-wal"];
    ASSERT_TRUE(store->set("CLEAR_G", i));
    EXPECT_GT(g_syncs["-wal"], before) << "the write returned before its log was synced";
  }
  const int before = g_syncs["-wal"];
  ASSERT_TRUE(store->delete_all());
  EXPECT_GT(g_syncs["-wal"], before) << "a wipe is a write like any other";
}

}  // namespace
