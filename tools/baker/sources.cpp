/*
 * Gathers everything a bake reads from disk under one root folder: the palette, the recipes and,
 * on request, SVG files. load_sources reports unreadable input to Problems and carries on, so one
 * run can show faults in both palette and recipes.
 */
#include "sources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file gives an empty string, not an empty optional; that is kept for a file that
  // cannot be opened.
  text << in.rdbuf();
  return text.str();
}

void add_recipe(Sources& sources, const fs::path& file, Problems& problems) {
  auto text = read_file(file);
  if (!text) return problems.add({file.string(), 0}, "cannot read the recipe file");
  auto pictures = parse_recipe(*text, file.string(), problems);
  std::move(pictures.begin(), pictures.end(), std::back_inserter(sources.pictures));
}

Sources load_sources(const fs::path& root, Problems& problems) {
  Sources sources;
  fs::path palette = root / "palette.txt";
  if (auto text = read_file(palette)) {
    sources.palette = Palette::parse(*text, palette.string(), problems);
  } else {
    problems.add({palette.string(), 0}, "cannot read the palette");
  }

  std::vector<fs::path> recipes;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root / "images", ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".recipe") recipes.push_back(it->path());
  }
  // A listing error ends the loop early, but the recipes found until then are still parsed.
  if (ec) problems.add({(root / "images").string(), 0}, "cannot list recipes: " + ec.message());
  // A fixed order keeps reports and duplicate-name messages the same every run.
  std::sort(recipes.begin(), recipes.end());
  for (const auto& file : recipes) add_recipe(sources, file, problems);

  fs::path svg = root / "svg";
  // The folder is captured by value because the function is called after this local is gone.
  sources.read_svg = [svg](const std::string& path) { return read_file(svg / path); };
  return sources;
}

}  // namespace bake
