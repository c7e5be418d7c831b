#pragma once
// Which of the five languages the player sees. Asked afresh every time, never saved.
#include <string>

#include "game/common/SceneSingleton.h"

namespace game {

class LocalizeUtil : public SceneSingleton<LocalizeUtil> {
 public:
  static constexpr const char* kClassName = "LocalizeUtil";
  static constexpr const char* LANG_JP = "Japanese";
  static constexpr const char* LANG_EN = "English";
  static constexpr const char* LANG_KO = "Korean";
  static constexpr const char* LANG_ZH_CH = "Chinese (Simplified)";
  static constexpr const char* LANG_ZH_TW = "Chinese (Traditional)";
  static constexpr const char* LANG_ZN = "Chinese";

  // The development host's forced language; devices ignore it.
  std::string current_Language;

  bool isEnglish() const;
  bool isJapanese() const;
  bool isKorea() const;
  bool isChineseCH() const;
  bool isChineseTW() const;
  bool isChinese() const { return isChineseCH() || isChineseTW(); }
  int getSystemLang() const;

  void SetEnglish() { current_Language = LANG_EN; }
  void SetJp() { current_Language = LANG_JP; }
  void SetKorea() { current_Language = LANG_KO; }
  void SetCH() { current_Language = LANG_ZH_CH; }
  void SetTW() { current_Language = LANG_ZH_TW; }

 protected:
  void awake() override;

 private:
  bool Is(int code, const char* name) const;
};

// The five-language rule: English, Korean, Simplified, Traditional, else Japanese.
enum class Lang { J = 0, E = 1, K = 2, S = 3, T = 4 };
Lang CurrentLang();
// "e_", "k_", "s_", "t_" or "" for Japanese.
const char* LangPrefix(Lang lang);
// "_e", "_k", "_s", "_t" or "" for Japanese.
const char* LangSuffix(Lang lang);
// Picks one of five values by the rule, in the order J, E, K, S, T.
template <class T>
const T& PickLang(const T& j, const T& e, const T& k, const T& s, const T& t) {
  switch (CurrentLang()) {
    case Lang::E:
      return e;
    case Lang::K:
      return k;
    case Lang::S:
      return s;
    case Lang::T:
      return t;
    default:
      return j;
  }
}

}  // namespace game
