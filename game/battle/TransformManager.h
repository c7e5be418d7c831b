#pragma once
// The transformation battle at the end of rice, bread and challenge mode: the
// side's character in the middle, the owned items dragged onto it fill the
// gauge, OK judges it (a full gauge wins), the decorated character is kept as
// a custom look in the data folder and the ending takes over.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/common/SoundManager.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class MovingObject;

class TransformManager : public eng::Behaviour {
 public:
  static constexpr int kFrames = 5;
  static constexpr int kMaxPosition = 15;
  static constexpr int kMaxPut = 10;
  static constexpr float kDimmed = 100.0f / 255.0f;
  static constexpr float kNotOwned = 60.0f / 255.0f;
  // The put area around the character, in world units (100 screen pixels
  // each, y up, 0 at kOriginX, kOriginY of the screen: over the stage).
  static constexpr float kPutLeft = -2.8f, kPutRight = 2.8f, kPutBottom = -2.8f, kPutTop = 2.0f;
  static constexpr float kPixelsPerUnit = 100;
  static constexpr float kOriginX = 540, kOriginY = 880;

  TransformManager();

  // ---- the rules, shared with the tests ----
  static int getStageNumber(int position);
  // k (1 to 4) of a main-mode item id.
  static int ItemNumber(int id);
  static int ItemWeight(int k);
  // The save key that says the item is owned.
  static std::string OwnedKey(bool gohan, bool challenge, int id);
  static int GageOf(const std::vector<int>& ids, bool challenge);
  static bool CountAllowed(int count, bool challenge);
  // 1 won, 3 lost.
  static int EndingTypeOf(int gage) { return gage == 100 ? 1 : 3; }
  static eng::Vec2 ScreenToWorld(eng::Vec2 px);
  static bool PutAreaCheck(float x, float y);
  // The rectangle (y up from the bottom left, device pixels) the custom look
  // is read from.
  struct CaptureRect {
    int x, y, w, h;
  };
  static CaptureRect CaptureRectOf(int screen_w, int screen_h, int area_w, int area_h, int local_x,
                                   int local_y);

  // ---- scene objects ----
  std::vector<eng::Ref<MovingObject>> putObjects;
  Sprite Back_Gohan, Back_Pan;
  eng::Ref<eng::UiImage> BackImg;
  std::vector<Sprite> gohan_items, pan_items, omake_gohan_items, omake_pan_items;
  eng::Ref<eng::UiImage> ItemA, ItemB, ItemC, ItemD, ItemE;
  eng::Ref<eng::Object> CanvasTransform, CanvasRule;
  eng::Ref<eng::UiImage> RuleImg, RuleFood_Gohan, RuleFood_Pan, RuleText, RuleText_01, RuleText_02;
  Sprite RuleImg_Pan, RuleImg_Gohan;
  Sprite RuleText_Pan, RuleText_Pan_E, RuleText_Pan_K, RuleText_Pan_S, RuleText_Pan_T;
  Sprite RuleText_Gohan, RuleText_Gohan_E, RuleText_Gohan_K, RuleText_Gohan_S, RuleText_Gohan_T;
  // The shared lines in the other four languages; Japanese keeps the scene's.
  Sprite RuleText_01_E, RuleText_01_K, RuleText_01_S, RuleText_01_T;
  Sprite RuleText_02_E, RuleText_02_K, RuleText_02_S, RuleText_02_T;
  eng::Ref<eng::Object> CanvasShowImg;
  eng::Ref<eng::UiImage> CharaImg;
  Sprite Chara_Pan, Chara_Gohan;
  eng::Ref<MovingObject> moveObj;
  int current_Moving_type = 0;
  bool isMoving = false, isStart = false, isLoading = false;
  int current_Position = 0;
  eng::Ref<game::SoundManager> SoundManager;
  // Its size and its offset from the screen's centre give the capture rectangle.
  int CaptureArea_w = 0, CaptureArea_h = 0, CaptureArea_x = 0, CaptureArea_y = 0;
  eng::Ref<eng::UiImage> OKButton, GageImg;
  eng::Ref<eng::Object> GageObj, FoodFrame;
  int current_gage = 0;

  // ---- operations bound to controls ----
  void StartTransform();
  void TapItem(int frame);
  void SelectLeft();
  void SelectRight();
  void SelectOK();
  void PushBackSelectButton();

  // The dragged item follows the pointer; a release judges where it lies.
  void PickUp(MovingObject& item);
  void MoveTo(eng::Vec2 screen);
  void Drop(eng::Vec2 screen);

  bool checkHaveItem(int itemid) const;
  void LoadFlameItems();
  void CheckButtleOK();
  void LoadGage();

 protected:
  void start() override;

 private:
  void ShowRule();
  void Page(int step);
  void MoveItem(int id);
  void PruneDestroyed();
  std::vector<int> PlacedIds() const;
  eng::Ref<eng::UiImage>& Frame(int i);
  const std::vector<Sprite>& ItemPictures() const;
  int CheckResult();
  eng::Routine captureScreen(std::string filename);
  void CaptureFinish();
  void PlaySE(int type);

  // The look's file name once OK was accepted; empty before.
  std::string customLookName;
};

}  // namespace game
