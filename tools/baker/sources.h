#pragma once
// The asset folder as the baker reads it:
//   palette.txt          the shared colours
//   images/**/*.recipe   the pictures
//   svg/**/*.svg         vector art the recipes draw
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "compile.h"
#include "palette.h"
#include "problems.h"
#include "recipe.h"

namespace bake {

std::optional<std::string> read_file(const std::filesystem::path& path);

struct Sources {
  Palette palette;
  std::vector<RecipePicture> pictures;
  ReadSvg read_svg;
};

Sources load_sources(const std::filesystem::path& root, Problems& problems);

// Adds the pictures of one more recipe file (one outside the asset folder).
void add_recipe(Sources& sources, const std::filesystem::path& file, Problems& problems);

}  // namespace bake
