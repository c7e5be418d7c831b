// Cost of the save store as the game uses it: every set is on the disk
// before it returns, so a set costs a sync of the disk the data folder is on.
// The store lives in a folder made under the current one, not under /tmp,
// which may be memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/url_escape.h"
#include "engine/store/save_store.h"

namespace {

namespace fs = std::filesystem;

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (fs::current_path() / "save-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~BenchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void BM_GetStoredKey(benchmark::State& state) {
  BenchFolder folder;
  auto store = eng::SaveStore::open(folder.path());
  store->set("CLEAR_G", 3);
  for (auto _ : state) benchmark::DoNotOptimize(store->get("CLEAR_G"));
}
BENCHMARK(BM_GetStoredKey);

void BM_GetAbsentKey(benchmark::State& state) {
  BenchFolder folder;
  auto store = eng::SaveStore::open(folder.path());
  for (auto _ : state) benchmark::DoNotOptimize(store->get("G05_Item_4"));
}
BENCHMARK(BM_GetAbsentKey);

void BM_DurableSet(benchmark::State& state) {
  BenchFolder folder;
  auto store = eng::SaveStore::open(folder.path());
  int32_t value = 0;
  for (auto _ : state) store->set("CUSTOM_G", ++value);
}
BENCHMARK(BM_DurableSet)->Unit(benchmark::kMicrosecond);

// Opening an existing save of 150 keys, as every launch does.
void BM_OpenSave(benchmark::State& state) {
  BenchFolder folder;
  {
    auto store = eng::SaveStore::open(folder.path());
    for (int i = 0; i < 150; ++i) store->set("KEY_" + std::to_string(i), 1);
  }
  for (auto _ : state) benchmark::DoNotOptimize(eng::SaveStore::open(folder.path()));
}
BENCHMARK(BM_OpenSave)->Unit(benchmark::kMicrosecond);

// A share text of the result screen (Japanese, about 60 bytes of UTF-8).
void BM_EscapeShareText(benchmark::State& state) {
  const std::string text =
      "\xE3\x82\xA2\xE3\x83\x97\xE3\x83\xAA #Kurumaru\n"
      "\xE3\x81\x94\xE3\x81\xAF\xE3\x82\x93 3 12 \nDL\xE2\x86\x93 https://example.test/dl";
  for (auto _ : state) benchmark::DoNotOptimize(eng::escape_url(text));
}
BENCHMARK(BM_EscapeShareText);

}  // namespace
