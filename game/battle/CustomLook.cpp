/*
 * Numbers a side's next look, writes its PNG and moves the counter on, as separate steps the
 * caller runs in that order, since only Record() changes the counter.
 */
#include "game/battle/CustomLook.h"

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "game/common/CustomLookFile.h"
#include "game/common/GameContext.h"

namespace game {

std::optional<int> CustomLook::NextNumber(bool gohan) {
  const char* key = CustomLookFile::CounterKey(gohan);
  const int count = SaveData::GetInt(key, 0);
  if (count < 0) {
    eng::log::error(std::string(key) + " holds " + std::to_string(count) +
                    ", no count of looks: this look is not kept");
    return std::nullopt;
  }
  // At the largest int the sum stays put, so an unchanged result means no number is left.
  const int next = eng::saturating_add(count, 1);
  if (next == count) {
    eng::log::error(std::string(key) + " is at its largest value: no further look is kept");
    return std::nullopt;
  }
  return next;
}

bool CustomLook::Write(const eng::Image& look, bool gohan, int n) {
  const std::filesystem::path path = Platform::DataFolder() / CustomLookFile::FileName(gohan, n);
  // Emptiness is tested first, so save_png() is not called for an empty picture.
  if (look.empty() || !eng::save_png(look, path)) {
    eng::log::error("the custom look could not be kept: " + path.string());
    return false;
  }
  return true;
}

void CustomLook::Record(bool gohan, int n) {
  SaveData::SetInt(CustomLookFile::CounterKey(gohan), n);
}

}  // namespace game
