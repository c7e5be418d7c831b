/*
 * Answers which language is in use by comparing, on each call, either the forced name on the
 * development host or the device's language code. CurrentLang turns those answers into one Lang
 * value, which the prefix and suffix tables take as an index.
 */
#include "game/common/LocalizeUtil.h"

#include "engine/core/object.h"
#include "engine/platform/device.h"

namespace game {

void LocalizeUtil::awake() {
  // Only the shared instance persists; an extra copy is not marked.
  if (Instance() == this) object().dont_destroy_on_load();
}

bool LocalizeUtil::Is(int code, const char* name) const {
  // The forced name must match a whole constant. LANG_ZN matches none of the five tests, so
  // CurrentLang falls through to Japanese.
  if (Platform::Code() == eng::kPlatformDevHost) return current_Language == name;
  return Platform::SystemLanguage() == code;
}

bool LocalizeUtil::isEnglish() const {
  return Is(eng::kLanguageEnglish, LANG_EN);
}
bool LocalizeUtil::isJapanese() const {
  return Is(eng::kLanguageJapanese, LANG_JP);
}
bool LocalizeUtil::isKorea() const {
  return Is(eng::kLanguageKorean, LANG_KO);
}
bool LocalizeUtil::isChineseCH() const {
  return Is(eng::kLanguageChineseSimplified, LANG_ZH_CH);
}
bool LocalizeUtil::isChineseTW() const {
  return Is(eng::kLanguageChineseTraditional, LANG_ZH_TW);
}
int LocalizeUtil::getSystemLang() const {
  return Platform::SystemLanguage();
}

Lang CurrentLang() {
  const LocalizeUtil* l = LocalizeUtil::Instance();
  if (!l) return Lang::J;
  if (l->isEnglish()) return Lang::E;
  if (l->isKorea()) return Lang::K;
  if (l->isChineseCH()) return Lang::S;
  if (l->isChineseTW()) return Lang::T;
  return Lang::J;
}

const char* LangPrefix(Lang lang) {
  // The order must follow the Lang values: Lang::K is 2 and picks "k_".
  static const char* const kPrefixes[] = {"", "e_", "k_", "s_", "t_"};
  return kPrefixes[static_cast<int>(lang)];
}

const char* LangSuffix(Lang lang) {
  static const char* const kSuffixes[] = {"", "_e", "_k", "_s", "_t"};
  return kSuffixes[static_cast<int>(lang)];
}

}  // namespace game
