#pragma once
// The looks album: the custom looks a side's battles kept in the data folder,
// four a page, newest first, with arrows to older pages; a tap on a look
// enlarges it. Every fill reads the page's files afresh. A look file that
// cannot be shown leaves its frame empty and the album goes on; a page beyond
// the side's looks (the page survives a side switch) shows the side's last.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class MenuTabHenshin : public eng::Behaviour {
 public:
  static constexpr int kPerPage = 4;

  // Raised with the frame number 1..4 by a tap on a look.
  std::function<void(int)> SelectCustom;

  eng::Ref<eng::UiImage> Henshin_Left, Henshin_Right;
  // Frame i (0..3) is "Henshin_Waku0<i+1>", its look "Henshin_Img0<i+1>" and
  // its tap target "Henshin_Button0<i+1>".
  std::array<eng::Ref<eng::UiImage>, kPerPage> Henshin_Waku, Henshin_Img, Henshin_Button;
  // "page / pages" between the arrows.
  eng::Ref<eng::UiText> Henshin_Page;
  // An empty frame, and a frame with a look in it (also the enlarged view's).
  Sprite henshin_no, henshin_back;
  int current_custom_page = 0;
  bool isModeGohan = true;

  MenuTabHenshin();

  void SetHenshin(bool ismodegohan);
  void TapCustom(int id);
  void HenshinLeft();
  void HenshinRight();
  // The look in frame 1..4 as shown, nothing for another number or an empty frame.
  Sprite GetHenshinImg(int type) const;
  Sprite GetHenshinBack() const { return henshin_back; }
  // Looks newest, newest - 1, ... (count of them) of the side on show, each
  // nothing when its file cannot be shown.
  std::vector<Sprite> GetCustomImgs(int newest, int count) const;
  void CurrentHenshinPageShow(int all, int count);

 private:
  int Total() const;
};

}  // namespace game
