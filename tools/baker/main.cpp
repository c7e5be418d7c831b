// gp_bake: draws the game's pictures from the recipes in the asset folder.
//
//   gp_bake [-j N] ASSETS OUT               every picture, into OUT/Images/<name>.png,
//                                           redrawing only what changed
//   gp_bake [-j N] ASSETS --sheet RECIPE PNG  the picture of RECIPE (which may show
//                                           the assets' pictures) into PNG
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bake.h"
#include "compile.h"
#include "hash.h"
#include "manifest.h"
#include "sources.h"

namespace fs = std::filesystem;

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: gp_bake [-j N] ASSETS OUT\n"
               "       gp_bake [-j N] ASSETS --sheet RECIPE PNG\n");
  return 2;
}

bool report(const std::vector<std::string>& lines) {
  for (const auto& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
  return lines.empty();
}

// The baker's own bytes: a changed baker may draw differently, so it redraws all.
uint64_t baker_id() {
  auto self = bake::read_file("/proc/self/exe");
  return self ? bake::fnv1a(*self) : 0;
}

void write_manifest(const fs::path& path, const bake::Manifest& manifest) {
  fs::create_directories(path.parent_path());
  fs::path part = path.string() + ".part";
  if (FILE* f = std::fopen(part.c_str(), "wb")) {
    std::string text = bake::format_manifest(manifest);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    fs::rename(part, path);
  }
}

int bake_all(const std::vector<bake::Job>& jobs, const fs::path& out, int threads) {
  auto start = std::chrono::steady_clock::now();
  fs::path images = out / "Images";
  auto png = [&](const std::string& name) { return images / (name + ".png"); };
  fs::path manifest_path = images / ".bake-manifest";
  auto text = bake::read_file(manifest_path);
  bake::Manifest last = text ? bake::parse_manifest(*text) : bake::Manifest{};

  bake::Plan plan = bake::plan(jobs, last, baker_id(),
                               [&](const std::string& name) { return fs::exists(png(name)); });
  for (const auto& name : plan.remove) {
    std::error_code ignored;
    fs::remove(png(name), ignored);
  }
  bake::BakeOutcome outcome = bake::bake(
      jobs, plan.draw, threads, [&](const bake::Job& job) { return png(job.name).string(); });
  // A picture that failed is left out, so the next run tries it again.
  bake::Manifest next = plan.next;
  std::vector<bool> drawn(jobs.size(), false);
  for (size_t i : outcome.done) drawn[i] = true;
  for (size_t i : plan.draw) {
    if (!drawn[i]) next.erase(jobs[i].name);
  }
  write_manifest(manifest_path, next);

  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("gp_bake: drew %zu of %zu pictures in %.2f s on %d threads\n", outcome.done.size(),
              jobs.size(), seconds, threads);
  return report(outcome.errors) ? 0 : 1;
}

int bake_sheet(const std::vector<bake::Job>& jobs, const std::string& recipe, const fs::path& png,
               int threads) {
  std::vector<size_t> mine;
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (jobs[i].where.file == recipe) mine.push_back(i);
  }
  if (mine.size() != 1) {
    std::fprintf(stderr, "%s: a sheet recipe holds exactly one picture\n", recipe.c_str());
    return 1;
  }
  auto outcome = bake::bake(jobs, mine, threads, [&](const bake::Job&) { return png.string(); });
  return report(outcome.errors) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (args.size() >= 2 && args[0] == "-j") {
    threads = std::atoi(args[1].c_str());
    if (threads < 1) return usage();
    args.erase(args.begin(), args.begin() + 2);
  }
  bool sheet = args.size() == 4 && args[1] == "--sheet";
  if (args.size() != 2 && !sheet) return usage();

  bake::Problems problems;
  bake::Sources sources = bake::load_sources(args[0], problems);
  if (sheet) bake::add_recipe(sources, args[2], problems);
  // Values are checked even after a bad line, so one run lists every mistake.
  std::vector<bake::Job> jobs =
      bake::compile(sources.pictures, sources.palette, sources.read_svg, problems);
  if (!report(problems.list())) return 1;

  if (TTF_Init() != 0) {
    std::fprintf(stderr, "gp_bake: cannot start SDL_ttf: %s\n", TTF_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  int status =
      sheet ? bake_sheet(jobs, args[2], args[3], threads) : bake_all(jobs, args[1], threads);
  IMG_Quit();
  TTF_Quit();
  return status;
}
