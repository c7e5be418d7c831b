#pragma once
// What the two result screens, after a main stage and after a noodle stage,
// have in common: the same scene objects, the clear window with the item of
// the score's band and the clear counter that opens the next stage, the
// game-over window with the side's face in tears, a play log for either, and
// the same buttons: back through an interstitial, retry, the collection,
// sharing and a rewarded video that continues the stage with the score
// reached. Each screen says what differs: its judgement, its sides, keys,
// play-log types, items, scenes and its continue's reward type.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/common/AdManager.h"
#include "game/common/SoundManager.h"
#include "game/results/ItemCatalogue.h"
#include "game/results/ShareText.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class ResultBase : public eng::Behaviour {
 public:
  // The ad service's object.
  static constexpr const char* kAdTag = "Max";
  // The font of the item's name on a Japanese device.
  static constexpr const char* kItemFont = "Fonts/07Gosic-Bold";

  // A score at or above the stage's lowest clearing score clears it. Nothing
  // counts for a stage the side does not have.
  enum class Judgement { Clear, GameOver, None };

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
  // Our own line under the game-over face: the score reached and the one the
  // stage needed, since ScoreText stays hidden in that window.
  eng::Ref<eng::UiText> GameOverScoreText;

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

  void SetGameOverWindow();
  void SetResultWindow();
  // Awards the clear's item and shows its picture and name.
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
  ResultBase();
  void start() override;

  // What tells the two screens apart, all read from the game-state fields.
  virtual const char* Tag() const = 0;  // the interstitial's return tag
  virtual Judgement JudgeScore() const = 0;
  virtual int ClearScore() const = 0;          // the lowest score that clears the stage
  virtual bool GohanFace() const = 0;          // the rice face, else the bread one
  virtual const char* LogType() const = 0;     // the play log's type
  virtual const char* CounterKey() const = 0;  // the side's clear counter
  virtual const ItemEntry* AwardItem() = 0;    // writes the item's key, or nullptr
  virtual std::string RetryScene() const = 0;  // the stage played
  virtual const char* StageSelectScene() const = 0;
  virtual const char* MenuScene() const = 0;
  // The main screen empties getcards on back; the noodle one leaves it.
  virtual bool ForgetsCardsOnBack() const = 0;
  virtual AdManager::REWARD_TYPE ContinueType() const = 0;
  virtual ShareMode Mode() const = 0;

 private:
  void PlaySE(int type);
  void SendPlayLog(int id);
  // Leaving: the banner comes back in place of the rectangle.
  void RestoreBanner();
  void ReleaseResources();
  // The clear window's pictures and the moves of Text01, Text02, ItemImage
  // and ItemText that the language's word order asks for.
  void LocalizeClearWindow();
};

}  // namespace game
