/*
 * Turns numbered looks on disk into pictures in two passes. Each number first goes through the
 * counter, the file read and the PNG header, and the files that pass are then unpacked as one
 * batch. A refusal costs only its own slot, so the result lines up with the numbers asked for.
 */
#include "game/common/CustomLookFile.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/render/image.h"
#include "engine/render/resources.h"
#include "game/common/GameContext.h"

namespace game {
namespace {

const char* SideName(bool gohan) {
  return gohan ? "rice" : "bread";
}

void Refuse(std::string_view file, std::string_view why) {
  eng::log::error("custom look \"" + std::string(file) + "\" not shown: " + std::string(why));
}

}  // namespace

const char* CustomLookFile::CounterKey(bool gohan) {
  return gohan ? "CUSTOM_G" : "CUSTOM_P";
}

int CustomLookFile::Count(bool gohan) {
  const int count = SaveData::GetInt(CounterKey(gohan), 0);
  return count > 0 ? count : 0;
}

std::string CustomLookFile::FileName(bool gohan, int n) {
  return std::string(gohan ? "customize_g_" : "customize_p_") + std::to_string(n) + ".png";
}

std::optional<std::string> CustomLookFile::Checked(bool gohan, int n) {
  const int count = Count(gohan);
  // With a counter of 3, the numbers 1, 2 and 3 pass while 0 and 4 stop here, before a file name
  // is made.
  if (n < 1 || n > count) {
    eng::log::error("custom look " + std::to_string(n) + " of the " + SideName(gohan) +
                    " side not shown: the side has " + std::to_string(count));
    return std::nullopt;
  }
  const std::string name = FileName(gohan, n);
  eng::FolderFile file = eng::read_file_in(Platform::DataFolder(), name, kMaxBytes);
  if (!file.data) {
    Refuse(name, file.refusal);
    return std::nullopt;
  }
  if (file.data->empty()) {
    Refuse(name, "empty");
    return std::nullopt;
  }
  const auto size = eng::png_size(*file.data);
  if (!size) {
    // Runs only to word the refusal: a file that starts like a PNG but gives no size is damaged,
    // anything else is another format.
    constexpr std::string_view kSignature("\x89PNG", 4);
    Refuse(name, std::string_view(*file.data).starts_with(kSignature) ? "damaged" : "not a PNG");
    return std::nullopt;
  }
  // Either side alone can refuse: 4096x4096 passes, 4097x10 does not.
  if (size->first > kMaxSide || size->second > kMaxSide) {
    Refuse(name,
           "too large (" + std::to_string(size->first) + "x" + std::to_string(size->second) + ")");
    return std::nullopt;
  }
  return std::move(file.data);
}

std::shared_ptr<eng::Picture> CustomLookFile::Load(bool gohan, int n) {
  // One number gives a vector of one slot, so front() is valid even when the look was refused.
  return LoadMany(gohan, {n}).front();
}

std::vector<std::shared_ptr<eng::Picture>> CustomLookFile::LoadMany(
    bool gohan, const std::vector<int>& numbers) {
  std::vector<std::shared_ptr<eng::Picture>> pictures(numbers.size());
  eng::Resources* resources = HasGameWorld() ? GameWorld().service<eng::Resources>() : nullptr;
  std::vector<std::string> bytes(numbers.size());
  std::vector<eng::Resources::PngFile> files;
  // Maps the batch back to the request. For {2, 9, 3} with a counter of 3, 9 is refused and slots
  // becomes {0, 2}, so made[1] lands in pictures[2] and pictures[1] stays null.
  std::vector<size_t> slots;
  for (size_t i = 0; i < numbers.size(); ++i) {
    std::optional<std::string> checked = Checked(gohan, numbers[i]);
    if (!checked) continue;
    bytes[i] = std::move(*checked);
    files.push_back({bytes[i], FileName(gohan, numbers[i])});
    slots.push_back(i);
  }
  if (!resources || files.empty()) return pictures;
  std::vector<std::shared_ptr<eng::Picture>> made = resources->pictures_from_pngs(files);
  for (size_t k = 0; k < slots.size(); ++k) {
    // The header passed but the pixels did not unpack, which shows only now.
    if (!made[k]) Refuse(files[k].name, "damaged");
    pictures[slots[k]] = std::move(made[k]);
  }
  return pictures;
}

}  // namespace game
