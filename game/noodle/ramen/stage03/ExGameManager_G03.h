#pragma once
// Ramen stage 3: three conveyor lines carry rice bowls, ramen bowls and
// bombs across the shop. The player drags each bowl onto its own tray, +5; a
// bowl on the wrong tray, or a bomb set off, costs one of three lives. A tray
// with three bowls is carried away and comes back empty. Sixty seconds.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/noodle/common/ExGameManager.h"
#include "game/noodle/common/HandlerList.h"
#include "game/noodle/ramen/stage03/ExG03_DraggObj.h"
#include "game/noodle/ramen/stage03/ExG03_Target.h"

namespace game {

class ExGameManager_G03 : public ExGameManager {
 public:
  static constexpr int kLines = 3;
  static constexpr int kBowlPoints = 5;
  static constexpr int kTrayBowls = 3;
  static constexpr double kRollerTime = 4;
  // A full tray waits this long (still taking bowls), then leaves for kCarryTime.
  static constexpr double kTrayWait = 0.7;
  static constexpr double kCarryTime = 1;
  static constexpr int kMissSound = 22;
  static constexpr int kTraySound = 32;
  // Where a bowl goes, by the name of the tray's area.
  static constexpr const char* kRamenDrop = "Drop_01";
  static constexpr const char* kGohanDrop = "Drop_02";

  // A moving line and what rides on it.
  struct Line {
    eng::Ref<eng::Object> line, start, end;
    std::vector<eng::Ref<ExG03_Target>> target_obj;
    std::vector<int> targetList;
    int maxWait = 0;  // whole seconds before each pass, at most
  };

  ExGameManager_G03();

  std::vector<Sprite> target_sp;
  std::array<Line, kLines> lines;
  eng::Ref<eng::Object> Ob_Gohon, Ob_Gohon_Start, Ob_Gohon_End;
  std::array<eng::Ref<eng::Object>, kTrayBowls> Obon_Gohans;
  eng::Ref<eng::Object> Ob_Ramen, Ob_Ramen_Start, Ob_Ramen_End;
  std::array<eng::Ref<eng::Object>, kTrayBowls> Obon_Ramens;
  eng::Ref<eng::Object> Roller, Roller_Start, Roller_End;
  int gohan_count = 0, ramen_count = 0;
  bool isGohan_Drop_OK = false, isRamen_Drop_OK = false;

  void LoadGohan();
  void LoadRamen();
  void GohanDrop();
  void RamenDrop();
  void ItemUseAction(const std::string& self, const std::string& target, const std::string& tag,
                     const std::string& targetTag, eng::Object& sourceObj, eng::Object& targetObj);
  void BombHit();

 protected:
  void on_enable() override;
  void on_disable() override;
  void StartStage() override;
  void ResetStage() override;

 private:
  eng::Routine TargetStart(int line);
  eng::Routine RollerStart();
  eng::Routine Obon_MoveGohan();
  eng::Routine Obon_MoveRamen();
  eng::Routine CarryTray(eng::Ref<eng::Object> tray, eng::Ref<eng::Object> start,
                         eng::Ref<eng::Object> end, bool& dropOK, int& count, bool gohan);
  void ShowBowls(const std::array<eng::Ref<eng::Object>, kTrayBowls>& bowls, int count);
  void Penalty();
  void PutBack(const eng::Ref<eng::Object>& o, const eng::Ref<eng::Object>& mark);
  void MoveX(const eng::Ref<eng::Object>& o, const eng::Ref<eng::Object>& mark, double time);

  HandlerList<>::Subscription bomb_;
  bool actionAdded_ = false;
};

}  // namespace game
