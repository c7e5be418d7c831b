// Bread stage 5, memory cards: the deal of each mode, the drift, pairs and
// misses played by taps, the burnt toast and its shuffle, what taps are
// refused, the deck dealt again, the pairs kept at the time-out for a
// continue, and the one end of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_text.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/stages/bread/stage05/CardMoving.h"
#include "game/stages/bread/stage05/GameManager_P04.h"
#include "game_fixture.h"

namespace game {
namespace {

using test_support::Count;
using test_support::ResultRequests;

using M = MainController;
using P04 = GameManager_P04;
using Journal = std::vector<std::string>;
using Mode = GameManager::GAME_MODE;
constexpr double kFrame = eng::World::kHeadlessFrame;
constexpr uint64_t kSeed = 20261225;
// Rule card tapped at once: banner after 1 s, play 2 s after that.
constexpr double kToPlay = 3 + 2 * kFrame;
// A turn takes 0.6 s; this is safely past it.
constexpr double kTurn = 0.65;
// Deck positions of each kind, in the first ten.
constexpr int kBread4[] = {0, 5};
constexpr int kBread3[] = {1, 7};
constexpr int kBread7[] = {2, 9};
constexpr int kBread8[] = {4, 8};
constexpr int kBurnt[] = {3, 6};
// And of the pictures only challenge mode deals.
constexpr int kBread1[] = {11, 16};
constexpr int kBread2[] = {12, 15};
constexpr int kBread5[] = {17, 19};
constexpr int kBread6[] = {14, 18};
constexpr int kBread9[] = {10, 13};

class PanStage05 : public test_support::GameFixture {
 protected:
  // A fresh world on the stage, the rule card tapped (or skipped on a
  // continue), run into play, with the cards held still in a tidy grid so a
  // tap meets the card it aims at.
  void Play(bool challenge = false) {
    M::isomakemode = challenge;
    LoadStage(Util::SCENE_PAN_05, kSeed, /*screen=*/true);
    if (!M::isContinue) Stage().GameStart();
    Run(kToPlay);
    ASSERT_TRUE(Stage().IsPlaying());
    Hold();
    Sounds();
  }
  P04& Stage() { return *dynamic_cast<P04*>(world().controller()); }
  CardMoving& Card(int i) { return *Stage().cards[i]; }
  // Resting, each on a spot of its own: five rows of four, none touching.
  void Hold() {
    for (int i = 0; i < P04::kCards; ++i) {
      CardMoving& c = Card(i);
      c.movetype = 4;
      c.timeleft = 1000;
      c.object().set_position({-1.7f + (i % 4) * (3.4f / 3), 3 - (i / 4) * 1.5f});
    }
  }
  eng::Vec2 ScreenOf(const CardMoving& c) {
    return eng::Camera::main(world())->world_to_screen(c.object().position());
  }
  void TapAt(eng::Vec2 px) {
    auto* input = world().service<eng::Input>();
    input->feed_down(px);
    world().frame(kFrame);
    input->feed_up(px);
    world().frame(kFrame);
  }
  void Tap(int i) { TapAt(ScreenOf(Card(i))); }
  // Tapped, then judged: the second after a tap.
  void TapAndWait(int i) {
    Tap(i);
    Run(1);
  }
  void FindPair(const int (&pair)[2]) {
    TapAndWait(pair[0]);
    TapAndWait(pair[1]);
  }
  Journal Sounds() { return FindSound()->TakeJournal(); }
  std::string Picture(int i) {
    const auto& p = Card(i).object().get<eng::SpriteRenderer>()->picture;
    return p ? p->name : "none";
  }
  bool Shown(int i) { return Card(i).object().active(); }
  int Order(int i) { return Card(i).object().get<eng::SpriteRenderer>()->sorting_order; }
  static int Count(const Journal& j, const char* what) {
    return static_cast<int>(std::count(j.begin(), j.end(), what));
  }
  void RunToTimeUp() {
    while (Stage().gameMode == Mode::PLAY) world().frame(kFrame);
  }
};

TEST_F(PanStage05, EachModeDealsItsCardsFaceDownWithTheFixedLayout) {
  struct Case {
    bool challenge;
    int cards;
  };
  for (const Case c : {Case{false, 10}, Case{true, 20}}) {
    SCOPED_TRACE(c.challenge ? "challenge" : "normal");
    M::ResetState();
    Play(c.challenge);
    EXPECT_EQ(Stage().max_card, c.cards);
    EXPECT_EQ(Stage().Score, 0);
    EXPECT_EQ(Stage().Hp, 1);
    for (int i = 0; i < P04::kCards; ++i) {
      EXPECT_EQ(Shown(i), i < c.cards) << "card " << i;
      EXPECT_EQ(Card(i).cardtype, P04::kCardTypes[i]);
      if (i < c.cards) {
        EXPECT_EQ(Picture(i), "card_ura") << "card " << i;
      }
    }
    // Every kind dealt is dealt twice, the burnt toast included.
    std::vector<int> kinds(P04::kCardTypes.begin(), P04::kCardTypes.begin() + c.cards);
    for (int kind : kinds) EXPECT_EQ(std::count(kinds.begin(), kinds.end(), kind), 2) << kind;
    for (int n = 1; n <= GameManager::kLifeIcons; ++n)
      EXPECT_FALSE(Stage().LifeIcon(n)->active()) << "life " << n;
    EXPECT_FALSE(Stage().Maru01->active());
  }
}

TEST_F(PanStage05, CardsDriftInTheirDirectionAndStayInTheBox) {
  Play();
  struct Case {
    int movetype;
    eng::Vec2 from, to;  // one physics step
  };
  const Case cases[] = {
      {0, {0, 0}, {0.01f, 0.01f}},
      {1, {0, 0}, {-0.01f, -0.01f}},
      {2, {0, 0}, {-0.01f, 0.01f}},
      {3, {0, 0}, {0.01f, -0.01f}},
      {4, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {5, {0.5f, 0.5f}, {0.5f, 0.5f}},
      // Past the top the height is set back and the side waits a step.
      {0, {1.695f, 2.995f}, {1.705f, 3}},
      {1, {-1.5f, -2.995f}, {-1.51f, -3}},
      {0, {1.695f, 0}, {1.7f, 0.01f}},
      {2, {-1.695f, 0}, {-1.7f, 0.01f}},
  };
  CardMoving& card = Card(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.movetype);
    card.movetype = c.movetype;
    card.object().set_position(c.from);
    const double step = world().fixed_time();
    while (world().fixed_time() == step) world().frame(kFrame);
    EXPECT_NEAR(card.object().position().x, c.to.x, 1e-4);
    EXPECT_NEAR(card.object().position().y, c.to.y, 1e-4);
  }
  // A new direction every second, any of the six.
  card.timeleft = 0.01f;
  std::vector<int> seen;
  for (int s = 0; s < 200; ++s) {
    Run(1);
    seen.push_back(card.movetype);
  }
  for (int type = 0; type < CardMoving::kMoveTypes; ++type)
    EXPECT_GT(std::count(seen.begin(), seen.end(), type), 0) << type;
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](int t) { return t < 0 || t > 5; }), 0);
}

TEST_F(PanStage05, ACardTurnsOverInAlmostSixTenthsOfASecond) {
  Play();
  Tap(1);
  EXPECT_TRUE(Card(1).isLoading);
  EXPECT_EQ(Picture(1), "card_ura");
  Run(0.25);
  EXPECT_EQ(Picture(1), "card_ura") << "the picture changes only edge-on";
  Run(0.1);
  EXPECT_EQ(Picture(1), "card03");
  EXPECT_FALSE(Card(1).isOpen);
  Run(0.3);
  EXPECT_TRUE(Card(1).isOpen);
  EXPECT_FALSE(Card(1).isLoading);
  EXPECT_EQ(Card(1).object().local_scale().x, 1);
}

TEST_F(PanStage05, APairScoresAndLeavesTheTable) {
  Play();
  M::isContinue = true;
  Stage().Score = 4;
  Tap(1);
  Run(1);
  Tap(7);
  EXPECT_EQ(Sounds(), (Journal{"se:35", "se:35"}));
  Run(0.9);
  EXPECT_EQ(Stage().Score, 4) << "judged a second after the tap, not before";
  Run(0.2);
  EXPECT_EQ(Stage().Score, 5);
  EXPECT_EQ(Sounds(), Journal{"se:34"});
  for (int i : kBread3) {
    EXPECT_TRUE(Card(i).isFinish);
    EXPECT_FALSE(Card(i).isOpen);
    EXPECT_EQ(Picture(i), "card03") << "a pair stays face up";
  }
  EXPECT_TRUE(Stage().Maru01->active());
  EXPECT_TRUE(Stage().Maru02->active());
  EXPECT_EQ(Stage().Maru01->position(), Card(7).object().position());
  EXPECT_EQ(Stage().Maru02->position(), Card(1).object().position());
  EXPECT_FALSE(Stage().isLoading);
  // A found card no longer drifts.
  const eng::Vec2 at = Card(1).object().position();
  Card(1).movetype = 0;
  Run(2);
  EXPECT_EQ(Card(1).object().position(), at);
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(Shown(7));
  EXPECT_FALSE(Stage().Maru01->active());
  EXPECT_FALSE(Stage().Maru02->active());
  EXPECT_EQ(Stage().Hp, 1);
}

TEST_F(PanStage05, TwoDifferentPicturesTurnBackAndCostNothing) {
  Play();
  Stage().Score = 3;
  TapAndWait(kBread4[0]);
  Tap(kBread7[0]);
  // What came up draws over the cards still face down, whatever their age.
  EXPECT_GT(Order(kBread4[0]), Order(kBread8[1]));
  EXPECT_GT(Order(kBread7[0]), Order(kBread8[1]));
  Run(1);
  EXPECT_EQ(Sounds(), (Journal{"se:35", "se:35"}));
  Run(kTurn);
  EXPECT_EQ(Order(kBread4[0]), Order(kBread8[1]));
  for (int i : {kBread4[0], kBread7[0]}) {
    EXPECT_FALSE(Card(i).isOpen);
    EXPECT_FALSE(Card(i).isFinish);
    EXPECT_EQ(Picture(i), "card_ura");
  }
  EXPECT_EQ(Stage().Score, 3);
  EXPECT_EQ(Stage().Hp, 1);
  EXPECT_TRUE(Stage().IsPlaying());
  EXPECT_EQ(Sounds(), Journal{}) << "a miss is silent";
}

TEST_F(PanStage05, ABurntToastTurnsTheCardsBackAndShufflesThem) {
  struct Case {
    const char* name;
    std::vector<int> taps;
  };
  const Case cases[] = {{"burnt first", {kBurnt[0]}},
                        {"burnt second", {kBread8[0], kBurnt[1]}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play();
    std::vector<eng::Vec2> before;
    for (int i = 0; i < P04::kNormalCards; ++i) before.push_back(Card(i).object().position());
    for (size_t n = 0; n + 1 < c.taps.size(); ++n) TapAndWait(c.taps[n]);
    Tap(c.taps.back());
    Run(1);
    EXPECT_EQ(Count(Sounds(), "se:36"), 1);
    // Taps wait the whole two seconds of the shuffle, though the judgement is over.
    EXPECT_TRUE(Stage().isLoading);
    Run(kTurn);
    for (int i : c.taps) {
      EXPECT_FALSE(Card(i).isOpen) << i;
      EXPECT_EQ(Picture(i), "card_ura") << i;
    }
    Tap(kBread3[0]);
    EXPECT_FALSE(Card(kBread3[0]).isLoading) << "a card turned during the shuffle";
    Run(1.5 - kTurn - 2 * kFrame);
    int moved = 0;
    for (int i = 0; i < P04::kNormalCards; ++i) moved += Card(i).object().position() != before[i];
    EXPECT_GE(moved, 2);
    EXPECT_TRUE(Stage().isLoading);
    Run(0.5);
    EXPECT_FALSE(Stage().isLoading);
    EXPECT_EQ(Stage().Score, 0);
    EXPECT_EQ(Sounds(), Journal{});
  }
}

TEST_F(PanStage05, NoCardTurnsWhileTwoAreUpOrWhileATurnIsJudged) {
  struct Case {
    const char* name;
    int first, second;  // the second tapped only a second after the first
    double wait;        // after the second tap, before the third
    int third;
  };
  const Case cases[] = {
      {"a third during the judgement", kBread4[0], kBread7[0], 0.5, kBread8[0]},
      {"a third while both turn back", kBread4[0], kBread7[0], 1.1, kBread8[0]},
      {"the second again during the judgement", kBread4[0], kBread7[0], 0.7, kBread7[0]},
      {"the first again while it is up", kBread4[0], -1, 0, kBread4[0]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play();
    TapAndWait(c.first);
    if (c.second >= 0) Tap(c.second);
    Run(c.wait);
    Sounds();
    Tap(c.third);
    EXPECT_EQ(Sounds(), Journal{});
    if (c.third != c.first && c.third != c.second) {
      EXPECT_FALSE(Card(c.third).isLoading);
      EXPECT_EQ(Picture(c.third), "card_ura");
    }
  }
}

// A found card still lies face up for two seconds. A tap on it turns
// nothing, so it must not take the turn's second either: no sound, no wait,
// no judgement due.
TEST_F(PanStage05, ATapOnAFoundCardIsNoTurn) {
  Play();
  FindPair(kBread3);
  Sounds();
  Tap(kBread3[0]);
  EXPECT_EQ(Sounds(), Journal{});
  EXPECT_FALSE(Stage().isLoading);
  EXPECT_FALSE(Stage().is_invoking("CheckResult"));
  // Found cards take no taps, so one lying over a card in play lets it through.
  Card(kBread4[0]).object().set_position(Card(kBread3[1]).object().position());
  Tap(kBread3[1]);
  EXPECT_EQ(Sounds(), Journal{"se:35"});
  EXPECT_TRUE(Card(kBread4[0]).isLoading);
}

TEST_F(PanStage05, WithEveryPairFoundTheDeckComesBackThreeSecondsLater) {
  struct Case {
    bool challenge;
    std::vector<int> order;  // deck positions, tapped two by two
  };
  std::vector<int> all;
  for (int kind = 1; kind <= 9; ++kind)
    for (int i = 0; i < P04::kCards; ++i)
      if (P04::kCardTypes[i] == kind) all.push_back(i);
  const Case cases[] = {{false, {1, 7, 0, 5, 2, 9, 4, 8}}, {true, all}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.challenge ? "challenge" : "normal");
    M::ResetState();
    Play(c.challenge);
    for (size_t n = 0; n < c.order.size(); ++n) {
      EXPECT_FALSE(Stage().is_invoking("ResetCard")) << "after " << n << " taps";
      TapAndWait(c.order[n]);
    }
    const int pairs = static_cast<int>(c.order.size()) / 2;
    EXPECT_EQ(Stage().Score, pairs);
    Run(2.9);
    for (int i = 0; i < Stage().max_card; ++i)
      EXPECT_EQ(Shown(i), P04::kCardTypes[i] == CardMoving::kBurnt) << i;
    Run(0.2);
    for (int i = 0; i < Stage().max_card; ++i) {
      EXPECT_TRUE(Shown(i)) << i;
      EXPECT_FALSE(Card(i).isFinish);
      EXPECT_EQ(Picture(i), "card_ura");
    }
    // The new deck plays as the first did.
    Hold();
    FindPair(kBread3);
    EXPECT_EQ(Stage().Score, pairs + 1);
  }
}

// A card turning when the deck comes back is face down and closed, not
// called open at the end of its turn while it shows its back.
TEST_F(PanStage05, ACardTurningWhenTheDeckComesBackEndsFaceDown) {
  Play();
  for (const int(*pair)[2] : {&kBread3, &kBread4, &kBread7}) FindPair(*pair);
  TapAndWait(kBread8[0]);
  Tap(kBread8[1]);
  Run(1);
  Run(2.6);
  Tap(kBurnt[0]);
  Run(0.45);
  EXPECT_FALSE(Card(kBurnt[0]).isLoading) << "the deck came back mid-turn";
  EXPECT_EQ(Picture(kBurnt[0]), "card_ura");
  Run(1);
  EXPECT_FALSE(Card(kBurnt[0]).isOpen);
  EXPECT_EQ(Picture(kBurnt[0]), "card_ura");
}

TEST_F(PanStage05, TheTimeOutKeepsThePairsOfAnUnfinishedDeck) {
  using Pairs = std::vector<const int (*)[2]>;
  struct Case {
    const char* name;
    bool challenge;
    Pairs pairs;
    std::vector<int> kept;
    int from = 60;  // seconds left when the first card is tapped
  };
  const Case cases[] = {
      {"none found", false, {}, {}},
      {"3 and 7", false, {&kBread3, &kBread7}, {3, 7}},
      {"7 then 4", false, {&kBread7, &kBread4}, {4, 7}},
      // The last pair found in the closing seconds, before the deck comes back.
      {"the whole deck", false, {&kBread3, &kBread4, &kBread7, &kBread8}, {}, 9},
      {"challenge, 3 and 8", true, {&kBread3, &kBread8}, {3, 8}},
      {"challenge, the whole deck", true,
       {&kBread1, &kBread2, &kBread3, &kBread4, &kBread5, &kBread6, &kBread7, &kBread8, &kBread9},
       {}, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    M::ResetState();
    M::getcards = {1, 2};
    Play(c.challenge);
    while (Stage().Timer > c.from) world().frame(kFrame);
    for (auto pair : c.pairs) FindPair(*pair);
    ASSERT_TRUE(Stage().IsPlaying());
    // A whole deck is still waiting to be dealt again when the clock runs out.
    EXPECT_EQ(Stage().is_invoking("ResetCard"), !c.pairs.empty() && c.kept.empty());
    eng::log::Capture log;
    RunToTimeUp();
    std::vector<int> kept = M::getcards;
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(M::resultScore, static_cast<int>(c.pairs.size()));
    EXPECT_EQ(Stage().TimerText->text, "0");
    EXPECT_FALSE(M::isContinue);
    Run(2);
    EXPECT_EQ(ResultRequests(log), 1);
  }
}

TEST_F(PanStage05, AContinueStartsFromTheScoreWithThePairsFoundOffTheTable) {
  M::isContinue = true;
  M::resultScore = 7;
  M::getcards = {3, 7};
  Play();
  EXPECT_FALSE(Stage().CanvasRule->active());
  EXPECT_EQ(Stage().Score, 7);
  EXPECT_EQ(Stage().ScoreText->text, "7");
  for (int i = 0; i < P04::kNormalCards; ++i) {
    const int kind = P04::kCardTypes[i];
    const bool found = kind == 3 || kind == 7;
    EXPECT_EQ(Shown(i), !found) << i;
    EXPECT_EQ(Card(i).isFinish, found) << i;
    EXPECT_FALSE(Card(i).isOpen) << i;
  }
  Sounds();
  TapAndWait(kBread7[0]);
  EXPECT_EQ(Sounds(), Journal{}) << "a pair found before turns again";
  // The two pairs left finish the deck; then it comes back whole.
  FindPair(kBread4);
  EXPECT_FALSE(Stage().is_invoking("ResetCard"));
  FindPair(kBread8);
  EXPECT_EQ(Stage().Score, 9);
  EXPECT_TRUE(Stage().is_invoking("ResetCard"));
  Run(3.1);
  for (int i = 0; i < P04::kNormalCards; ++i) EXPECT_EQ(Picture(i), "card_ura") << i;
}

TEST_F(PanStage05, AContinueOfACompleteDeckDealsEveryCard) {
  M::isContinue = true;
  M::resultScore = 4;
  M::getcards = {};
  Play();
  for (int i = 0; i < P04::kNormalCards; ++i) {
    EXPECT_FALSE(Card(i).isFinish) << i;
    EXPECT_EQ(Picture(i), "card_ura") << i;
  }
}

// The end of play happens once: a pair judged after the clock ran out, or a
// life lost after it or in the very tick it runs out, scores nothing, costs
// nothing and asks for the result screen no second time.
TEST_F(PanStage05, PlayEndsOnceWhateverLandsWithTheTimeOut) {
  enum class Late { Pair, LifeAfter, LifeInTheLastTick };
  struct Case {
    const char* name;
    Late late;
  };
  const Case cases[] = {{"a pair judged after the time-out", Late::Pair},
                        {"a life lost after the time-out", Late::LifeAfter},
                        {"a life lost in the last tick", Late::LifeInTheLastTick}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    M::ResetState();
    Play();
    FindPair(kBread4);
    TapAndWait(kBread3[0]);
    // Right after the tick that leaves one second.
    while (Stage().Timer > 1) world().frame(kFrame);
    eng::log::Capture log;
    Sounds();
    if (c.late == Late::Pair) {
      Run(0.5);
      Tap(kBread3[1]);
    } else if (c.late == Late::LifeInTheLastTick) {
      Stage().invoke("Failed", 1);
    }
    RunToTimeUp();
    if (c.late == Late::LifeAfter) Stage().Failed();
    Run(1.5);
    EXPECT_EQ(Stage().gameMode, Mode::GAMEOVER);
    EXPECT_EQ(M::resultScore, 1);
    EXPECT_EQ(Stage().Score, 1);
    EXPECT_EQ(Stage().ScoreText->text, "1");
    EXPECT_EQ(M::getcards, std::vector<int>{4});
    EXPECT_FALSE(Card(kBread3[1]).isFinish);
    const Journal sounds = Sounds();
    EXPECT_EQ(Count(sounds, "se:34"), 0);
    // In the last tick either comes first; the life counts only if it did.
    EXPECT_EQ(Count(sounds, "se:33"), Stage().Hp == 0 ? 1 : 0);
    if (c.late != Late::LifeInTheLastTick) {
      EXPECT_EQ(Stage().Hp, 1);
    }
    EXPECT_EQ(ResultRequests(log), 1);
  }
}

TEST_F(PanStage05, TheCountdownSoundsOnceAndTheClockEndsTheStageAtSixtySeconds) {
  Play();
  Sounds();
  int frames = 0;
  for (; Stage().IsPlaying(); ++frames) world().frame(kFrame);
  EXPECT_NEAR(frames, 60 * 60, 3);
  EXPECT_EQ(Count(Sounds(), "se:3"), 1);
}

}  // namespace
}  // namespace game
