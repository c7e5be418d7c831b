// gp_synth OUT_DIR RECIPE.txt...
// Renders each recipe to OUT_DIR/<recipe name>.wav. A recipe whose name starts
// with "bgm" is a song, any other an effect. Recipes render in parallel; the
// first bad one fails the build with file:line and the reason.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/synth/effect.h"
#include "tools/synth/song.h"
#include "tools/synth/wav_file.h"

namespace {

namespace fs = std::filesystem;

bool is_song(const fs::path& recipe) {
  return recipe.stem().string().rfind("bgm", 0) == 0;
}

std::string bake(const fs::path& recipe, const fs::path& out_dir) {
  try {
    const std::vector<synth::Line> lines = synth::read_lines(recipe);
    const std::string name = recipe.stem().string();
    synth::write_wav(is_song(recipe) ? synth::render_song(lines) : synth::render_effect(lines),
                     out_dir / (name + ".wav"));
  } catch (const synth::RecipeError& e) {
    const std::string where = e.line() > 0 ? ":" + std::to_string(e.line()) : "";
    return recipe.string() + where + ": " + e.what();
  } catch (const std::exception& e) {
    return recipe.string() + ": " + e.what();
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: gp_synth OUT_DIR RECIPE.txt...\n");
    return 2;
  }
  const fs::path out_dir = argv[1];
  std::vector<fs::path> recipes(argv + 2, argv + argc);
  // Songs are the long renders: start them first so no core idles at the end.
  std::stable_partition(recipes.begin(), recipes.end(), is_song);
  std::error_code error;
  fs::create_directories(out_dir, error);
  if (error) {
    std::fprintf(stderr, "gp_synth: cannot create %s: %s\n", out_dir.c_str(),
                 error.message().c_str());
    return 1;
  }

  std::atomic<std::size_t> next{0};
  std::mutex failures_lock;
  std::vector<std::string> failures;
  auto worker = [&] {
    for (std::size_t i; (i = next++) < recipes.size();) {
      std::string failure = bake(recipes[i], out_dir);
      if (failure.empty()) continue;
      std::lock_guard lock(failures_lock);
      failures.push_back(std::move(failure));
    }
  };
  const unsigned count = std::clamp<unsigned>(std::thread::hardware_concurrency(), 1,
                                              static_cast<unsigned>(recipes.size()));
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
  for (std::thread& t : threads) t.join();

  for (const std::string& failure : failures)
    std::fprintf(stderr, "gp_synth: %s\n", failure.c_str());
  return failures.empty() ? 0 : 1;
}
