#include "game/battle/TransformManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/saturating.h"
#include "engine/core/world.h"
#include "engine/render/capture.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"
#include "game/battle/MovingObject.h"
#include "game/common/CustomLookFile.h"
#include "game/common/GameContext.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/MainController.h"
#include "game/common/SetActive.h"
#include "game/common/Util.h"
#include "game/results/ItemCatalogue.h"

namespace game {

namespace {

using M = MainController;

// Nearest-pixel resize: the screen is drawn at 1080x1920 whatever the device
// reports, and the look is kept at the device's pixel size.
eng::Image Resized(const eng::Image& src, int w, int h) {
  if (src.empty() || (src.width == w && src.height == h)) return src;
  eng::Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out.at(x, y) = src.at(std::min(src.width - 1, x * src.width / w),
                            std::min(src.height - 1, y * src.height / h));
  return out;
}

}  // namespace

TransformManager::TransformManager() {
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

int TransformManager::getStageNumber(int position) {
  if (position >= 0 && position <= 3) return 1;
  if (position >= 4 && position <= 7) return 2;
  if (position >= 8 && position <= 11) return 3;
  if (position >= 12 && position <= 15) return 4;
  return 5;
}

int TransformManager::ItemNumber(int id) {
  return id - 4 * (getStageNumber(id) - 1) + 1;
}

int TransformManager::ItemWeight(int k) {
  switch (k) {
    case 1:
      return 5;
    case 2:
      return 8;
    case 3:
      return 12;
    case 4:
      return 15;
    default:
      return 0;
  }
}

std::string TransformManager::OwnedKey(bool gohan, bool challenge, int id) {
  if (challenge) {
    const ItemEntry* item = ItemCatalogue::ChallengeItem(gohan, id + 1);
    return item ? item->key : "";
  }
  const ItemEntry* item = ItemCatalogue::Item(gohan, getStageNumber(id), ItemNumber(id));
  return item ? item->key : "";
}

int TransformManager::GageOf(const std::vector<int>& ids, bool challenge) {
  int sum = 0;
  for (int id : ids) {
    if (challenge) {
      if (id >= 0 && id <= 4) sum += 20;
    } else if (id >= 0 && id < ItemCatalogue::kItemsPerSide) {
      sum += ItemWeight(id % 4 + 1);
    }
  }
  return std::min(sum, 100);
}

bool TransformManager::CountAllowed(int count, bool challenge) {
  return count >= (challenge ? 3 : 5) && count <= kMaxPut;
}

eng::Vec2 TransformManager::ScreenToWorld(eng::Vec2 px) {
  return {(px.x - kOriginX) / kPixelsPerUnit, (kOriginY - px.y) / kPixelsPerUnit};
}

bool TransformManager::PutAreaCheck(float x, float y) {
  return !(x > kPutRight || x < kPutLeft || y > kPutTop || y < kPutBottom);
}

TransformManager::CaptureRect TransformManager::CaptureRectOf(int screen_w, int screen_h,
                                                              int area_w, int area_h, int local_x,
                                                              int local_y) {
  int w = area_w, h = area_h;
  if (screen_w < area_w) w = h = screen_w;
  return {local_x + (screen_w / 2 - w / 2), local_y + (screen_h / 2 - h / 2), w, h};
}

// ---- scene start and the rule layer ---------------------------------------

void TransformManager::start() {
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  if (SoundManager) SoundManager->PlayBGM(2);
  SetActive(CanvasTransform, false);
  SetActive(CanvasRule, true);
  ShowRule();
  current_gage = 0;
  LoadGage();
  SetActive(GageObj, true);
}

void TransformManager::ShowRule() {
  const bool gohan = M::ismodegohan;
  if (eng::UiImage* img = RuleImg.get()) img->picture = gohan ? RuleImg_Gohan : RuleImg_Pan;
  SetActive(RuleFood_Gohan, gohan);
  SetActive(RuleFood_Pan, !gohan);
  if (eng::UiImage* text = RuleText.get()) {
    text->picture = gohan ? PickLang(RuleText_Gohan, RuleText_Gohan_E, RuleText_Gohan_K,
                                     RuleText_Gohan_S, RuleText_Gohan_T)
                          : PickLang(RuleText_Pan, RuleText_Pan_E, RuleText_Pan_K, RuleText_Pan_S,
                                     RuleText_Pan_T);
  }
  Localize(RuleText_01, RuleText_01_E, RuleText_01_K, RuleText_01_S, RuleText_01_T);
  Localize(RuleText_02, RuleText_02_E, RuleText_02_K, RuleText_02_S, RuleText_02_T);
}

void TransformManager::StartTransform() {
  if (isStart) return;
  PlaySE(1);
  const bool gohan = M::ismodegohan;
  if (eng::UiImage* back = BackImg.get()) back->picture = gohan ? Back_Gohan : Back_Pan;
  if (eng::UiImage* chara = CharaImg.get()) chara->picture = gohan ? Chara_Gohan : Chara_Pan;
  putObjects.clear();
  LoadFlameItems();
  SetActive(CanvasRule, false);
  SetActive(CanvasTransform, true);
  isStart = true;
  CheckButtleOK();
}

// ---- the frames --------------------------------------------------------------

eng::Ref<eng::UiImage>& TransformManager::Frame(int i) {
  eng::Ref<eng::UiImage>* frames[kFrames] = {&ItemA, &ItemB, &ItemC, &ItemD, &ItemE};
  return *frames[i];
}

const std::vector<Sprite>& TransformManager::ItemPictures() const {
  if (M::isomakemode) return M::ismodegohan ? omake_gohan_items : omake_pan_items;
  return M::ismodegohan ? gohan_items : pan_items;
}

void TransformManager::LoadFlameItems() {
  const std::vector<Sprite>& pictures = ItemPictures();
  for (int i = 0; i < kFrames; ++i) {
    eng::UiImage* frame = Frame(i).get();
    if (!frame) continue;
    const int id = current_Position + i;
    frame->picture = id < static_cast<int>(pictures.size()) ? pictures[id] : nullptr;
    const std::string key = OwnedKey(M::ismodegohan, M::isomakemode, id);
    const bool owned = !key.empty() && SaveData::GetInt(key) > 0;
    frame->color = owned ? eng::Color{1, 1, 1, 1} : eng::Color{kNotOwned, kNotOwned, kNotOwned, 1};
    frame->object().set_active(true);
  }
  PruneDestroyed();
  for (int i = 0; i < kFrames; ++i)
    if (checkHaveItem(current_Position + i)) SetActive(Frame(i), false);
  isLoading = false;
}

void TransformManager::Page(int step) {
  if (M::isomakemode || !isStart || isLoading) return;
  PlaySE(1);
  isLoading = true;
  current_Position = std::clamp(current_Position + step, 0, kMaxPosition);
  LoadFlameItems();
}

void TransformManager::SelectLeft() {
  Page(-1);
}

void TransformManager::SelectRight() {
  Page(1);
}

bool TransformManager::checkHaveItem(int itemid) const {
  return std::any_of(putObjects.begin(), putObjects.end(), [itemid](const auto& o) {
    return o && !o->object().destroying() && o->item_id == itemid;
  });
}

void TransformManager::PruneDestroyed() {
  std::erase_if(putObjects, [](const auto& o) { return !o || o->object().destroying(); });
}

std::vector<int> TransformManager::PlacedIds() const {
  std::vector<int> ids;
  for (const auto& o : putObjects)
    if (o && !o->object().destroying()) ids.push_back(o->item_id);
  return ids;
}

// ---- taking, carrying and dropping items -----------------------------------

void TransformManager::TapItem(int frame) {
  if (frame < 0 || frame >= kFrames || !isStart || isMoving) return;
  PruneDestroyed();
  if (static_cast<int>(putObjects.size()) > kMaxPut) return;
  eng::UiImage* f = Frame(frame).get();
  if (!f || !f->object().active() || f->color.r != 1.0f) return;
  MoveItem(current_Position + frame);
}

void TransformManager::MoveItem(int id) {
  eng::Object* layer = CanvasTransform.get();
  if (!layer) return;
  isMoving = true;
  current_Moving_type = id;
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
  item.item_id = id;
  item.manager = eng::Ref<TransformManager>(this);
  moveObj = eng::Ref<MovingObject>(&item);
  // It starts where the frame was pressed, under the finger.
  if (eng::UiImage* f = Frame(id - current_Position).get())
    if (auto* rect = f->object().get<eng::UiRect>()) MoveTo(rect->screen_center());
}

void TransformManager::PickUp(MovingObject& item) {
  if (!isStart || isMoving || item.object().destroying()) return;
  moveObj = eng::Ref<MovingObject>(&item);
  isMoving = true;
  current_Moving_type = item.item_id;
}

void TransformManager::MoveTo(eng::Vec2 screen) {
  MovingObject* item = moveObj.get();
  if (!isMoving || !item) return;
  if (auto* rect = item->object().get<eng::UiRect>())
    rect->set_anchored_position({screen.x, -screen.y});
}

void TransformManager::Drop(eng::Vec2 screen) {
  MovingObject* item = moveObj.get();
  if (!isMoving || !item) return;
  MoveTo(screen);
  isMoving = false;
  moveObj.reset();
  const eng::Vec2 at = ScreenToWorld(screen);
  if (!PutAreaCheck(at.x, at.y)) {
    item->object().destroy();
    std::erase_if(putObjects, [this](const auto& o) {
      return !o || o->object().destroying() || o->item_id == current_Moving_type;
    });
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

void TransformManager::CheckButtleOK() {
  PruneDestroyed();
  if (eng::UiImage* ok = OKButton.get())
    ok->color = {
        1, 1, 1,
        CountAllowed(static_cast<int>(putObjects.size()), M::isomakemode) ? 1.0f : kDimmed};
  LoadGage();
}

void TransformManager::LoadGage() {
  current_gage = GageOf(PlacedIds(), M::isomakemode);
  if (eng::UiImage* fill = GageImg.get()) fill->fill_amount = current_gage * 0.01f;
}

void TransformManager::SelectOK() {
  // Judged once already: a second press before the look is taken would
  // number and write a second look of the same battle.
  if (!isStart || !customLookName.empty()) return;
  PruneDestroyed();
  if (!CountAllowed(static_cast<int>(putObjects.size()), M::isomakemode)) return;
  LoadGage();
  SetActive(GageObj, false);
  SetActive(FoodFrame, false);
  M::ending_type = CheckResult();
  PlaySE(1);
  SetActive(BackImg, false);
  SetActive(OKButton, false);
  // A counter set below 0 starts the numbering again at 1; one at the top of
  // its range keeps the last number instead of wrapping below 0.
  const int n = eng::saturating_add(CustomLookFile::Count(M::ismodegohan), 1);
  SaveData::SetInt(CustomLookFile::CounterKey(M::ismodegohan), n);
  customLookName = CustomLookFile::FileName(M::ismodegohan, n);
  start_routine(captureScreen(customLookName));
}

int TransformManager::CheckResult() {
  const bool won = EndingTypeOf(current_gage) == 1;
  if (!M::isomakemode) {
    const std::string side = M::ismodegohan ? "G" : "P";
    const std::string outcome = won ? "WIN_" : "LOSE_";
    SaveData::SetInt(outcome + side, 1);
    SaveData::SetInt(outcome + side + "_NEW", 0);
  }
  return won ? 1 : 3;
}

eng::Routine TransformManager::captureScreen(std::string filename) {
  co_await eng::end_of_frame();
  const int screen_w = Platform::ScreenWidth(), screen_h = Platform::ScreenHeight();
  const CaptureRect r =
      CaptureRectOf(screen_w, screen_h, CaptureArea_w, CaptureArea_h, CaptureArea_x, CaptureArea_y);
  if (auto* renderer = world().service<eng::Renderer>(); renderer && screen_w > 0 && screen_h > 0) {
    // Device pixels from the bottom left to the drawn screen's pixels from the top left.
    const float sx = static_cast<float>(eng::Renderer::kWidth) / screen_w;
    const float sy = static_cast<float>(eng::Renderer::kHeight) / screen_h;
    const eng::PixelRect drawn{static_cast<int>(r.x * sx),
                               static_cast<int>((screen_h - r.y - r.h) * sy),
                               static_cast<int>(r.w * sx), static_cast<int>(r.h * sy)};
    const eng::Image look = Resized(eng::capture(*renderer, drawn), r.w, r.h);
    const std::filesystem::path path = Platform::DataFolder() / filename;
    if (look.empty() || !eng::save_png(look, path))
      eng::log::error("the custom look could not be kept: " + path.string());
  }
  CaptureFinish();
}

void TransformManager::CaptureFinish() {
  SetActive(BackImg, true);
  SetActive(CanvasTransform, false);
  SetActive(CanvasShowImg, true);
  if (MainController* main = MainController::Instance()) main->Release();
  world().load_scene(Util::SCENE_ENDING);
}

void TransformManager::PushBackSelectButton() {
  PlaySE(1);
  if (MainController* main = MainController::Instance()) main->Release();
  world().load_scene(Util::SCENE_STAGESELECT);
}

void TransformManager::PlaySE(int type) {
  if (SoundManager) SoundManager->PlaySE(type);
}

}  // namespace game
