/*
 * Translates between FillMode values and their text names by searching one shared table in both
 * directions.
 */
#include "sdk/ads/fill_mode.h"

#include <array>
#include <utility>

namespace sdk {
namespace {
constexpr std::array<std::pair<FillMode, std::string_view>, 4> kNames{{
    {FillMode::always, "always"},
    {FillMode::never, "never"},
    {FillMode::load_error, "load_error"},
    {FillMode::display_error, "display_error"},
}};
}  // namespace

std::optional<FillMode> parse_fill_mode(std::string_view text) {
  for (auto [mode, name] : kNames)
    if (name == text) return mode;
  return std::nullopt;
}

std::string_view fill_mode_name(FillMode mode) {
  for (auto [m, name] : kNames)
    if (m == mode) return name;
  // Reached only for a value missing from the table, such as one cast from an integer.
  return "always";
}

}  // namespace sdk
