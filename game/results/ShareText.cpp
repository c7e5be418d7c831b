#include "game/results/ShareText.h"

#include <array>

namespace game {
namespace {

// Each piece in the order J, E, K, S, T. Trailing spaces are part of the words.
using Words = std::array<const char*, 5>;

constexpr Words kHeader{"アプリ #Kurumaru", "#Kurumaru app", "앱 #Kurumaru", "应用 #Kurumaru",
                        "App #Kurumaru"};
constexpr Words kClearWord{"クリア! 記録 ", "Clear!! Score", "클리어!! 기록", "关闯关成功！！记录",
                           "關！！紀錄分數"};
constexpr Words kGameOverWord{"ゲームオーバー", "Game Over", "게임 오버", "游戏结束", "遊戲結束"};

constexpr Words kRice{"ごはんモード ステージ", "Rice Mode Stage", "밥 모드 스테이지", "米饭模式 第",
                      "白飯模式 過第"};
constexpr Words kRiceChallenge{"ごはんのオマケモード ステージ", "Rice Challenge Mode Stage",
                               "밥 도전 모드 스테이지", "米饭的挑战模式 第", "白飯的挑戰模式 過第"};
constexpr Words kBread{"パンモード ステージ", "Bread  Mode Stage ", "빵 모드 스테이지",
                       "面包模式 第 ", "麵包模式 過第 "};
constexpr Words kBreadChallenge{"パンのオマケモード ステージ", "Bread Challenge Mode Stage",
                                "빵 도전 모드 스테이지 ", "面包的挑战模式 第 ",
                                "麵包的挑戰模式 過第 "};

// Noodle mode has words of its own in Japanese only; elsewhere it borrows the
// main mode's: the rice words on a clear of ramen or the last boss, the rice
// challenge words on their game over, the bread words for pasta.
constexpr const char* kLastBossJ = "メンモード ラスボスステージ";
constexpr const char* kRamenJ = "ごはんのメンモード ステージ";
constexpr const char* kPastaJ = "パンのメンモード ステージ";

const char* Pick(const Words& words, Lang lang) {
  return words[static_cast<int>(lang)];
}

const char* ModeWords(ShareMode mode, Lang lang, bool isGameOver) {
  const bool japanese = lang == Lang::J;
  switch (mode) {
    case ShareMode::Gohan:
      return Pick(kRice, lang);
    case ShareMode::GohanChallenge:
      return Pick(kRiceChallenge, lang);
    case ShareMode::Pan:
      return Pick(kBread, lang);
    case ShareMode::PanChallenge:
      return Pick(kBreadChallenge, lang);
    case ShareMode::Ramen:
      if (japanese) return kRamenJ;
      return Pick(isGameOver ? kRiceChallenge : kRice, lang);
    case ShareMode::LastBoss:
      if (japanese) return kLastBossJ;
      return Pick(isGameOver ? kRiceChallenge : kRice, lang);
    case ShareMode::Pasta:
      return japanese ? kPastaJ : Pick(kBread, lang);
  }
  return "";
}

}  // namespace

std::string ShareText::Build(ShareMode mode, Lang lang, int stage, int score, bool isGameOver,
                             bool isLine) {
  std::string text = Pick(kHeader, lang);
  text += "\n";
  text += ModeWords(mode, lang, isGameOver);
  text += std::to_string(stage);
  if (isGameOver) {
    text += " ";
    text += Pick(kGameOverWord, lang);
    text += "\n";
  } else {
    text += Pick(kClearWord, lang);
    text += std::to_string(score);
    text += " \n";
  }
  text += isLine ? "DL→" : "DL↓";
  return text;
}

}  // namespace game
