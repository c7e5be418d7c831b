#pragma once
// Game-state fields the game lets the console read and write by name.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Fields {
 public:
  using Getter = std::function<std::string()>;
  // Returns false when the text is not a value of the field.
  using Setter = std::function<bool(std::string_view)>;

  void bind(std::string name, Getter get, Setter set);
  void bind(std::string name, bool& v);
  void bind(std::string name, int& v);
  void bind(std::string name, std::vector<int>& v);

  // Every field's name, in byte order.
  std::vector<std::string> names() const;
  bool contains(std::string_view name) const { return fields_.count(std::string(name)) != 0; }
  std::optional<std::string> get(std::string_view name) const;
  // False for an unknown name or a value the field cannot hold.
  bool set(std::string_view name, std::string_view value);

 private:
  struct Field {
    Getter get;
    Setter set;
  };
  std::map<std::string, Field, std::less<>> fields_;
};

// Strict parsing of console numbers: the whole text, in range.
std::optional<int> parse_int(std::string_view s);
std::optional<double> parse_number(std::string_view s);

}  // namespace eng
