#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "job.h"
#include "palette.h"
#include "recipe.h"

namespace bake {

// Reads an SVG source by its path under the svg folder; nullopt if missing.
using ReadSvg = std::function<std::optional<std::string>(const std::string& path)>;

// Turns parsed pictures into jobs, one per language variant. Mistakes in
// values (colours, boxes, missing SVGs or parameters, unknown pictures) are
// reported with the line they are on.
std::vector<Job> compile(const std::vector<RecipePicture>& pictures, const Palette& palette,
                         const ReadSvg& read_svg, Problems& problems);

}  // namespace bake
