#pragma once
// The shared colours of the breakfast table. One line per colour:
//
//   rice        #FFFDF6
//
// Recipes and SVG placeholders name colours from here, so a retouch of one
// colour carries through every picture that uses it.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "problems.h"

namespace bake {

// Straight (not premultiplied) colour, every channel 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
  bool operator==(const Rgba&) const = default;
};

std::optional<Rgba> parse_hex(std::string_view hex);  // #RGB, #RRGGBB, #RRGGBBAA

// "#RRGGBBAA" always, so equal colours describe equally.
std::string to_hex(const Rgba& c);

class Palette {
 public:
  static Palette parse(std::string_view text, const std::string& file, Problems& problems);

  const Rgba* find(std::string_view name) const;

  // A colour as recipes write it: a palette name or a hex value, optionally
  // with an opacity in percent after @ ("ink@40").
  std::optional<Rgba> color(std::string_view written) const;

 private:
  std::map<std::string, Rgba, std::less<>> colors_;
};

}  // namespace bake
