#pragma once
// Bread stage 5: a memory game with cards that drift about the table. Two
// cards of one picture are a pair: a point, and they leave the table. Two
// different cards turn back. A burnt card turns the open ones back and swings
// every card to a new place. When every pair is found the deck comes back.
// No lives: the stage runs the whole minute, and the pairs found on the deck
// at the time-out stay found for a continue.
#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/stages/bread/stage05/CardMoving.h"
#include "game/stages/common/GameManager.h"

namespace game {

class GameManager_P04 : public GameManager {
 public:
  static constexpr int kCards = 20;
  static constexpr int kNormalCards = 10;
  // Where each picture lies in the deck; the first ten are the normal game's.
  static constexpr std::array<int, kCards> kCardTypes{4, 3, 7,  99, 8, 4, 99, 3, 8, 7,
                                                      9, 1, 2,  9,  6, 2, 1,  5, 6, 5};
  // The frame's five life icons; play keeps them hidden and one life in hand.
  static constexpr int kLives = 5;
  static constexpr int kHp = 1;
  static constexpr double kJudgeDelay = 1;
  static constexpr double kMaruTime = 2;
  static constexpr double kDealAgainDelay = 3;
  // The swing of a shuffle: out past both places by half again, then home.
  static constexpr float kSwing = 1.5f;
  static constexpr double kShuffleTime = 1.5;
  static constexpr double kShuffleBlock = 2;
  static constexpr int kPairSound = 34;
  static constexpr int kTurnSound = 35;
  static constexpr int kShuffleSound = 36;
  // Nothing in the stage costs a life; a lost one would sound like a failure.
  static constexpr int kFailedSound = 33;

  GameManager_P04();

  std::array<eng::Ref<CardMoving>, kCards> cards;
  eng::Ref<eng::Object> Maru01, Maru02;
  Sprite Stage5_Img, Stage5_Img_J;
  Sprite Stage5_RuleText_J, Stage5_RuleText_E, Stage5_RuleText_K, Stage5_RuleText_S,
      Stage5_RuleText_T;

  int max_card = kNormalCards;
  // Taps wait while a turn is judged or a shuffle swings the cards.
  bool isLoading = false;

  void Success();
  void CheckResult();
  void Shuffle();
  void FinishSuffle();
  void ResetCard();
  eng::Routine MaruAnimation(double waitTime, eng::Ref<CardMoving> p01, eng::Ref<CardMoving> p02);
  void checkFinishCards();
  void setgetCards();
  // A life lost, for whoever calls it: the stage itself never does.
  void Failed();

  // The cards of this deal, in deck order.
  std::vector<CardMoving*> ActiveCards() const;

 protected:
  RuleCard StageRule() const override;
  void SetupStage() override;
  void InitStage() override;
  void TimeUp() override;
  void update() override;

 private:
  void HideCards();
  void HideMarks();
  int OpenCount() const;
  void TapCard(CardMoving& card);
  // The two reasons taps wait end separately: a judgement due while a
  // shuffle swings (or the other way round) keeps taps waiting.
  void Block();

  bool judging_ = false;
  bool shuffling_ = false;
};

}  // namespace game
