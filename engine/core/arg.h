#pragma once
// The one argument a named operation or message may carry.
#include <string>
#include <variant>

namespace eng {

class Object;
using Arg = std::variant<std::monostate, int, float, std::string, Object*>;

inline int arg_int(const Arg& a, int fallback = 0) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
  return fallback;
}

}  // namespace eng
