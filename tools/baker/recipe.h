#pragma once
// The recipe format. A picture is a header line at the left margin followed by
// its layers, indented, drawn in order (later layers on top):
//
//   Common/btn_start 640x200 lang=prefix
//     rect radius=90 fill=tomato:tomato_deep
//     text j="スタート" e="START" k="시작" s="开始" t="開始" size=96 color=white
//
// A header is the picture's name under Images/, its size in screen pixels and,
// for pictures with words on them, lang=prefix or lang=suffix. A layer is a
// kind, its positional arguments, then key=value options; a value with spaces
// is quoted ("..." with \" and \\). Lines whose first mark is # are comments.
#include <string>
#include <string_view>
#include <vector>

#include "problems.h"

namespace bake {

// How a picture's language variants are named next to the Japanese one.
enum class LangForm { none, prefix, suffix };

struct Option {
  std::string key;
  std::string value;
};

struct RecipeLayer {
  Location where;
  std::string kind;
  std::vector<std::string> args;
  std::vector<Option> options;

  const std::string* find(std::string_view key) const;
};

struct RecipePicture {
  Location where;
  std::string name;
  int width = 0;
  int height = 0;
  LangForm lang = LangForm::none;
  std::vector<RecipeLayer> layers;
};

// Checks the shape of every line (kinds, argument counts, known options);
// values are checked when the picture is compiled. Bad lines are reported and
// skipped, so one run shows every mistake in the file.
std::vector<RecipePicture> parse_recipe(std::string_view text, const std::string& file,
                                        Problems& problems);

// A picture name is a path under Images/ without extension: Menu/e_col_hint.
bool valid_picture_name(std::string_view name);

}  // namespace bake
