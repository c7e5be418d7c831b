#pragma once
// What a load does in the ad stand-in, so every path of the game's ad code can
// be walked on a desk: a real network fills, runs dry, errs or breaks on show.
#include <optional>
#include <string_view>

namespace sdk {

enum class FillMode {
  always,         // every load fills
  never,          // every load comes back empty (no fill)
  load_error,     // every load fails with a network error
  display_error,  // loads fill, but showing one fails
};

// "always", "never", "load_error", "display_error".
std::optional<FillMode> parse_fill_mode(std::string_view text);
std::string_view fill_mode_name(FillMode mode);

}  // namespace sdk
