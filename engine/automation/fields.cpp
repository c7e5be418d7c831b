/*
 * Maps names to getter and setter pairs that exchange values as text. The typed bind overloads
 * wrap a variable in two lambdas and pass them to the general one; they capture the variable by
 * reference, so it must outlive its use here. Their setters leave the variable unchanged when they
 * refuse the text.
 */
#include "engine/automation/fields.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace eng {

// Parses into the wider long long, then narrows: "3000000000" converts but exceeds INT_MAX and is
// refused, while "12x" stops at the x, short of the terminator.
std::optional<int> parse_int(std::string_view s) {
  if (s.empty() || s.size() > 20) return std::nullopt;
  std::string text(s);
  char* end = nullptr;
  // strtoll does not clear errno on success, so an old error would otherwise look like an
  // overflow.
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<double> parse_number(std::string_view s) {
  if (s.empty() || s.size() > 40) return std::nullopt;
  std::string text(s);
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  // "inf" and "nan" convert without setting errno, so the finite check is what refuses them.
  if (errno != 0 || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

void Fields::bind(std::string name, Getter get, Setter set) {
  fields_[std::move(name)] = {std::move(get), std::move(set)};
}

void Fields::bind(std::string name, bool& v) {
  bind(
      std::move(name), [&v] { return std::string(v ? "true" : "false"); },
      [&v](std::string_view s) {
        if (s == "true" || s == "1")
          v = true;
        else if (s == "false" || s == "0")
          v = false;
        else
          return false;
        return true;
      });
}

void Fields::bind(std::string name, int& v) {
  bind(
      std::move(name), [&v] { return std::to_string(v); },
      [&v](std::string_view s) {
        auto n = parse_int(s);
        if (n) v = *n;
        return n.has_value();
      });
}

void Fields::bind(std::string name, std::vector<int>& v) {
  bind(
      std::move(name),
      [&v] {
        std::string out;
        for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + std::to_string(v[i]);
        return out;
      },
      [&v](std::string_view s) {
        // Collected aside and moved in only once the items have parsed, so "1,x" leaves the list
        // as it was. Empty text skips the loop and yields an empty list.
        std::vector<int> parsed;
        while (!s.empty()) {
          const size_t comma = s.find(',');
          auto n = parse_int(s.substr(0, comma));
          if (!n) return false;
          parsed.push_back(*n);
          if (comma == std::string_view::npos) break;
          s.remove_prefix(comma + 1);
        }
        v = std::move(parsed);
        return true;
      });
}

std::vector<std::string> Fields::names() const {
  std::vector<std::string> names;
  for (const auto& [name, field] : fields_) names.push_back(name);
  return names;
}

std::optional<std::string> Fields::get(std::string_view name) const {
  auto it = fields_.find(name);
  if (it == fields_.end()) return std::nullopt;
  return it->second.get();
}

bool Fields::set(std::string_view name, std::string_view value) {
  auto it = fields_.find(name);
  return it != fields_.end() && it->second.set(value);
}

}  // namespace eng
