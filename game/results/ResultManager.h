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

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/common/AdManager.h"
#include "game/common/SoundManager.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class ResultManager : public eng::Behaviour {
 public:
  static constexpr const char* kTag = "ResultManager";
  // The ad service's object.
  static constexpr const char* kAdTag = "Max";
  // The font of the item's name on a Japanese device.
  static constexpr const char* kItemFont = "Fonts/07Gosic-Bold";

  ResultManager();

  // Scene objects, filled by the scene's builder.
  eng::Ref<eng::UiText> ScoreText;
  eng::Ref<eng::UiImage> Text01, Text02;
  eng::Ref<eng::UiImage> BackImage;
  eng::Ref<eng::UiImage> GameOverFace, GameOverText;
  eng::Ref<eng::UiImage> BackButton, RewardButton, RetryButton;
  eng::Ref<eng::UiImage> ItemImage;
  eng::Ref<eng::UiText> ItemText;
  // The dish of light behind the item; it follows the item wherever the
  // language puts it.
  eng::Ref<eng::UiImage> ItemBack;

  Sprite BackNomal, BackGameOver;
  Sprite GameOver_GohanFace, GameOver_PanFace;
  // The variants of the other four languages; the Japanese one is the
  // picture the scene gives each object.
  Sprite GameOverText_E, GameOverText_K, GameOverText_S, GameOverText_T;
  Sprite RewardButton_E, RewardButton_K, RewardButton_S, RewardButton_T;
  Sprite RetryButton_E, RetryButton_K, RetryButton_S, RetryButton_T;
  Sprite BackButton_E, BackButton_K, BackButton_S, BackButton_T;
  Sprite Text01_E, Text01_K, Text01_S, Text01_T;
  Sprite Text02_E, Text02_K, Text02_S, Text02_T;

  bool isGameOver = false;
  // A rewarded video was asked for and its outcome has not come yet: back,
  // retry, collection and the continue button wait for it.
  bool isRewardPlaying = false;

  eng::Ref<game::SoundManager> SoundManager;
  eng::Ref<game::AdManager> adManager;

  // A score at or above the stage's lowest clearing score clears it. Nothing
  // counts for a stage outside 1 to 5 of the side.
  enum class Judgement { Clear, GameOver, None };
  static Judgement Judge(bool gohan, int stage, int score);
  // "CLEAR_G", "CLEAR_P", or "OK_CLEAR_G", "OK_CLEAR_P" in challenge mode:
  // the highest stage of the side cleared so far.
  static const char* ClearKey(bool gohan, bool challenge);
  // The play log's type: "gohan", "hiyashi", "pan" or "penne".
  static const char* PlayLogType(bool gohan, bool challenge);
  // "GohanStage0" or "PanStage0" and the stage number.
  static std::string StageScene(bool gohan, int stage);

  void SetGameOverWindow();
  void SetResultWindow();
  void GetItem();

  void SelectBack();
  void FinishInterstitial();
  void BackMethod();
  void SelectRetry();
  void SelectCollection();
  void SelectReword();
  void RewardFinish(bool isSuccess);
  void SelectTwitter();
  void SelectLine();
  void SNSShare(bool isLine);

 protected:
  void start() override;

 private:
  void PlaySE(int type);
  // Leaving: the banner comes back in place of the rectangle.
  void RestoreBanner();
  void ReleaseResources();
  // The clear window's pictures and the moves of Text01, Text02, ItemImage
  // and ItemText that the language's word order asks for.
  void LocalizeClearWindow();
};

}  // namespace game
