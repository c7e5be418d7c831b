/*
 * Supplies the noodle-stage answers that ResultBase asks for while it judges, fills and leaves the
 * result screen. The overrides take the side from ItemAward_Ex::PlayedSide() and the stage and
 * score from MainController's static fields, then pass them to the static functions. No answer is
 * cached, so those fields must still describe the played stage when a button is pressed.
 */
#include "game/results/ResultManager_Ex.h"

#include "game/common/MainController.h"
#include "game/common/Util.h"
#include "game/results/ItemAward_Ex.h"
#include "game/results/ShareUtil.h"

namespace game {

namespace {

using M = MainController;

}  // namespace

ResultManager_Ex::Judgement ResultManager_Ex::Judge(NoodleSide side, int stage, int score) {
  const ScoreBands* bands = ItemAward_Ex::Bands(side, stage);
  // With None, start() opens neither window, so no item is awarded and the clear counter stays as
  // it was.
  if (!bands) return Judgement::None;
  // The threshold itself clears: if it were 60, a score of 60 would clear and 59 would not.
  return score >= bands->ClearThreshold() ? Judgement::Clear : Judgement::GameOver;
}

const char* ResultManager_Ex::ClearKey(NoodleSide side) {
  switch (side) {
    case NoodleSide::Ramen:
      return "EX_CLEAR_G";
    case NoodleSide::Pasta:
      return "EX_CLEAR_P";
    case NoodleSide::LastBoss:
      return "EX_CLEAR_LB";
  }
  return "";
}

const char* ResultManager_Ex::PlayLogType(NoodleSide side) {
  switch (side) {
    case NoodleSide::Ramen:
      return "ramen";
    case NoodleSide::Pasta:
      return "pasta";
    case NoodleSide::LastBoss:
      return "boss";
  }
  return "";
}

std::string ResultManager_Ex::StageScene(NoodleSide side, int stage) {
  const char* base = side == NoodleSide::LastBoss ? Util::SCENE_EX_LAST_BOSS_BASE
                     : side == NoodleSide::Ramen  ? Util::SCENE_EX_GOHAN_BASE
                                                  : Util::SCENE_EX_PAN_BASE;
  // The "0" is a fixed part of the name, not padding: stage 3 ends in "03", but stage 10 would end
  // in "010".
  return std::string(base) + "0" + std::to_string(stage);
}

ResultManager_Ex::Judgement ResultManager_Ex::JudgeScore() const {
  return Judge(ItemAward_Ex::PlayedSide(), M::selectStage, M::resultScore);
}

int ResultManager_Ex::ClearScore() const {
  const ScoreBands* bands = ItemAward_Ex::Bands(ItemAward_Ex::PlayedSide(), M::selectStage);
  // start() opens the game-over window only when bands exist, so the 0 covers calls from
  // elsewhere.
  return bands ? bands->ClearThreshold() : 0;
}

bool ResultManager_Ex::GohanFace() const {
  // The last boss cries with the bread face, like the pasta side.
  return ItemAward_Ex::PlayedSide() == NoodleSide::Ramen;
}

const char* ResultManager_Ex::LogType() const {
  return PlayLogType(ItemAward_Ex::PlayedSide());
}

const char* ResultManager_Ex::CounterKey() const {
  return ClearKey(ItemAward_Ex::PlayedSide());
}

const ItemEntry* ResultManager_Ex::AwardItem() {
  return ItemAward_Ex::GetItem();
}

std::string ResultManager_Ex::RetryScene() const {
  return StageScene(ItemAward_Ex::PlayedSide(), M::selectStage);
}

const char* ResultManager_Ex::StageSelectScene() const {
  return Util::SCENE_EX_STAGE_SELECT;
}

const char* ResultManager_Ex::MenuScene() const {
  return Util::SCENE_MENU_EX;
}

ShareMode ResultManager_Ex::Mode() const {
  return ShareUtil::NoodleMode();
}

}  // namespace game
