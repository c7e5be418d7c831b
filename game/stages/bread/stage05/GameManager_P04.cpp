/*
 * Runs a pairs game on drifting cards: a press is mapped to a card, the card turns, and after a
 * delay CheckResult judges what lies open. Block combines judging_ and shuffling_ into isLoading,
 * which makes update ignore presses meanwhile. A pair leaves play through Finish and
 * MaruAnimation, a burnt card leads to Shuffle, and two cards that do not match are turned back.
 * checkFinishCards stores the found types in MainController when play ends, and setgetCards takes
 * them off the table when InitStage runs for a continue.
 */
#include "game/stages/bread/stage05/GameManager_P04.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/tween/path_tween.h"
#include "game/common/MainController.h"

namespace game {
namespace {

constexpr const char* kCardTag = "Card";

}  // namespace

GameManager_P04::GameManager_P04() {
  expose("Success", [this] { Success(); });
  expose("CheckResult", [this] { CheckResult(); });
  expose("Shuffle", [this] { Shuffle(); });
  expose("FinishSuffle", [this] { FinishSuffle(); });
  expose("ResetCard", [this] { ResetCard(); });
  expose("checkFinishCards", [this] { checkFinishCards(); });
  expose("setgetCards", [this] { setgetCards(); });
  expose("Failed", [this] { Failed(); });
}

GameManager::RuleCard GameManager_P04::StageRule() const {
  return {Stage5_Img,        Stage5_Img_J,      Stage5_RuleText_J, Stage5_RuleText_E,
          Stage5_RuleText_K, Stage5_RuleText_S, Stage5_RuleText_T};
}

// Active here means dealt: the first max_card slots, with found and hidden cards included. The
// order is by slot, not by tap.
std::vector<CardMoving*> GameManager_P04::ActiveCards() const {
  std::vector<CardMoving*> out;
  for (int i = 0; i < max_card && i < kCards; ++i)
    if (CardMoving* card = cards[i].get()) out.push_back(card);
  return out;
}

void GameManager_P04::HideCards() {
  for (const eng::Ref<CardMoving>& card : cards)
    if (CardMoving* c = card.get()) c->object().set_active(false);
}

void GameManager_P04::HideMarks() {
  for (eng::Object* mark : {Maru01.get(), Maru02.get()})
    if (mark) mark->set_active(false);
}

void GameManager_P04::SetupStage() {
  HideCards();
  HideMarks();
}

void GameManager_P04::InitStage() {
  HideCards();
  max_card = MainController::isomakemode ? kCards : kNormalCards;
  SetLives(kHp);
  // The five icons are the frame's; this stage shows none of them.
  for (int n = 1; n <= kLifeIcons; ++n)
    if (eng::Object* icon = LifeIcon(n)) icon->set_active(false);
  // The types must be in place before setgetCards below compares them, and max_card before
  // ActiveCards reads it.
  for (int i = 0; i < kCards; ++i)
    if (CardMoving* card = cards[i].get()) card->cardtype = kCardTypes[i];
  for (CardMoving* card : ActiveCards()) card->object().set_active(true);
  if (MainController::isContinue) setgetCards();
}

void GameManager_P04::setgetCards() {
  const std::vector<int>& found = MainController::getcards;
  for (CardMoving* card : ActiveCards()) {
    if (std::find(found.begin(), found.end(), card->cardtype) == found.end()) continue;
    // The pairs found before are out of play and off the table until the
    // deck is dealt again.
    card->Finish();
    card->object().set_active(false);
  }
}

void GameManager_P04::TimeUp() {
  checkFinishCards();
  GameManager::TimeUp();
}

void GameManager_P04::checkFinishCards() {
  std::vector<int> found;
  for (CardMoving* card : ActiveCards())
    if (card->isFinish && std::find(found.begin(), found.end(), card->cardtype) == found.end())
      found.push_back(card->cardtype);
  // A deck with every pair found would be dealt again whole.
  const size_t pairs = static_cast<size_t>(max_card / 2 - 1);
  // Two dealt cards belong to no pair, so 12 cards would make 6 - 1 = 5 types. Reaching that
  // number stores an empty list.
  MainController::getcards = found.size() == pairs ? std::vector<int>{} : found;
}

void GameManager_P04::update() {
  GameManager::update();
  if (!IsPlaying() || isLoading) return;
  auto* input = world().service<eng::Input>();
  if (!input || !input->pressed_this_frame()) return;
  eng::Camera* camera = eng::Camera::main(world());
  auto* physics = world().service<eng::Physics2D>();
  if (!camera || !physics) return;
  eng::Collider2D* hit = physics->overlap_point(camera->screen_to_world(input->position()));
  if (!hit || hit->object().tag() != kCardTag) return;
  if (CardMoving* card = hit->object().get<CardMoving>()) TapCard(*card);
}

int GameManager_P04::OpenCount() const {
  int open = 0;
  // Finish clears isOpen, so found cards do not count. A card in mid-turn keeps its old value
  // until the turn ends.
  for (CardMoving* card : ActiveCards()) open += card->isOpen ? 1 : 0;
  return open;
}

void GameManager_P04::TapCard(CardMoving& card) {
  // A found card, or one still turning, would take the turn's second without
  // turning: the judgement would then come for cards the player never chose.
  if (OpenCount() >= 2 || card.isOpen || !card.CanTurn()) return;
  card.Tap();
  judging_ = true;
  Block();
  PlaySE(kTurnSound);
  // CheckResult reads isOpen, which flips only at the end of the turn, so the delay must outlast
  // it: 180 degrees at 300 a second is 0.6 s.
  invoke("CheckResult", kJudgeDelay);
}

void GameManager_P04::Block() {
  // Worked out from both flags, so that the end of a judgement does not lift the block of a
  // shuffle it has just started.
  isLoading = judging_ || shuffling_;
}

void GameManager_P04::Success() {
  PlaySE(kPairSound);
  AddScore(1);
}

void GameManager_P04::CheckResult() {
  judging_ = false;
  // The result screen is on its way: nothing more is judged or scored.
  if (!IsPlaying()) {
    Block();
    return;
  }
  const std::vector<CardMoving*> active = ActiveCards();
  std::vector<CardMoving*> open;
  for (CardMoving* card : active)
    if (card->isOpen) open.push_back(card);

  bool burnt = false;
  bool pair = false;
  // A lone card stays open to wait for a second one, unless it is burnt: then it turns back at
  // once and causes a shuffle.
  if (open.size() < 2) {
    if (open.size() == 1 && open[0]->cardtype == CardMoving::kBurnt) {
      open[0]->Tap();
      burnt = true;
    }
  } else if (open[0]->cardtype == CardMoving::kBurnt) {
    burnt = true;
  } else {
    // This is the lowest slot, not the card tapped first, so a burnt card can come in either place
    // and is tested for in both.
    CardMoving& first = *open[0];
    for (size_t i = 1; i < open.size(); ++i) {
      CardMoving& later = *open[i];
      if (later.cardtype == first.cardtype) {
        Success();
        // Finish clears isOpen, which keeps the pair out of the turning-back loop below. It also
        // stops the drift, so the cards do not wander from under their marks.
        first.Finish();
        later.Finish();
        if (eng::Object* mark = Maru01.get()) {
          mark->set_position(later.object().position());
          mark->set_active(true);
        }
        if (eng::Object* mark = Maru02.get()) {
          mark->set_position(first.object().position());
          mark->set_active(true);
        }
        start_routine(MaruAnimation(kMaruTime, eng::Ref<CardMoving>(&later),
                                    eng::Ref<CardMoving>(&first)));
        pair = true;
        break;
      }
      if (later.cardtype == CardMoving::kBurnt) {
        burnt = true;
        break;
      }
    }
  }
  if (open.size() >= 2)
    for (CardMoving* card : open)
      if (card->isOpen) card->Tap();

  if (burnt) {
    Shuffle();
  } else if (pair) {
    const auto finished = std::count_if(active.begin(), active.end(),
                                        [](const CardMoving* c) { return c->isFinish; });
    // Cards are counted singly: with 12 dealt, the fifth pair makes 10 and a new deal is due.
    if (finished == max_card - 2) invoke("ResetCard", kDealAgainDelay);
  }
  Block();
}

eng::Routine GameManager_P04::MaruAnimation(double waitTime, eng::Ref<CardMoving> p01,
                                            eng::Ref<CardMoving> p02) {
  // The cards are held as Refs and looked up again after the wait, in case they are gone by then.
  co_await eng::wait_seconds(waitTime);
  if (CardMoving* card = p01.get()) card->object().set_active(false);
  if (CardMoving* card = p02.get()) card->object().set_active(false);
  HideMarks();
}

void GameManager_P04::ResetCard() {
  for (CardMoving* card : ActiveCards()) {
    card->Reset();
    card->object().set_active(true);
  }
}

void GameManager_P04::Shuffle() {
  shuffling_ = true;
  Block();
  PlaySE(kShuffleSound);
  auto* paths = world().service<eng::PathTween>();
  const std::vector<CardMoving*> active = ActiveCards();
  for (size_t i = 0; i < active.size(); ++i) {
    // Each card trades places with a random partner, possibly itself. The range comes from
    // max_card, but empty slots make active shorter, hence the bounds test.
    const size_t j = static_cast<size_t>(world().random().range(0, max_card - 1));
    if (j >= active.size() || !paths) continue;
    eng::Object& a = active[i]->object();
    eng::Object& b = active[j]->object();
    const eng::Vec2 pi = a.local_position();
    const eng::Vec2 pj = b.local_position();
    // With a at (1, 2) and b at (-1, 0), a goes to (-1, 0) by way of (1, 0) times kSwing, and b to
    // (1, 2) by way of (-1, 2) times kSwing.
    const eng::PathOptions swing{.kind = eng::PathKind::CatmullRom, .ease = eng::Ease::OutQuad};
    // A card already swinging takes the newer swing from where it is.
    paths->move(a, {{pi.x * kSwing, pj.y * kSwing}, pj}, kShuffleTime, swing);
    paths->move(b, {{pj.x * kSwing, pi.y * kSwing}, pi}, kShuffleTime, swing);
  }
  invoke("FinishSuffle", kShuffleBlock);
}

void GameManager_P04::FinishSuffle() {
  shuffling_ = false;
  Block();
}

void GameManager_P04::Failed() {
  // The last life ends play as the clock does: a continue finds the pairs.
  if (IsPlaying() && Hp <= 1) checkFinishCards();
  // This comes last because the test above needs Hp as it was before the loss.
  LoseLife(kFailedSound);
}

}  // namespace game
