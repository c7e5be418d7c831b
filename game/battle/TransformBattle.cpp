/*
 * Runs a battle from its rule card to the ending scene. StartTransform() opens the battle layer;
 * TapItem() or PickUp() begins a carry, MoveTo() follows the finger and Drop() ends it; SelectOK()
 * judges the placed items and starts the capture that leads to the ending. The flags isStart,
 * isMoving, isLoading and isJudged decide which of these steps may run. Placed items are held in
 * putObjects as references that can go dead, so the list is pruned before it is counted, and the
 * gauge and OK button are worked out from it.
 */
#include "game/battle/TransformBattle.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/capture.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"
#include "game/battle/CustomLook.h"
#include "game/battle/MovingObject.h"
#include "game/common/GameContext.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/common/Util.h"

namespace game {

TransformBattle::TransformBattle() {
  // BuildBattleScreen() passes its buttons some of these names as strings, so a rename has to be
  // made in both places.
  expose("StartTransform", [this] { StartTransform(); });
  expose("TapItem_A", [this] { TapItem(0); });
  expose("TapItem_B", [this] { TapItem(1); });
  expose("TapItem_C", [this] { TapItem(2); });
  expose("TapItem_D", [this] { TapItem(3); });
  expose("TapItem_E", [this] { TapItem(4); });
  expose("SelectLeft", [this] { SelectLeft(); });
  expose("SelectRight", [this] { SelectRight(); });
  expose("SelectOK", [this] { SelectOK(); });
  expose("PushBackSelectButton", [this] { PushBackSelectButton(); });
}

// ---- the rules ---------------------------------------------------------------

int TransformBattle::getStageNumber(int position) {
  if (position >= 0 && position <= 3) return 1;
  if (position >= 4 && position <= 7) return 2;
  if (position >= 8 && position <= 11) return 3;
  if (position >= 12 && position <= 15) return 4;
  // Positions of 16 and up end here, and so do negative ones.
  return 5;
}

int TransformBattle::ItemNumber(int id) {
  // Counts from 1 within the stage: id 6 is in stage 2, so 6 - 4 + 1 = 3. The last stage has no
  // upper end, so id 20 gives 5.
  return id - 4 * (getStageNumber(id) - 1) + 1;
}

eng::Vec2 TransformBattle::ScreenToWorld(eng::Vec2 px) {
  return {(px.x - kOriginX) / kPixelsPerUnit, (kOriginY - px.y) / kPixelsPerUnit};
}

bool TransformBattle::PutAreaCheck(float x, float y) {
  // A point exactly on an edge counts as inside.
  return !(x > kPutRight || x < kPutLeft || y > kPutTop || y < kPutBottom);
}

TransformBattle::CaptureRect TransformBattle::CaptureRectOf(int screen_w, int screen_h, int area_w,
                                                            int area_h, int local_x, int local_y) {
  int w = area_w, h = area_h;
  // Only the width is compared, and a narrow screen makes the area a square. On a 1080 by 1920
  // screen, an area of 640 by 600 at (0, 70) gives x = 540 - 320 = 220 and y = 70 + 960 - 300 =
  // 730, counted from the bottom left.
  if (screen_w < area_w) w = h = screen_w;
  return {local_x + (screen_w / 2 - w / 2), local_y + (screen_h / 2 - h / 2), w, h};
}

// ---- scene start and the rule layer ---------------------------------------

void TransformBattle::start() {
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  if (SoundManager) SoundManager->PlayBGM(2);
  SetActive(CanvasTransform, false);
  SetActive(CanvasRule, true);
  ShowRule();
  current_gage = 0;
  LoadGage();
  SetActive(GageObj, true);
}

void TransformBattle::ShowRuleCard(const Sprite& picture, bool food_gohan, bool food_pan,
                                   bool gohan_line) {
  if (eng::UiImage* img = RuleImg.get()) img->picture = picture;
  SetActive(RuleFood_Gohan, food_gohan);
  SetActive(RuleFood_Pan, food_pan);
  if (eng::UiImage* text = RuleText.get()) {
    text->picture = gohan_line ? PickLang(RuleText_Gohan, RuleText_Gohan_E, RuleText_Gohan_K,
                                          RuleText_Gohan_S, RuleText_Gohan_T)
                               : PickLang(RuleText_Pan, RuleText_Pan_E, RuleText_Pan_K,
                                          RuleText_Pan_S, RuleText_Pan_T);
  }
  Localize(RuleText_01, RuleText_01_E, RuleText_01_K, RuleText_01_S, RuleText_01_T);
  Localize(RuleText_02, RuleText_02_E, RuleText_02_K, RuleText_02_S, RuleText_02_T);
}

void TransformBattle::StartTransform() {
  if (isStart) return;
  PlaySE(1);
  DressStage();
  // Emptied before the frames load, as LoadFlameItems() hides the frame of any item still listed
  // here.
  putObjects.clear();
  LoadFlameItems();
  SetActive(CanvasRule, false);
  SetActive(CanvasTransform, true);
  isStart = true;
  CheckButtleOK();
}

// ---- the frames --------------------------------------------------------------

eng::Ref<eng::UiImage>& TransformBattle::Frame(int i) {
  // The index is not checked here; callers must keep it from 0 to kFrames - 1.
  eng::Ref<eng::UiImage>* frames[kFrames] = {&ItemA, &ItemB, &ItemC, &ItemD, &ItemE};
  return *frames[i];
}

void TransformBattle::LoadFlameItems() {
  const std::vector<Sprite>& pictures = ItemPictures();
  for (int i = 0; i < kFrames; ++i) {
    eng::UiImage* frame = Frame(i).get();
    if (!frame) continue;
    const int id = current_Position + i;
    frame->picture = id < static_cast<int>(pictures.size()) ? pictures[id] : nullptr;
    const std::string key = OwnedKeyOf(id);
    const bool owned = !key.empty() && SaveData::GetInt(key) > 0;
    // The colour is also the mark of ownership: TapItem() refuses a frame whose red is not exactly
    // 1, so kNotOwned has to stay different from 1.
    frame->color = owned ? eng::Color{1, 1, 1, 1} : eng::Color{kNotOwned, kNotOwned, kNotOwned, 1};
    frame->object().set_active(true);
  }
  PruneDestroyed();
  // A second pass, after every frame has been switched on: an item already placed must not be
  // offered again.
  for (int i = 0; i < kFrames; ++i)
    if (checkHaveItem(current_Position + i)) SetActive(Frame(i), false);
  isLoading = false;
}

void TransformBattle::Page(int step) {
  if (!Pageable() || !isStart || isLoading) return;
  PlaySE(1);
  isLoading = true;
  // Pages move by one item, not by five: from position 3 to 4 the frames go from items 3-7 to
  // items 4-8. At either end the position stays and the same items load again.
  current_Position = std::clamp(current_Position + step, 0, LastPosition());
  LoadFlameItems();
}

void TransformBattle::SelectLeft() {
  Page(-1);
}

void TransformBattle::SelectRight() {
  Page(1);
}

bool TransformBattle::checkHaveItem(int itemid) const {
  return std::any_of(putObjects.begin(), putObjects.end(), [itemid](const auto& o) {
    // An object marked for destruction can still be reached through its reference, so it is
    // treated as already gone.
    return o && !o->object().destroying() && o->item_id == itemid;
  });
}

void TransformBattle::PruneDestroyed() {
  std::erase_if(putObjects, [](const auto& o) { return !o || o->object().destroying(); });
}

std::vector<int> TransformBattle::PlacedIds() const {
  std::vector<int> ids;
  for (const auto& o : putObjects)
    if (o && !o->object().destroying()) ids.push_back(o->item_id);
  return ids;
}

// ---- taking, carrying and dropping items -----------------------------------

void TransformBattle::TapItem(int frame) {
  if (frame < 0 || frame >= kFrames || !isStart || isMoving) return;
  PruneDestroyed();
  if (static_cast<int>(putObjects.size()) > kMaxPut) return;
  eng::UiImage* f = Frame(frame).get();
  if (!f || !f->object().active() || f->color.r != 1.0f) return;
  MoveItem(current_Position + frame);
}

void TransformBattle::MoveItem(int id) {
  eng::Object* layer = CanvasTransform.get();
  if (!layer) return;
  isMoving = true;
  current_Moving_type = id;
  // TapItem() needs an active frame, so hiding it keeps the same item from being taken twice.
  for (int i = 0; i < kFrames; ++i)
    if (current_Position + i == id) SetActive(Frame(i), false);
  eng::Object& o = Element(*layer, "MoveObj[" + std::to_string(id) + "]", {0, 0, 0, 0});
  o.set_tag(MovingObject::kTag);
  auto& image = o.add<eng::UiImage>();
  const std::vector<Sprite>& pictures = ItemPictures();
  image.picture = id < static_cast<int>(pictures.size()) ? pictures[id] : nullptr;
  image.preserve_aspect = true;
  image.set_native_size();
  auto& item = o.add<MovingObject>();
  // Its frame field stays -1, so a later press on the item goes to PickUp() instead of TapItem().
  item.item_id = id;
  item.manager = eng::Ref<TransformBattle>(this);
  moveObj = eng::Ref<MovingObject>(&item);
  // It starts where the frame was pressed, under the finger.
  if (eng::UiImage* f = Frame(id - current_Position).get())
    if (auto* rect = f->object().get<eng::UiRect>()) MoveTo(rect->screen_center());
}

// Carries an item that already lies on the layer. It stays in putObjects meanwhile, so Drop() has
// to remove it when it lands outside and avoid listing it twice when it lands inside.
void TransformBattle::PickUp(MovingObject& item) {
  if (!isStart || isMoving || item.object().destroying()) return;
  moveObj = eng::Ref<MovingObject>(&item);
  isMoving = true;
  current_Moving_type = item.item_id;
}

void TransformBattle::MoveTo(eng::Vec2 screen) {
  MovingObject* item = moveObj.get();
  if (!isMoving || !item) return;
  if (auto* rect = item->object().get<eng::UiRect>())
    rect->set_anchored_position({screen.x, -screen.y});
}

void TransformBattle::Drop(eng::Vec2 screen) {
  MovingObject* item = moveObj.get();
  if (!isMoving || !item) return;
  MoveTo(screen);
  isMoving = false;
  moveObj.reset();
  // The finger's position decides the landing, not the item's rectangle.
  const eng::Vec2 at = ScreenToWorld(screen);
  if (!PutAreaCheck(at.x, at.y)) {
    item->object().destroy();
    std::erase_if(putObjects, [this](const auto& o) {
      return !o || o->object().destroying() || o->item_id == current_Moving_type;
    });
    // The frames may have been paged since the item was taken. Item 7 returns to frame 3 at
    // position 4, but at position 0 it has no frame, and LoadFlameItems() shows it once it is
    // paged into view.
    const int frame = current_Moving_type - current_Position;
    if (frame >= 0 && frame < kFrames) SetActive(Frame(frame), true);
  } else {
    PlaySE(28);
    PruneDestroyed();
    if (!checkHaveItem(item->item_id)) putObjects.emplace_back(item);
  }
  CheckButtleOK();
}

// ---- the gauge, OK and the judgement ----------------------------------------

void TransformBattle::CheckButtleOK() {
  // Dimming only changes the button's look; SelectOK() asks OkAllowed() again before it judges.
  PruneDestroyed();
  if (eng::UiImage* ok = OKButton.get())
    ok->color = {1, 1, 1, OkAllowed(static_cast<int>(putObjects.size())) ? 1.0f : kDimmed};
  LoadGage();
}

void TransformBattle::LoadGage() {
  // Capped so the fill stops at 1: a sum of 130 becomes 100, and 100 * 0.01 fills the gauge.
  current_gage = std::min(GageOfPlaced(PlacedIds()), 100);
  if (eng::UiImage* fill = GageImg.get()) fill->fill_amount = current_gage * 0.01f;
}

void TransformBattle::SelectOK() {
  // Judged once already: a second press before the look is taken would
  // number and write a second look of the same battle.
  if (!isStart || isJudged) return;
  PruneDestroyed();
  if (!OkAllowed(static_cast<int>(putObjects.size()))) return;
  isJudged = true;
  LoadGage();
  // What is hidden here and below must be gone before the capture at the end of the frame, or it
  // would show in the look.
  SetActive(GageObj, false);
  SetActive(FoodFrame, false);
  MainController::ending_type = CheckResult();
  PlaySE(1);
  SetActive(BackImg, false);
  SetActive(OKButton, false);
  // Numbered now, counted once written: a look that cannot be written, or a
  // counter that cannot go further, leaves the album as it was.
  std::vector<PendingLook> looks;
  for (bool gohan : LookSides())
    if (const auto n = CustomLook::NextNumber(gohan)) looks.push_back({gohan, *n});
  start_routine(captureScreen(std::move(looks)));
}

eng::Image TransformBattle::CaptureLook() {
  auto* renderer = world().service<eng::Renderer>();
  const int screen_w = Platform::ScreenWidth(), screen_h = Platform::ScreenHeight();
  // An empty picture is refused by CustomLook::Write(), so no counter moves and the battle still
  // reaches its ending.
  if (!renderer || screen_w <= 0 || screen_h <= 0) return {};
  const CaptureRect r =
      CaptureRectOf(screen_w, screen_h, CaptureArea_w, CaptureArea_h, CaptureArea_x, CaptureArea_y);
  // From the bottom left, as the rectangle is given, to the top left.
  return eng::capture_device(*renderer, screen_w, screen_h, {r.x, screen_h - r.y - r.h, r.w, r.h});
}

// The list is taken by value because the routine outlives SelectOK(): a reference would dangle
// after the wait.
eng::Routine TransformBattle::captureScreen(std::vector<PendingLook> looks) {
  co_await eng::end_of_frame();
  if (!looks.empty()) {
    // One capture for every album it joins; every file is in place before
    // any counter shows it.
    const eng::Image look = CaptureLook();
    // A side whose file fails drops out here, so its counter stays put while the other can still
    // be recorded.
    std::erase_if(looks,
                  [&look](const PendingLook& l) { return !CustomLook::Write(look, l.gohan, l.n); });
    for (const PendingLook& l : looks) CustomLook::Record(l.gohan, l.n);
  }
  // Runs with or without a look, as it is what loads the ending scene.
  CaptureFinish();
}

void TransformBattle::CaptureFinish() {
  SetActive(BackImg, true);
  SetActive(CanvasTransform, false);
  SetActive(CanvasShowImg, true);
  if (MainController* main = MainController::Instance()) main->Release();
  world().load_scene(Util::SCENE_ENDING);
}

void TransformBattle::PushBackSelectButton() {
  PlaySE(1);
  if (MainController* main = MainController::Instance()) main->Release();
  world().load_scene(BackScene());
}

void TransformBattle::PlaySE(int type) {
  // Silent when start() found no sound object.
  if (SoundManager) SoundManager->PlaySE(type);
}

}  // namespace game
