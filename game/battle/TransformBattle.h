#pragma once
// What every transformation battle shares, in main mode and in noodle mode: a
// rule card, five item frames with paging, owned items dragged onto the
// character fill the gauge, OK judges an allowed number of them, and the
// decorated character is kept as a custom look before the ending takes over.
// A battle says which items, weights, limits and keys are its own.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/ui/ui_image.h"
#include "game/common/SoundManager.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class MovingObject;

class TransformBattle : public eng::Behaviour {
 public:
  static constexpr int kFrames = 5;
  static constexpr int kMaxPut = 10;
  static constexpr float kDimmed = 100.0f / 255.0f;
  static constexpr float kNotOwned = 60.0f / 255.0f;
  // The put area around the character, in world units (100 screen pixels
  // each, y up, 0 at kOriginX, kOriginY of the screen: over the stage).
  static constexpr float kPutLeft = -2.8f, kPutRight = 2.8f, kPutBottom = -2.8f, kPutTop = 2.0f;
  static constexpr float kPixelsPerUnit = 100;
  static constexpr float kOriginX = 540, kOriginY = 880;

  // ---- the rules every battle numbers its items by ----
  static int getStageNumber(int position);
  // k (1 to 4) of an item id.
  static int ItemNumber(int id);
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
  TransformBattle();
  void start() override;

  // ---- what each battle decides for itself ----
  virtual void ShowRule() = 0;
  // The background and the character the battle is fought with.
  virtual void DressStage() = 0;
  virtual const std::vector<Sprite>& ItemPictures() const = 0;
  // The save key that says item `id` is owned; empty when there is none.
  virtual std::string OwnedKeyOf(int id) const = 0;
  virtual int GageOfPlaced(const std::vector<int>& ids) const = 0;
  virtual bool OkAllowed(int count) const = 0;
  virtual bool Pageable() const = 0;
  virtual int LastPosition() const = 0;
  // Writes the outcome's keys; 1 won, 3 lost.
  virtual int CheckResult() = 0;
  // The albums the look joins: true the rice side's, false the bread side's.
  virtual std::vector<bool> LookSides() const = 0;
  virtual const char* BackScene() const = 0;

  // The rule card: its picture, which of the two foods it shows and whose
  // line it reads, in the device's language.
  void ShowRuleCard(const Sprite& picture, bool food_gohan, bool food_pan, bool gohan_line);
  void PlaySE(int type);

 private:
  // A look waiting for its picture: the side and the number it takes.
  struct PendingLook {
    bool gohan;
    int n;
  };
  void Page(int step);
  void MoveItem(int id);
  void PruneDestroyed();
  std::vector<int> PlacedIds() const;
  eng::Ref<eng::UiImage>& Frame(int i);
  // The device's own pixels of the capture rectangle.
  eng::Image CaptureLook();
  eng::Routine captureScreen(std::vector<PendingLook> looks);
  void CaptureFinish();

  // OK was accepted: the battle is judged and its look on its way.
  bool isJudged = false;
};

}  // namespace game
