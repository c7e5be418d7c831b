#include "game/results/ResultManager.h"

#include "game/common/MainController.h"
#include "game/common/Util.h"
#include "game/results/ItemAward.h"
#include "game/results/ShareUtil.h"

namespace game {

namespace {

using M = MainController;

}  // namespace

ResultManager::Judgement ResultManager::Judge(bool gohan, int stage, int score) {
  const ScoreBands* bands = ItemAward::Bands(gohan, stage);
  if (!bands) return Judgement::None;
  // Band 1 starts at the lowest clearing score. Below it is a game over, and
  // so is any negative score: no stage hands one out, so it can only be a
  // broken result, and it must not open the next stage or pay an item.
  return score >= bands->ClearThreshold() ? Judgement::Clear : Judgement::GameOver;
}

const char* ResultManager::ClearKey(bool gohan, bool challenge) {
  if (challenge) return gohan ? "OK_CLEAR_G" : "OK_CLEAR_P";
  return gohan ? "CLEAR_G" : "CLEAR_P";
}

const char* ResultManager::PlayLogType(bool gohan, bool challenge) {
  if (gohan) return challenge ? "hiyashi" : "gohan";
  return challenge ? "penne" : "pan";
}

std::string ResultManager::StageScene(bool gohan, int stage) {
  return std::string(gohan ? "GohanStage0" : "PanStage0") + std::to_string(stage);
}

ResultManager::Judgement ResultManager::JudgeScore() const {
  return Judge(M::ismodegohan, M::selectStage, M::resultScore);
}

int ResultManager::ClearScore() const {
  const ScoreBands* bands = ItemAward::Bands(M::ismodegohan, M::selectStage);
  return bands ? bands->ClearThreshold() : 0;
}

bool ResultManager::GohanFace() const {
  return M::ismodegohan;
}

const char* ResultManager::LogType() const {
  return PlayLogType(M::ismodegohan, M::isomakemode);
}

const char* ResultManager::CounterKey() const {
  return ClearKey(M::ismodegohan, M::isomakemode);
}

const ItemEntry* ResultManager::AwardItem() {
  return ItemAward::GetItem();
}

std::string ResultManager::RetryScene() const {
  return StageScene(M::ismodegohan, M::selectStage);
}

const char* ResultManager::StageSelectScene() const {
  return Util::SCENE_STAGESELECT;
}

const char* ResultManager::MenuScene() const {
  return M::isomakemode ? Util::SCENE_MENU_EX : Util::SCENE_MENU;
}

ShareMode ResultManager::Mode() const {
  return ShareUtil::MainMode();
}

}  // namespace game
