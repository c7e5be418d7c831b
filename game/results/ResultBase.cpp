#include "game/results/ResultBase.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/resources.h"
#include "game/common/GameContext.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/common/Util.h"
#include "game/results/ShareUtil.h"

namespace game {

namespace {

using M = MainController;

template <class T>
eng::Object* ObjectOf(const eng::Ref<T>& element) {
  T* e = element.get();
  return e ? &e->object() : nullptr;
}

}  // namespace

ResultBase::ResultBase() {
  expose("SetGameOverWindow", [this] { SetGameOverWindow(); });
  expose("SetResultWindow", [this] { SetResultWindow(); });
  expose("SelectBack", [this] { SelectBack(); });
  expose("FinishInterstitial", [this] { FinishInterstitial(); });
  expose("BackMethod", [this] { BackMethod(); });
  expose("SelectRetry", [this] { SelectRetry(); });
  expose("SelectCollection", [this] { SelectCollection(); });
  expose("SelectReword", [this] { SelectReword(); });
  expose_int("RewardFinish", [this](int success) { RewardFinish(success != 0); });
  expose("SelectTwitter", [this] { SelectTwitter(); });
  expose("SelectLine", [this] { SelectLine(); });
}

// ---- building the screen ----------------------------------------------------

void ResultBase::start() {
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  if (SoundManager) SoundManager->StopBGM();
  eng::Object* ads = world().find_with_tag(kAdTag);
  adManager = eng::Ref<AdManager>(ads ? ads->get<AdManager>() : nullptr);
  if (adManager) {
    adManager->HideBanner();
    adManager->ShowRectangle();
  }
  SetActive(Text02, true);
  const LocalizeUtil* localize = LocalizeUtil::Instance();
  if (eng::UiText* name = ItemText.get(); name && localize && localize->isJapanese()) {
    name->font = kItemFont;
    name->bold = false;
    name->italic = false;
  }
  SetActive(ItemText, true);
  SetActive(ItemImage, true);
  SetActive(ItemBack, true);
  switch (JudgeScore()) {
    case Judgement::Clear:
      SetResultWindow();
      break;
    case Judgement::GameOver:
      SetGameOverWindow();
      break;
    case Judgement::None:
      break;
  }
  // A continue only means something after a game over; on a clear the
  // button would offer to replay a stage already won.
  SetActive(RewardButton, isGameOver);
}

void ResultBase::SetGameOverWindow() {
  isGameOver = true;
  SetActive(ItemText, false);
  SetActive(ItemImage, false);
  SetActive(ItemBack, false);
  PlaySE(5);
  if (eng::UiImage* back = BackImage.get()) back->picture = BackGameOver;
  SetActive(Text01, false);
  SetActive(Text02, false);
  SetActive(ScoreText, false);
  Localize(GameOverText, GameOverText_E, GameOverText_K, GameOverText_S, GameOverText_T);
  Localize(RewardButton, RewardButton_E, RewardButton_K, RewardButton_S, RewardButton_T);
  Localize(RetryButton, RetryButton_E, RetryButton_K, RetryButton_S, RetryButton_T);
  Localize(BackButton, BackButton_E, BackButton_K, BackButton_S, BackButton_T);
  SetActive(GameOverText, true);
  SetActive(GameOverFace, true);
  if (eng::UiImage* face = GameOverFace.get())
    face->picture = GohanFace() ? GameOver_GohanFace : GameOver_PanFace;
  if (eng::UiText* line = GameOverScoreText.get()) {
    const std::string reached = std::to_string(M::resultScore);
    const std::string needed = std::to_string(ClearScore());
    line->text = PickLang("スコア " + reached + " ／ クリア " + needed + "点",
                          "Score " + reached + " / Clear at " + needed,
                          "점수 " + reached + " / 클리어 " + needed + "점",
                          "得分 " + reached + " / 过关 " + needed + "分",
                          "得分 " + reached + " / 過關 " + needed + "分");
  }
  SetActive(GameOverScoreText, true);
  SendPlayLog(Util::PLAY_GAMEOVER);
}

void ResultBase::SetResultWindow() {
  PlaySE(4);
  LocalizeClearWindow();
  SetActive(GameOverFace, false);
  SetActive(GameOverText, false);
  if (eng::UiText* score = ScoreText.get()) score->text = std::to_string(M::resultScore);
  if (eng::UiImage* back = BackImage.get()) back->picture = BackNomal;
  GetItem();
  // The counter only climbs: a replay of an earlier stage keeps the later ones open.
  const char* key = CounterKey();
  if (M::selectStage >= SaveData::GetInt(key)) SaveData::SetInt(key, M::selectStage);
  SendPlayLog(Util::PLAY_CLEAR);
}

void ResultBase::LocalizeClearWindow() {
  Localize(RewardButton, RewardButton_E, RewardButton_K, RewardButton_S, RewardButton_T);
  Localize(RetryButton, RetryButton_E, RetryButton_K, RetryButton_S, RetryButton_T);
  Localize(BackButton, BackButton_E, BackButton_K, BackButton_S, BackButton_T);
  Localize(Text01, Text01_E, Text01_K, Text01_S, Text01_T);
  Localize(Text02, Text02_E, Text02_K, Text02_S, Text02_T);

  // Japanese says "item, got!": the item, its name under it, the caption on
  // its right. The other languages move the pieces into their own order.
  eng::Object* caption = ObjectOf(Text02);
  eng::Object* item = ObjectOf(ItemImage);
  eng::Object* name = ObjectOf(ItemText);
  if (!caption || !item || !name) return;
  const eng::Vec2 oldCaption = caption->local_position();
  const eng::Vec2 oldItem = item->local_position();
  const eng::Vec2 oldName = name->local_position();
  switch (CurrentLang()) {
    case Lang::E:
      caption->set_local_position(oldItem + eng::Vec2{50, 0});
      name->set_local_position({oldCaption.x + 80, oldName.y});
      item->set_local_position(oldCaption + eng::Vec2{80, 0});
      break;
    case Lang::K:
      // The pieces are drawn in hierarchy order, not by depth, so the
      // Korean order needs no change of depth, only the shift left.
      item->set_local_position(oldItem + eng::Vec2{-70, 0});
      name->set_local_position(oldName + eng::Vec2{-70, 0});
      caption->set_local_position(oldCaption + eng::Vec2{-30, 0});
      break;
    case Lang::S:
    case Lang::T:
      item->set_local_position(oldCaption);
      caption->set_local_position(oldItem);
      name->set_local_position({oldCaption.x, oldName.y});
      if (CurrentLang() == Lang::T)
        if (eng::Object* title = ObjectOf(Text01))
          title->set_local_position(title->local_position() + eng::Vec2{-30, 0});
      break;
    case Lang::J:
      break;
  }
  if (eng::Object* dish = ObjectOf(ItemBack)) dish->set_local_position(item->local_position());
}

void ResultBase::GetItem() {
  const ItemEntry* item = AwardItem();
  if (!item) return;
  if (eng::UiImage* image = ItemImage.get()) {
    eng::Resources* resources = world().service<eng::Resources>();
    image->picture = resources ? resources->picture(item->Picture()) : nullptr;
    // A missing picture leaves the slot empty rather than a blank white box.
    image->set_enabled(image->picture != nullptr);
  }
  if (eng::UiText* name = ItemText.get()) name->text = item->Name(CurrentLang());
}

// ---- buttons ----------------------------------------------------------------

void ResultBase::SelectBack() {
  if (isRewardPlaying) return;
  PlaySE(1);
  if (adManager && adManager->CheckInterstitial()) {
    // The ad service calls FinishInterstitial once the player closes it.
    adManager->ShowInterstitial(Tag());
    return;
  }
  BackMethod();
}

void ResultBase::FinishInterstitial() {
  BackMethod();
}

void ResultBase::BackMethod() {
  RestoreBanner();
  if (ForgetsCardsOnBack()) M::getcards = {};
  ReleaseResources();
  world().load_scene(StageSelectScene());
}

void ResultBase::SelectRetry() {
  if (isRewardPlaying) return;
  RestoreBanner();
  M::getcards = {};
  PlaySE(1);
  ReleaseResources();
  // A retry starts from 0, whatever an earlier continue left behind.
  M::isContinue = false;
  world().load_scene(RetryScene());
}

void ResultBase::SelectCollection() {
  if (isRewardPlaying) return;
  RestoreBanner();
  M::getcards = {};
  PlaySE(1);
  M::collection_back_type = 1;
  ReleaseResources();
  world().load_scene(MenuScene());
}

void ResultBase::SelectReword() {
  if (isRewardPlaying) return;
  PlaySE(1);
  if (!adManager || !adManager->CheckReward()) return;
  // Set before the request: a video that cannot be shown reports its
  // failure from inside ShowReward, and that must leave the screen usable.
  isRewardPlaying = true;
  adManager->ShowReward(ContinueType());
}

void ResultBase::RewardFinish(bool isSuccess) {
  if (!isSuccess) {
    isRewardPlaying = false;
    return;
  }
  ReleaseResources();
  M::isContinue = true;
  RestoreBanner();
  // Not through SelectRetry: that one waits while a video is pending, and it
  // empties getcards, where bread stage 5 keeps the pairs already found.
  world().load_scene(RetryScene());
}

void ResultBase::SelectTwitter() {
  SNSShare(false);
}

void ResultBase::SelectLine() {
  SNSShare(true);
}

void ResultBase::SNSShare(bool isLine) {
  ShareUtil::SNSShare(Mode(), isLine, isGameOver);
}

// ---- helpers ----------------------------------------------------------------

void ResultBase::PlaySE(int type) {
  if (SoundManager) SoundManager->PlaySE(type);
}

void ResultBase::SendPlayLog(int id) {
  if (MainController* main = MainController::Instance())
    main->SendPlayLog(id, LogType(), M::selectStage);
}

void ResultBase::RestoreBanner() {
  if (!adManager) return;
  adManager->HideRectangle();
  adManager->ShowBanner();
}

void ResultBase::ReleaseResources() {
  if (MainController* main = MainController::Instance()) main->Release();
}

}  // namespace game
