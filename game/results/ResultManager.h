#pragma once
// The result screen after every rice, bread and challenge stage. It judges
// resultScore against the stage's lowest clearing score and builds one of two
// windows: the clear window (the item of the score's band, the clear counter
// that opens the next stage, a clear play log) or the game-over window (the
// side's face in tears, a game-over play log). From either the player goes
// back to the stage select, retries, opens the collection, shares the result
// or continues the stage with the score reached through a rewarded video.
// Its object carries the tag "ResultManager", by which the ad service reports
// a video's outcome and the end of an interstitial.
#include <string>

#include "game/results/ResultBase.h"

namespace game {

class ResultManager : public ResultBase {
 public:
  static constexpr const char* kTag = "ResultManager";

  static Judgement Judge(bool gohan, int stage, int score);
  // "CLEAR_G", "CLEAR_P", or "OK_CLEAR_G", "OK_CLEAR_P" in challenge mode:
  // the highest stage of the side cleared so far.
  static const char* ClearKey(bool gohan, bool challenge);
  // The play log's type: "gohan", "hiyashi", "pan" or "penne".
  static const char* PlayLogType(bool gohan, bool challenge);
  // "GohanStage0" or "PanStage0" and the stage number.
  static std::string StageScene(bool gohan, int stage);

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
  bool ForgetsCardsOnBack() const override { return true; }
  AdManager::REWARD_TYPE ContinueType() const override { return AdManager::REWARD_TYPE::CONTINUE; }
  ShareMode Mode() const override;
};

}  // namespace game
