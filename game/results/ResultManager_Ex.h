#pragma once
// The result screen after every noodle stage, built like the main one: the
// same windows and buttons, with the ramen, pasta and last-boss sides'
// thresholds, clear counters, play-log types and items, back to the noodle
// stage select, and a continue of its own reward type. Its object carries the
// tag "ResultManager_Ex", by which the ad service reports a video's outcome
// and the end of an interstitial.
#include <string>

#include "game/results/ItemCatalogue_Ex.h"
#include "game/results/ResultBase.h"

namespace game {

class ResultManager_Ex : public ResultBase {
 public:
  static constexpr const char* kTag = "ResultManager_Ex";

  // A score below the stage's lowest clearing score, a negative one
  // included, is a game over.
  static Judgement Judge(NoodleSide side, int stage, int score);
  // "EX_CLEAR_G", "EX_CLEAR_P" or "EX_CLEAR_LB".
  static const char* ClearKey(NoodleSide side);
  // The play log's type: "ramen", "pasta" or "boss".
  static const char* PlayLogType(NoodleSide side);
  // "GohanExStage0", "PanExStage0" or "BossExStage0" and the stage number,
  // the same names the noodle stage select loads.
  static std::string StageScene(NoodleSide side, int stage);

 protected:
  const char* Tag() const override { return kTag; }
  Judgement JudgeScore() const override;
  int ClearScore() const override;
  bool GohanFace() const override;
  const char* LogType() const override;
  const char* CounterKey() const override;
  const ItemEntry* AwardItem() override;
  std::string RetryScene() const override;
  const char* StageSelectScene() const override;
  const char* MenuScene() const override;
  bool ForgetsCardsOnBack() const override { return false; }
  AdManager::REWARD_TYPE ContinueType() const override { return AdManager::REWARD_TYPE::CONTINUE2; }
  ShareMode Mode() const override;
};

}  // namespace game
