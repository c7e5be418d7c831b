/*
 * Writes a fixed list of integers through SaveData, one key at a time. Keys outside the list keep
 * their old values, which is why the store has to be emptied first, and without a save store the
 * writes do nothing.
 */
#include "game/common/DevelopmentSave.h"

#include "game/common/GameContext.h"
#include "game/common/Util.h"

namespace game {

void WriteDevelopmentSave() {
  using SaveData::SetInt;
  SetInt(Util::FIRST_LAUNCH, 1);
  SetInt("OK_CLEAR_P", 5);
  SetInt("OK_CLEAR_G", 5);
  for (int s = 1; s <= 5; ++s) {
    SetInt(SaveKey::ChallengeItem(true, s), 1);
    SetInt(SaveKey::ChallengeItem(false, s), 1);
  }
  SetInt(Util::FIRST_WIN_PAN, 1);
  SetInt(Util::FIRST_WIN_GOHAN, 1);
  for (int s = 1; s <= 3; ++s)
    for (int k = 1; k <= 4; ++k) {
      // The number goes on the end of the stage's key, so k = 3 writes the key ending in
      // "_Item_3".
      SetInt(SaveKey::Stage("EX_G", s) + "_Item_" + std::to_string(k), 1);
      SetInt(SaveKey::Stage("EX_P", s) + "_Item_" + std::to_string(k), 1);
    }
  // Four stages here against three above, matching the 4 written to EX_CLEAR_LB below.
  for (int s = 1; s <= 4; ++s)
    for (int k = 1; k <= 4; ++k)
      SetInt(SaveKey::Stage("EX_LB", s) + "_Item_" + std::to_string(k), 1);
  SetInt("EX_CLEAR_G", 3);
  SetInt("EX_CLEAR_P", 3);
  SetInt("WIN_EX_G01", 1);
  SetInt("WIN_EX_G02", 1);
  SetInt("WIN_EX_G03", 1);
  SetInt(Util::LASTBOSS_RELEASE, 1);
  SetInt(Util::LASTBOSS_WIN, 1);
  SetInt("EX_CLEAR_LB", 4);
  for (int s = 1; s <= 5; ++s)
    for (int k = 1; k <= 4; ++k) {
      SetInt(SaveKey::Item(true, s, k), 1);
      SetInt(SaveKey::Item(false, s, k), 1);
    }
  SetInt("CLEAR_G", 5);
}

}  // namespace game
