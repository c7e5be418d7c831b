#include "game/stages/rice/stage03/GameManager_G01.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/saturating.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/platform/input.h"
#include "engine/ui/ui_raycast.h"
#include "game/common/CopyObj.h"
#include "game/common/MainController.h"
#include "game/stages/rice/stage03/BalanceObject.h"
#include "game/stages/rice/stage03/CameraController.h"

namespace game {
namespace {

// Hanging, a piece is kinematic and its outline a trigger, so it passes
// through the pile; dropped, it falls and stacks.
void SetHanging(eng::Object& piece, bool hanging) {
  if (auto* body = piece.get<eng::Rigidbody2D>())
    body->set_type(hanging ? eng::BodyType::kKinematic : eng::BodyType::kDynamic);
  if (auto* box = piece.get<eng::BoxCollider2D>()) box->set_trigger(hanging);
  if (auto* circle = piece.get<eng::CircleCollider2D>()) circle->set_trigger(hanging);
}

}  // namespace

GameManager_G01::GameManager_G01() {
  expose("Rotate", [this] { Rotate(); });
  expose("Retry", [this] { Retry(); });
  expose("SetGameOver", [this] { SetGameOver(); });
}

GameManager::RuleCard GameManager_G01::StageRule() const {
  return {Stage3_Img,        Stage3_Img_J,      Stage3_RuleText_J, Stage3_RuleText_E,
          Stage3_RuleText_K, Stage3_RuleText_S, Stage3_RuleText_T};
}

void GameManager_G01::SetBaseActive(bool on) {
  if (eng::SpriteRenderer* base = baseObj.get()) base->object().set_active(on);
}

void GameManager_G01::SetupStage() {
  SetBaseActive(false);
}

void GameManager_G01::StartStage() {
  SetBaseActive(true);
}

void GameManager_G01::InitStage() {
  GeneTerm = kGeneTerm;
  set_objects.clear();
  eng::Object* holder = world().find_with_tag(kCopyObjTag);
  if (!holder) {
    holder = world().spawn(CopyObjPrefab, {0, 0});
  } else if (MainController::isContinue) {
    // A continue stacks afresh: the copies of the pile before are no more.
    for (eng::Object* copy : holder->children()) copy->destroy();
  }
  CopyObj = eng::Ref<eng::Object>(holder);
  // The frame has set the count to the result carried over on a continue,
  // and to 0 otherwise.
  CameraController::isCollision = true;
  start_routine(StateReset());
}

void GameManager_G01::PerSecond() {
  ++GeneTerm;
}

void GameManager_G01::TimeUp() {
  Timer = 0;
  if (eng::UiText* timer = TimerText.get()) timer->text = std::to_string(Timer);
  EndWithGlide(kTimeUpDelay);
}

void GameManager_G01::EndWithGlide(double delay) {
  gameMode = GAME_MODE::GAMEOVER;
  ShowFace();
  // From now on the count on show is the one the result screen will judge.
  if (eng::UiText* score = ScoreText.get()) score->text = std::to_string(CountedScore());
  if (pivotHeight != kPivotHeight) {
    isGameOverCameraMove = true;
  } else {
    invoke("SetGameOver", delay);
  }
}

void GameManager_G01::ShowFace() {
  if (eng::SpriteRenderer* base = baseObj.get()) base->picture = Face;
}

int GameManager_G01::CountedScore() const {
  // The piece that fell is not counted; at the time-out every piece is.
  if (objNum <= 0) return 0;
  return Timer != 0 ? objNum - 1 : objNum;
}

void GameManager_G01::SetGameOver() {
  CameraController::isCollision = false;
  MainController::resultScore = CountedScore();
  GameOver();
}

void GameManager_G01::Rotate() {
  if (!IsPlaying() || !Hanging()) return;
  eng::Object& piece = *geneObj;
  piece.set_local_rotation(piece.local_rotation() + kRotateStep);
}

bool GameManager_G01::Hanging() const {
  const eng::Object* piece = geneObj.get();
  if (!piece || isFall) return false;
  const auto* body = piece->get<eng::Rigidbody2D>();
  return body && body->type() == eng::BodyType::kKinematic;
}

eng::Object* GameManager_G01::Clone(const eng::Object& go) {
  for (const eng::Prefab& piece : objects) {
    if (piece.name != go.name()) continue;
    eng::Object* copy = world().spawn(piece, go.local_position(), go.local_rotation(), go.parent());
    if (copy) copy->set_local_scale(go.local_scale());
    return copy;
  }
  return nullptr;
}

void GameManager_G01::CreateCopy() {
  eng::Object* holder = CopyObj.get();
  if (!holder) return;
  for (eng::Object* copy : holder->children()) copy->destroy();
  for (const eng::Ref<eng::Object>& ref : set_objects) {
    const eng::Object* piece = ref.get();
    if (!piece) continue;
    if (eng::Object* copy = Clone(*piece)) {
      copy->set_parent(holder);
      copy->set_active(false);
    }
  }
}

bool GameManager_G01::CheckMove() {
  bool moving = false;
  for (const eng::Ref<eng::Object>& ref : set_objects) {
    const eng::Object* piece = ref.get();
    const BalanceObject* balance = piece ? piece->get<BalanceObject>() : nullptr;
    if (!balance) continue;
    if (balance->status == BalanceObject::STATUS::OUT) {
      // Asked every frame while it lies below the table: the end comes once.
      if (IsPlaying()) {
        PlaySE(kFellSound);
        EndWithGlide(kFellDelay);
      }
      return true;
    }
    if (balance->status == BalanceObject::STATUS::MOVE) moving = true;
  }
  return moving;
}

bool GameManager_G01::CheckCamera() const {
  const eng::SpriteRenderer* zone = cameraController.get();
  if (set_objects.empty() || !zone) return true;
  const int top = static_cast<int>(zone->object().local_position().y) -
                  static_cast<int>(zone->bounds().size().y / 2);
  for (const eng::Ref<eng::Object>& ref : set_objects)
    if (const eng::Object* piece = ref.get(); piece && piece->local_position().y > top)
      return false;
  return true;
}

void GameManager_G01::update() {
  if (auto* input = world().service<eng::Input>(); input && input->pressed_this_frame())
    touchOnControl_ = eng::raycast_ui(world(), input->position()) != nullptr;
  if (IsPlaying()) {
    PlayFrame();
  } else if (isGameOverCameraMove) {
    GlideHome();
  }
  GameManager::update();
}

void GameManager_G01::PlayFrame() {
  const bool moving = CheckMove();
  // A piece that fell has just ended the run: nothing more is dropped.
  if (!IsPlaying()) return;
  if (moving && !isGene) return;
  if (!moving && !isGene) {
    if (GeneTerm < kGeneTerm) return;
    CreateCopy();
    start_routine(GenerateObj());
    isGene = true;
    return;
  }
  FollowPointer();
}

void GameManager_G01::FollowPointer() {
  auto* input = world().service<eng::Input>();
  const eng::Camera* camera = mainCamera.get();
  // A touch that began on the turn or back button belongs to the button.
  if (!input || !camera || touchOnControl_ || !Hanging()) return;
  eng::Vec2 at = camera->screen_to_world(input->position());
  if (at.y <= kLowestDrag) at.y = kLowestDrag;
  if (input->released_this_frame()) {
    Drop(*geneObj, at);
  } else if (input->held()) {
    geneObj->set_position(at);
  }
}

void GameManager_G01::Drop(eng::Object& piece, eng::Vec2 at) {
  piece.set_position(at);
  SetHanging(piece, false);
  set_objects.emplace_back(&piece);
  objNum = eng::saturating_add(objNum, 1);
  isFall = true;
  GeneTerm = 0;
  PlaySE(kDropSound);
}

eng::Routine GameManager_G01::GenerateObj() {
  // Up while the pile reaches into the zone; at least one step each time.
  while (CameraController::isCollision && IsPlaying()) {
    co_await eng::end_of_frame();
    if (CheckCamera()) CameraController::isCollision = false;
    for (eng::Object* o : {cameraController ? &cameraController->object() : nullptr,
                           mainCamera ? &mainCamera->object() : nullptr})
      if (o) o->set_local_position(o->local_position() + eng::Vec2{0, kClimbStep});
    pivotHeight += kClimbStep;
  }
  // The run may have ended while the view climbed; no piece comes after it.
  if (!IsPlaying()) co_return;
  const int kinds = MainController::isomakemode ? kPieceKinds : kNormalKinds;
  const eng::Prefab& pick = objects[world().random().range(0, kinds - 1)];
  eng::Object* piece = world().spawn(pick, {0, pivotHeight});
  if (!piece) co_return;
  SetHanging(*piece, true);
  geneObj = eng::Ref<eng::Object>(piece);
}

eng::Routine GameManager_G01::StateReset() {
  // Started as play begins, and done once it is over.
  while (gameMode != GAME_MODE::GAMEOVER) {
    co_await eng::wait_until([this] { return isFall; });
    co_await eng::wait_seconds(kFallResetTime);
    isGene = false;
    isFall = false;
  }
}

void GameManager_G01::GlideHome() {
  eng::Object* camera = mainCamera ? &mainCamera->object() : nullptr;
  if (camera && camera->local_position().y > 0) {
    camera->set_local_position(camera->local_position() - eng::Vec2{0, kGlideStep});
    return;
  }
  if (camera) camera->set_local_position({0, 0});
  isGameOverCameraMove = false;
  invoke("SetGameOver", kHomeDelay);
}

}  // namespace game
