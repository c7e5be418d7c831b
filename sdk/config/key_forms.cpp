/*
 * Tests keys by exact length and allowed characters only, and shortens secrets for log lines; a
 * key that passes may still be unknown to its service.
 */
#include "sdk/config/key_forms.h"

#include <algorithm>

namespace sdk {
namespace {

template <class Allowed>
bool all_of_length(std::string_view s, size_t length, Allowed allowed) {
  return s.size() == length && std::all_of(s.begin(), s.end(), allowed);
}

// Plain comparisons also work for negative char values, which the standard character functions do
// not take.
bool digit(char c) {
  return c >= '0' && c <= '9';
}
bool lower(char c) {
  return c >= 'a' && c <= 'z';
}
bool upper(char c) {
  return c >= 'A' && c <= 'Z';
}

}  // namespace

bool is_ad_unit_id(std::string_view s) {
  return all_of_length(s, 16, [](char c) { return digit(c) || (c >= 'a' && c <= 'f'); });
}

bool is_sdk_key(std::string_view s) {
  return all_of_length(
      s, 86, [](char c) { return digit(c) || lower(c) || upper(c) || c == '-' || c == '_'; });
}

bool is_attribution_key(std::string_view s) {
  return all_of_length(s, 32, [](char c) { return digit(c) || upper(c); });
}

std::string masked(std::string_view secret) {
  constexpr size_t kShown = 4;
  // A short value would be given away by its first characters.
  const std::string shown =
      secret.size() > 2 * kShown ? std::string(secret.substr(0, kShown)) : std::string();
  // A value of 32 characters shows its first four, then the ellipsis and the length; one of 8 or
  // fewer shows no characters of its own.
  return shown + "\u2026 (" + std::to_string(secret.size()) + " characters)";
}

}  // namespace sdk
