/*
 * Reads the palette text into a map of named colours and resolves colours written as a name or as
 * hex. Palette::parse sends each value through parse_hex, reports the lines it cannot use to
 * Problems and keeps the rest. Palette::color uses the same parse_hex or looks in that map; it
 * reports nothing itself and returns an empty optional when it cannot resolve its input.
 */
#include "palette.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace bake {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool valid_name(std::string_view name) {
  // The cast matters because islower is undefined for a negative char, which a UTF-8 byte can be.
  if (name.empty() || !std::islower(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name) {
    if (!std::islower(static_cast<unsigned char>(c)) &&
        !std::isdigit(static_cast<unsigned char>(c)) && c != '_') {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Rgba> parse_hex(std::string_view hex) {
  if (hex.empty() || hex[0] != '#') return std::nullopt;
  hex.remove_prefix(1);
  int digits[8];
  // Stops after eight digits to stay inside the array; longer input ends in the default case
  // below.
  for (size_t i = 0; i < hex.size() && i < 8; ++i) {
    digits[i] = hex_digit(hex[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  auto pair = [&](int i) { return (digits[i] * 16 + digits[i + 1]) / 255.0f; };
  // A single digit stands for itself doubled: 8 gives 8 * 17 = 136, the same as 88.
  auto single = [&](int i) { return digits[i] * 17 / 255.0f; };
  switch (hex.size()) {
    case 3:
      return Rgba{single(0), single(1), single(2), 1};
    case 6:
      return Rgba{pair(0), pair(2), pair(4), 1};
    case 8:
      return Rgba{pair(0), pair(2), pair(4), pair(6)};
    default:
      return std::nullopt;
  }
}

std::string to_hex(const Rgba& c) {
  // Adding 0.5 rounds to the nearest step, so 0.5 becomes 128 and prints as 80. Channels must lie
  // in 0..1 to fit two digits each.
  auto byte = [](float v) { return static_cast<unsigned>(v * 255.0f + 0.5f); };
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

Palette Palette::parse(std::string_view text, const std::string& file, Problems& problems) {
  Palette palette;
  int line_no = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || line[first] == '#') continue;
    line.remove_prefix(first);
    size_t gap = line.find_first_of(" \t");
    std::string_view name = line.substr(0, gap);
    std::string_view value;
    if (gap != std::string_view::npos) {
      value = line.substr(gap);
      value.remove_prefix(value.find_first_not_of(" \t"));
      value = value.substr(0, value.find_first_of(" \t\r"));
    }
    Location where{file, line_no};
    auto color = parse_hex(value);
    if (!valid_name(name)) {
      problems.add(where, "bad colour name '" + std::string(name) + "' (lower case, digits, _)");
    } else if (!color) {
      problems.add(where, "colour '" + std::string(name) + "' needs a value like #FFAA00");
    } else if (!palette.colors_.emplace(std::string(name), *color).second) {
      // emplace does not overwrite, so the first definition stays in force.
      problems.add(where, "colour '" + std::string(name) + "' defined twice");
    }
  }
  return palette;
}

// The pointer aims into the map, so it must not outlive the palette.
const Rgba* Palette::find(std::string_view name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? nullptr : &it->second;
}

std::optional<Rgba> Palette::color(std::string_view written) const {
  float opacity = 1;
  if (size_t at = written.find('@'); at != std::string_view::npos) {
    std::string_view percent = written.substr(at + 1);
    int value = 0;
    auto [end, ec] = std::from_chars(percent.data(), percent.data() + percent.size(), value);
    if (ec != std::errc() || end != percent.data() + percent.size() || value < 0 || value > 100) {
      return std::nullopt;
    }
    opacity = value / 100.0f;
    written = written.substr(0, at);
  }
  std::optional<Rgba> c;
  if (!written.empty() && written[0] == '#') {
    c = parse_hex(written);
  } else if (const Rgba* named = find(written)) {
    c = *named;
  }
  // The percentage scales the alpha already there: #00000080@50 gives 128/255 * 0.5, about 0.25.
  if (c) c->a *= opacity;
  return c;
}

}  // namespace bake
