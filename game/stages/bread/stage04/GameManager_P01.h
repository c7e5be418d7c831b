#pragma once
// Bread stage 4: two timing tasks side by side. The toaster browns a slice in
// four steps and then burns it: tap it at the third. A glass fills with milk
// in six levels and then overflows: tap it when the milk is at the marked
// line. A success scores 1; a wrong tap, a burnt toast or spilt milk costs a
// life. Both run about twice as fast in the last 30 seconds, and throughout
// challenge mode.
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/stages/common/GameManager.h"

namespace game {

class GameManager_P01 : public GameManager {
 public:
  static constexpr int kLives = 5;
  static constexpr int kChallengeLives = 3;
  // Below this many seconds left both tasks run fast.
  static constexpr int kFastFrom = 30;
  static constexpr int kSuccessSound = 32;
  static constexpr int kFailedSound = 33;
  // The browning step that is just right.
  static constexpr int kGoodStep = 3;
  static constexpr int kMilkLevels = 5;
  // Where the marked line goes for levels 1 to 5, from the play field's centre (y up).
  static constexpr float kMilkSenX = -33;
  static constexpr float kMilkSenY[kMilkLevels] = {-628, -547, -458, -367, -293};

  // The browning step (1 to 4) of a toast this many seconds in, or 5 once it has burnt.
  static int ToastStep(int toastTimer, bool fast);
  // The milk level (0 to 5) of a glass this many seconds in, or 6 once it overflows.
  static int MilkLevel(int milkTimer, bool fast);

  GameManager_P01();

  eng::Ref<eng::UiImage> Pan;
  eng::Ref<eng::UiImage> Milk;
  eng::Ref<eng::Object> Milk_Sen;
  eng::Ref<eng::UiImage> Toaster;
  eng::Ref<eng::UiImage> Toaster_Result, Milk_Result;
  eng::Ref<eng::Object> Toaster_Obj;

  Sprite Toaster_01, Toaster_02, Toaster_03, Toaster_04, Toaster_05;
  Sprite Pan_01, Pan_02, Pan_03, Pan_04;
  Sprite Milk_01, Milk_02, Milk_03, Milk_04, Milk_05, Milk_06, Milk_07;
  Sprite ResultOK, ResultNG;

  Sprite Stage4_Img, Stage4_Img_J;
  Sprite Stage4_RuleText_J, Stage4_RuleText_E, Stage4_RuleText_K, Stage4_RuleText_S,
      Stage4_RuleText_T;

  int MilkTimer = 0;
  int MilkSetTimer = 0;
  int ToastTimer = 0;
  // Counts every second spent waiting for a toast and is never cleared, so
  // only the first wait lasts the whole ReadyTime.
  int ToastSetTimer = 0;
  int ReadyTime = 2;
  int panstate = 1;
  int milkstate = 0;
  int Milk_Sentype = 1;

  bool MilkStart = false;
  bool ToastStart = false;
  bool PanSccuess = false;
  bool MilkSccuess = false;
  bool isFast = false;

  void ToasterTap();
  void MilkTap();
  void Success();
  void Failed();
  void setMilkSen();
  void ReadySet();

 protected:
  RuleCard StageRule() const override;
  void InitStage() override;
  void PerSecond() override;

 private:
  // Challenge mode, or the last 30 seconds.
  bool IsFastNow() const;
  void ToastSecond();
  void MilkSecond();
  // The toast comes out of the toaster, judged; the toaster stands empty.
  void TakeOutToast(bool success);
  void JudgeMilk(bool success);
  const Sprite& ToasterSprite(int step) const;
  const Sprite& PanSprite(int step) const;
  const Sprite& MilkSprite(int level) const;
};

}  // namespace game
