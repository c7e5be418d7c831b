#pragma once
// The custom looks the battles keep in the data folder: "customize_g_N.png"
// for rice and "customize_p_N.png" for bread, N from 1 up to the side's
// counter ("CUSTOM_G" / "CUSTOM_P"). The folder is the player's, so nothing
// about a file is taken on trust: a look that is missing, empty, damaged, not
// a PNG, absurdly large or a link out of the folder is refused with a log line
// naming the file and the reason, and the screen shows its empty frame
// instead. No file name is ever made from a number outside 1 to the counter.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace game {

class CustomLookFile {
 public:
  // A phone's whole screen fits well inside these; a header claiming more is
  // refused before a single pixel is unpacked.
  static constexpr int kMaxSide = 4096;
  static constexpr std::uintmax_t kMaxBytes = 32u << 20;

  static const char* CounterKey(bool gohan);
  // The looks the side has saved; a counter below 0 counts none.
  static int Count(bool gohan);
  // "customize_g_3.png". Only for a number the caller has checked.
  static std::string FileName(bool gohan, int n);

  // Look n of the side as a picture named after its file
  // ("customize_g_3.png"), or nullptr: refused (logged), or no screen to
  // draw on.
  static std::shared_ptr<eng::Picture> Load(bool gohan, int n);
  // Several looks at once, in the order asked (a page of the album): the
  // same as Load for each, but unpacked side by side.
  static std::vector<std::shared_ptr<eng::Picture>> LoadMany(bool gohan,
                                                             const std::vector<int>& numbers);

 private:
  // The bytes of look n once its number, file and header pass, else nothing
  // (logged).
  static std::optional<std::string> Checked(bool gohan, int n);
};

}  // namespace game
