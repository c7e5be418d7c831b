/*
 * Parses recipe text line by line into pictures with their layers. parse_recipe splits the text,
 * tells headers from layers by the indentation, and has tokenize cut each line into keys and
 * values. parse_header then appends a new picture, while parse_layer checks its tokens against the
 * table in kind_rules and appends to the latest picture. Both add to their output only once the
 * whole line has passed, so a rejected line leaves nothing half built behind.
 */
#include "recipe.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace bake {
namespace {

struct Token {
  std::string key;  // empty for a positional argument
  std::string value;
};

bool is_key(std::string_view s) {
  if (s.empty() || !(std::islower(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return std::islower(static_cast<unsigned char>(c)) ||
           std::isdigit(static_cast<unsigned char>(c)) || c == '_';
  });
}

// Splits a line into tokens; returns an empty string or the reason it cannot.
std::string tokenize(std::string_view line, std::vector<Token>& out) {
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    Token token;
    std::string text;
    bool quoted = false;
    // For j="a b" the plain branch gathers j= first; the opening quote then moves j into the key,
    // and the quoted part becomes the value with its space intact.
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
      if (line[i] != '"') {
        text += line[i++];
        continue;
      }
      // The part before an opening quote is either nothing or "key=".
      if (!text.empty()) {
        if (text.back() != '=' || !is_key(std::string_view(text).substr(0, text.size() - 1))) {
          return "a quote may only start a value";
        }
        token.key = text.substr(0, text.size() - 1);
        text.clear();
      }
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash makes the next character literal, whatever it is, so an escaped quote does
        // not close the value.
        if (c == '\\' && i < line.size()) c = line[i++];
        text += c;
      }
      if (!closed) return "unterminated quote";
      quoted = true;
      if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
        return "a closing quote must end its value";
      }
    }
    // Only bare tokens are split here: a quoted one already has its key, and a positional "a=b" in
    // quotes must stay whole. The first = counts, so box=1=2 gives the key box and the value 1=2.
    // When the part before it is no key, as in A=1, the whole token stays positional.
    if (!quoted) {
      size_t eq = text.find('=');
      if (eq != std::string::npos && is_key(std::string_view(text).substr(0, eq))) {
        token.key = text.substr(0, eq);
        text.erase(0, eq + 1);
      }
    }
    token.value = std::move(text);
    out.push_back(std::move(token));
  }
  return {};
}

// What one layer kind accepts. Both argument limits are inclusive and do not count the kind
// itself.
struct KindRule {
  std::string_view kind;
  size_t min_args;
  size_t max_args;
  std::vector<std::string_view> keys;
  bool params;  // any other key is a parameter of the SVG
};

const std::vector<KindRule>& kind_rules() {
  // Built once on first use and kept for the whole run, so callers may hold references and
  // iterators into it.
  static const std::vector<KindRule> rules = {
      {"svg", 1, 1, {"box", "outline", "shadow"}, true},
      {"emoji", 1, 1, {"box", "outline", "shadow"}, false},
      {"text",
       0,
       1,
       {"j", "e", "k", "s", "t", "size", "font", "color", "align", "box", "box_j", "box_e", "box_k",
        "box_s", "box_t", "outline", "shadow"},
       false},
      {"rect", 0, 0, {"box", "radius", "fill", "outline", "shadow"}, false},
      {"pic", 1, 1, {"box", "outline", "shadow"}, false},
  };
  return rules;
}

std::string kind_list() {
  std::string list;
  for (const auto& rule : kind_rules()) list += (list.empty() ? "" : ", ") + std::string(rule.kind);
  return list;
}

bool parse_int(std::string_view s, int& out) {
  // The end check demands that the whole string is the number, so 12px fails, as does an empty
  // string.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool parse_size(std::string_view s, int& w, int& h) {
  size_t x = s.find('x');
  if (x == std::string_view::npos) return false;
  constexpr int kMaxSide = 4096;
  // Splitting at the first x turns 640x200 into 640 and 200. A second x lands in the height and
  // fails there. The outputs may be written even when the result is false.
  return parse_int(s.substr(0, x), w) && parse_int(s.substr(x + 1), h) && w > 0 && h > 0 &&
         w <= kMaxSide && h <= kMaxSide;
}

// Options may stand before, between or after the name and size, since positional tokens are
// gathered separately. If lang is repeated, the last one wins. The caller learns of a rejected
// header only by seeing that `pictures` did not grow.
void parse_header(const std::vector<Token>& tokens, const Location& where, Problems& problems,
                  std::vector<RecipePicture>& pictures) {
  RecipePicture picture;
  picture.where = where;
  std::vector<std::string> positional;
  for (const auto& token : tokens) {
    if (token.key.empty()) {
      positional.push_back(token.value);
    } else if (token.key == "lang" && token.value == "prefix") {
      picture.lang = LangForm::prefix;
    } else if (token.key == "lang" && token.value == "suffix") {
      picture.lang = LangForm::suffix;
    } else if (token.key == "lang") {
      return problems.add(where, "lang must be prefix or suffix, not '" + token.value + "'");
    } else {
      return problems.add(where, "unknown picture option '" + token.key + "'");
    }
  }
  if (positional.size() != 2) {
    return problems.add(where, "a picture starts with its name and size: Menu/name 640x200");
  }
  picture.name = positional[0];
  if (!valid_picture_name(picture.name)) {
    return problems.add(where, "bad picture name '" + picture.name +
                                   "' (letters, digits, _ and - in folders split by /)");
  }
  if (!parse_size(positional[1], picture.width, picture.height)) {
    return problems.add(where, "bad size '" + positional[1] + "' (WxH, 1 to 4096 pixels)");
  }
  pictures.push_back(std::move(picture));
}

void parse_layer(std::vector<Token> tokens, const Location& where, Problems& problems,
                 RecipePicture& picture) {
  // There is at least one token, because parse_recipe passes on no blank lines. A first token such
  // as box=1 has a key and so cannot be the kind.
  if (!tokens[0].key.empty()) return problems.add(where, "a layer starts with its kind");
  RecipeLayer layer;
  layer.where = where;
  layer.kind = tokens[0].value;
  const auto& rules = kind_rules();
  auto rule = std::find_if(rules.begin(), rules.end(),
                           [&](const KindRule& r) { return r.kind == layer.kind; });
  if (rule == rules.end()) {
    return problems.add(where, "unknown layer '" + layer.kind + "' (known: " + kind_list() + ")");
  }
  for (size_t i = 1; i < tokens.size(); ++i) {
    auto& token = tokens[i];
    if (token.key.empty()) {
      // Arguments must come before the first option, so an argument seen once options exist is an
      // error.
      if (!layer.options.empty()) {
        return problems.add(where, "argument '" + token.value + "' after the options");
      }
      layer.args.push_back(std::move(token.value));
      continue;
    }
    // For a kind with params set, an unknown key is kept as an ordinary option instead of being
    // refused, so a misspelt option of such a kind gets no report here.
    bool known = std::find(rule->keys.begin(), rule->keys.end(), token.key) != rule->keys.end();
    if (!known && !rule->params) {
      return problems.add(where, layer.kind + " has no option '" + token.key + "'");
    }
    // Must run before the push below, which moves the key out of the token.
    if (layer.find(token.key)) return problems.add(where, "option '" + token.key + "' given twice");
    layer.options.push_back({std::move(token.key), std::move(token.value)});
  }
  if (layer.args.size() < rule->min_args || layer.args.size() > rule->max_args) {
    std::string want = rule->min_args == rule->max_args ? std::to_string(rule->min_args)
                                                        : std::to_string(rule->min_args) + " or " +
                                                              std::to_string(rule->max_args);
    return problems.add(where, layer.kind + " takes " + want + " argument(s), got " +
                                   std::to_string(layer.args.size()));
  }
  picture.layers.push_back(std::move(layer));
}

}  // namespace

// Returns null when the option is absent, while an option with an empty value still gives a
// pointer. The pointer is good only until `options` changes.
const std::string* RecipeLayer::find(std::string_view key) const {
  for (const auto& option : options) {
    if (option.key == key) return &option.value;
  }
  return nullptr;
}

bool valid_picture_name(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  if (name.find("//") != std::string_view::npos) return false;
  // No dot is accepted, which keeps out both extensions and `..` folders.
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/';
  });
}

std::vector<RecipePicture> parse_recipe(std::string_view text, const std::string& file,
                                        Problems& problems) {
  std::vector<RecipePicture> pictures;
  // A layer whose picture header was bad is skipped quietly: the header
  // already has its own report.
  bool in_bad_picture = false;
  std::vector<int> layer_lines;  // per picture, bad ones included
  int line_no = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;

    Location where{file, line_no};
    bool header = first == 0;
    // This has to come before the check for an empty list. Otherwise the layers under a bad first
    // header would each be reported as having no picture.
    if (!header && in_bad_picture) continue;
    if (!header && pictures.empty()) {
      problems.add(where, "layer before any picture (a picture line starts at the left margin)");
      continue;
    }
    // Counted before the line is checked, so a picture whose only layer is faulty is not also
    // reported as having no layers.
    if (!header) ++layer_lines.back();
    std::vector<Token> tokens;
    if (std::string why = tokenize(line, tokens); !why.empty()) {
      problems.add(where, why);
      // Only a bad header sets the flag. After a bad layer line the following layers are still
      // checked.
      in_bad_picture |= header;
      continue;
    }
    if (header) {
      size_t before = pictures.size();
      parse_header(tokens, where, problems, pictures);
      // An unchanged size means the header was rejected. layer_lines grows only together with
      // `pictures`, which keeps their indices in step for the loop at the end.
      in_bad_picture = pictures.size() == before;
      if (!in_bad_picture) layer_lines.push_back(0);
    } else {
      parse_layer(std::move(tokens), where, problems, pictures.back());
    }
  }
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (layer_lines[i] == 0) problems.add(pictures[i].where, pictures[i].name + " has no layers");
  }
  return pictures;
}

}  // namespace bake
