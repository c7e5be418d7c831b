#pragma once
// The five languages a picture with words is baked in. Japanese is the base:
// it keeps the plain name; the others get a letter before or after it.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "recipe.h"

namespace bake {

enum class Lang { ja, en, ko, zh_hans, zh_hant };

inline constexpr std::array<Lang, 5> kLangs = {Lang::ja, Lang::en, Lang::ko, Lang::zh_hans,
                                               Lang::zh_hant};

// The letter of the variant in names and in text options: j e k s t.
char lang_letter(Lang lang);

// Noto Sans CJK face drawing the language's own glyph shapes.
int cjk_face(Lang lang);

// Menu/col_hint -> Menu/e_col_hint (prefix) or Menu/col_hint_e (suffix).
std::string variant_name(const std::string& base, LangForm form, Lang lang);

// Every file a picture bakes into, with its language (Japanese alone when the
// picture has no words).
std::vector<std::pair<std::string, Lang>> expand(const RecipePicture& picture);

}  // namespace bake
