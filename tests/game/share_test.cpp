// Sharing a result: the post of every mode, language and outcome read back out
// of the address the browser was handed, and how that address is escaped.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/browser.h"
#include "engine/platform/device.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/results/ShareAddress.h"
#include "game/results/ShareUtil.h"
#include "game_fixture.h"

namespace game {
namespace {

using M = MainController;
using Words = std::array<const char*, 5>;  // Japanese, English, Korean, Simplified, Traditional

// The words of a post, letter for letter, trailing spaces and all.
constexpr Words kHeader{"アプリ #Kurumaru", "#Kurumaru app", "앱 #Kurumaru", "应用 #Kurumaru",
                        "App #Kurumaru"};
// The score follows these words directly, so a gap before the number exists only where the entry
// ends in a space, as in Japanese but not in English.
constexpr Words kClear{"クリア! 記録 ", "Clear!! Score", "클리어!! 기록", "关闯关成功！！记录",
                       "關！！紀錄分數"};
constexpr Words kGameOver{"ゲームオーバー", "Game Over", "게임 오버", "游戏结束", "遊戲結束"};
constexpr Words kRice{"ごはんモード ステージ", "Rice Mode Stage", "밥 모드 스테이지", "米饭模式 第",
                      "白飯模式 過第"};
constexpr Words kRiceChallenge{"ごはんのオマケモード ステージ", "Rice Challenge Mode Stage",
                               "밥 도전 모드 스테이지", "米饭的挑战模式 第", "白飯的挑戰模式 過第"};
// The double space in the English entry is part of the expected post; tidying it would break the
// comparison.
constexpr Words kBread{"パンモード ステージ", "Bread  Mode Stage ", "빵 모드 스테이지",
                       "面包模式 第 ", "麵包模式 過第 "};
constexpr Words kBreadChallenge{"パンのオマケモード ステージ", "Bread Challenge Mode Stage",
                                "빵 도전 모드 스테이지 ", "面包的挑战模式 第 ",
                                "麵包的挑戰模式 過第 "};

// A side of either result screen: the fields that choose it, and its mode words
// after a clear and after a game over (noodle mode has Japanese words of its own).
struct Mode {
  const char* name;
  // Press copies these into MainController. Pasta has no field of its own: it is noodle mode with
  // neither ramen nor boss set.
  bool noodle, gohan, challenge, ramen, boss;
  Words clear, over;
};

// Takes the words by value, so the shared tables stay as they are; index 0 is the Japanese entry.
Words WithJapanese(Words words, const char* japanese) {
  words[0] = japanese;
  return words;
}

// PostsReadAsWrittenOut picks modes by position, so a new mode belongs at the end. Outside
// Japanese, the last boss and ramen borrow the rice words after a clear but the rice challenge
// words after a game over, while pasta uses the bread words for both.
const std::vector<Mode>& Modes() {
  static const std::vector<Mode> modes = {
      {"rice", false, true, false, false, false, kRice, kRice},
      {"rice challenge", false, true, true, false, false, kRiceChallenge, kRiceChallenge},
      {"bread", false, false, false, false, false, kBread, kBread},
      {"bread challenge", false, false, true, false, false, kBreadChallenge, kBreadChallenge},
      {"last boss", true, false, false, false, true,
       WithJapanese(kRice, "メンモード ラスボスステージ"),
       WithJapanese(kRiceChallenge, "メンモード ラスボスステージ")},
      {"ramen", true, false, false, true, false, WithJapanese(kRice, "ごはんのメンモード ステージ"),
       WithJapanese(kRiceChallenge, "ごはんのメンモード ステージ")},
      {"pasta", true, false, false, false, false, WithJapanese(kBread, "パンのメンモード ステージ"),
       WithJapanese(kBread, "パンのメンモード ステージ")},
  };
  return modes;
}

// In the same order as Words, so one index picks both the device code and the expected text.
constexpr int kLanguageCodes[] = {eng::kLanguageJapanese, eng::kLanguageEnglish,
                                  eng::kLanguageKorean, eng::kLanguageChineseSimplified,
                                  eng::kLanguageChineseTraditional};

// Builds the expected post without the download link, which the callers append. Rice, Japanese,
// stage 3 and score 12 on a clear give the header line, then "ごはんモード ステージ3クリア! 記録 12 " and "DL↓"
// on lines of their own.
std::string Post(const Mode& m, int lang, int stage, int score, bool over, bool line) {
  std::string text =
      std::string(kHeader[lang]) + "\n" + (over ? m.over : m.clear)[lang] + std::to_string(stage);
  // A game over names no score; it puts a space and the closing words after the stage number.
  text += over ? std::string(" ") + kGameOver[lang] + "\n"
               : kClear[lang] + std::to_string(score) + " \n";
  return text + (line ? "DL→" : "DL↓");
}

// Plain ranges keep the answer independent of the locale, and bytes of multi-byte UTF-8 characters
// fall outside them whether char is signed or not.
bool Unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Strict percent-decoding: only unreserved characters may stand as they are,
// everything else must be "%" and two upper-case hex digits, so a "+" for
// a space or a raw reserved character fails. nullopt then.
std::optional<std::string> Decode(std::string_view text) {
  // Lower-case digits give -1 like any other character, so "%2b" is refused where "%2B" passes.
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (Unreserved(text[i])) {
      out += text[i];
    } else if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 &&
               hex(text[i + 2]) >= 0) {
      // Each escape yields one byte, not one character: "%E3" is 14 * 16 + 3 = 227, the first of
      // the three bytes of "ご".
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      // Skips the two digits; the loop's own step moves past the percent sign.
      i += 2;
    } else {
      // Also reached by an escape cut off at the end, such as "%2", because the length is checked
      // before the digits are read.
      return std::nullopt;
    }
  }
  return out;
}

// Everything after this prefix must be the escaped post and nothing else, as Received decodes the
// whole remainder.
const std::string kTweetPage =
    std::string("https://") + ShareAddress::kTweetHost + "/intent/tweet?text=";
const std::string kLinePage = std::string("https://") + ShareAddress::kLineHost + "/R/msg/text/?";

class Share : public test_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    world().load_scene_now(Util::SCENE_TEST);  // brings the sound and language services
    // Drops what loading the scene recorded, so the sound test counts presses alone.
    FindSound()->TakeJournal();
  }
  // The one address a press of a share button opened.
  std::string Press(const Mode& m, bool line, bool over) {
    // Every flag is written on each press, so nothing carries over from the mode tried before.
    M::ismodegohan = m.gohan;
    M::isomakemode = m.challenge;
    M::ismenmode = m.noodle;
    M::isramen = m.ramen;
    M::ispasta = m.noodle && !m.ramen && !m.boss;
    M::isboss = m.boss;
    ShareUtil::SNSShare(m.noodle ? ShareUtil::NoodleMode() : ShareUtil::MainMode(), line, over);
    // Taking the list on each press keeps addresses apart, so a press that opens none or two is
    // noticed here.
    const std::vector<std::string> opened = world().service<eng::Browser>()->take_opened();
    EXPECT_EQ(opened.size(), 1u);
    // The size check above does not stop the test, so an empty list has to be handled before front
    // is called.
    return opened.empty() ? "" : opened.front();
  }
  // The post the page receives, or a note on what is wrong with the address.
  static std::string Received(const std::string& address, bool line) {
    const std::string& page = line ? kLinePage : kTweetPage;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (address.rfind(page, 0) != 0) return "(not the share page: " + address + ")";
    const std::optional<std::string> text = Decode(std::string_view(address).substr(page.size()));
    // A note comes back in place of the post, so the caller's comparison fails and prints the
    // faulty address.
    return text ? *text : "(badly escaped: " + address + ")";
  }
};

TEST_F(Share, EveryModeLanguageAndOutcomeArrivesWordForWord) {
  M::selectStage = 3;
  M::resultScore = 12;
  // Seven modes, five languages, two outcomes and two services make 140 presses.
  for (const Mode& m : Modes()) {
    for (int lang = 0; lang < 5; ++lang) {
      device_.language_code = kLanguageCodes[lang];
      for (const bool over : {false, true}) {
        const std::string post = Post(m, lang, 3, 12, over, false);
        // The link follows the arrow directly here; the LINE post below has a space between them.
        EXPECT_EQ(Received(Press(m, false, over), false), post + ShareAddress::kDownloadLink)
            << m.name << ", language " << lang << (over ? ", game over" : ", clear");
        const std::string line_post = Post(m, lang, 3, 12, over, true);
        EXPECT_EQ(Received(Press(m, true, over), true),
                  line_post + " " + ShareAddress::kDownloadLink)
            << m.name << ", language " << lang << (over ? ", game over" : ", clear");
      }
    }
  }
}

// These posts are spelled out whole, so they do not depend on Post, which assembles the
// expectations of the sweep above. The last case shows that kLanguageOther falls back to the
// Japanese words and that a negative score is printed with its sign.
TEST_F(Share, PostsReadAsWrittenOut) {
  const std::string link = ShareAddress::kDownloadLink;
  const struct {
    int lang_code, mode, stage, score;
    bool over, line;
    std::string post;
  } cases[] = {
      {eng::kLanguageJapanese, 0, 3, 12, false, false,
       "アプリ #Kurumaru\nごはんモード ステージ3クリア! 記録 12 \nDL↓" + link},
      {eng::kLanguageKorean, 3, 2, 0, true, false,
       "앱 #Kurumaru\n빵 도전 모드 스테이지 2 게임 오버\nDL↓" + link},
      {eng::kLanguageEnglish, 2, 4, 15, false, true,
       "#Kurumaru app\nBread  Mode Stage 4Clear!! Score15 \nDL→ " + link},
      {eng::kLanguageJapanese, 6, 1, 30, false, true,
       "アプリ #Kurumaru\nパンのメンモード ステージ1クリア! 記録 30 \nDL→ " + link},
      {eng::kLanguageOther, 4, 2, -3, false, false,
       "アプリ #Kurumaru\nメンモード ラスボスステージ2クリア! 記録 -3 \nDL↓" + link},
  };
  for (const auto& c : cases) {
    device_.language_code = c.lang_code;
    M::selectStage = c.stage;
    M::resultScore = c.score;
    EXPECT_EQ(Received(Press(Modes()[c.mode], c.line, c.over), c.line), c.post);
  }
}

TEST_F(Share, EachPressPlaysTheButtonSoundAndOpensItsOwnAddress) {
  M::selectStage = 1;
  M::resultScore = 100;
  Press(Modes()[0], false, false);
  Press(Modes()[0], true, true);
  EXPECT_EQ(FindSound()->TakeJournal(), (std::vector<std::string>{"se:1", "se:1"}));
}

// "%20" must become "%2520": the percent sign is escaped like any other byte, so text that looks
// escaped already still arrives as written. The case with a zero byte passes its length, since a
// plain C string would end there.
TEST(ShareEscape, EveryByteOutsideTheUnreservedSetIsPercentEncodedAsUtf8) {
  const struct {
    std::string text, escaped;
  } cases[] = {
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"1+1", "1%2B1"},
      {"!#$&'()*+,/:;=?@[]", "%21%23%24%26%27%28%29%2A%2B%2C%2F%3A%3B%3D%3F%40%5B%5D"},
      {"%20", "%2520"},
      {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
      {"line\nnext\r\t", "line%0Anext%0D%09"},
      {"DL↓ DL→", "DL%E2%86%93%20DL%E2%86%92"},
      {"ご", "%E3%81%94"},
      {"빵", "%EB%B9%B5"},
      {"！", "%EF%BC%81"},
      {"😀", "%F0%9F%98%80"},
      {std::string("a\0b", 3), "a%00b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShareAddress::Escape(c.text), c.escaped) << c.text;
    // Decoding the hand-written form also checks Decode itself, which the post tests rely on.
    EXPECT_EQ(Decode(c.escaped), c.text) << c.escaped;
  }
}

}  // namespace
}  // namespace game
