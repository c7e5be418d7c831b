/*
 * Maps each language to its file letter, its font face and the names its pictures are baked under.
 */
#include "lang.h"

namespace bake {

char lang_letter(Lang lang) {
  switch (lang) {
    case Lang::ja:
      return 'j';
    case Lang::en:
      return 'e';
    case Lang::ko:
      return 'k';
    case Lang::zh_hans:
      return 's';
    case Lang::zh_hant:
      return 't';
  }
  return 'j';
}

// The result is the face index within the CJK font collection; English shares the Japanese face.
int cjk_face(Lang lang) {
  switch (lang) {
    case Lang::ko:
      return 1;
    case Lang::zh_hans:
      return 2;
    case Lang::zh_hant:
      return 3;
    case Lang::ja:
    case Lang::en:
      return 0;
  }
  return 0;
}

std::string variant_name(const std::string& base, LangForm form, Lang lang) {
  if (lang == Lang::ja || form == LangForm::none) return base;
  std::string letter(1, lang_letter(lang));
  if (form == LangForm::suffix) return base + "_" + letter;
  // The letter goes before the file name, not the folder: in Menu/col_hint the slash is at 4, so
  // the name is split at 5. Without a slash the split is at 0.
  size_t slash = base.rfind('/');
  size_t file = slash == std::string::npos ? 0 : slash + 1;
  return base.substr(0, file) + letter + "_" + base.substr(file);
}

std::vector<std::pair<std::string, Lang>> expand(const RecipePicture& picture) {
  if (picture.lang == LangForm::none) return {{picture.name, Lang::ja}};
  std::vector<std::pair<std::string, Lang>> names;
  for (Lang lang : kLangs) names.emplace_back(variant_name(picture.name, picture.lang, lang), lang);
  return names;
}

}  // namespace bake
