/*
 * Pages through a side's saved looks, which are numbered from 1 with the highest the newest; page
 * 0 holds the newest. SetHenshin brings the page into range, sets the arrows and page text, and
 * lets CurrentHenshinPageShow load and paint the four frames. The arrow operations only move the
 * page and then go through SetHenshin again, so the count is read anew each time.
 */
#include "game/menu/MenuTabHenshin.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "game/common/CustomLookFile.h"
#include "game/common/SetActive.h"

namespace game {

MenuTabHenshin::MenuTabHenshin() {
  expose_int("TapCustom", [this](int id) { TapCustom(id); });
  expose("HenshinLeft", [this] { HenshinLeft(); });
  expose("HenshinRight", [this] { HenshinRight(); });
}

int MenuTabHenshin::Total() const {
  return CustomLookFile::Count(isModeGohan);
}

void MenuTabHenshin::SetHenshin(bool side) {
  isModeGohan = side;
  const int total = Total();
  // The page was kept from the other side, which may have more looks.
  const int last_page = total > 0 ? (total - 1) / kPerPage : 0;
  // With no looks last_page is 0, which keeps the clamp's range valid and puts the page at 0.
  current_custom_page = std::clamp(current_custom_page, 0, last_page);
  SetActive(Henshin_Left, total > kPerPage);
  SetActive(Henshin_Right, total > kPerPage);
  if (eng::UiText* page = Henshin_Page.get()) {
    page->text = total > kPerPage ? std::to_string(current_custom_page + 1) + " / " +
                                        std::to_string(last_page + 1)
                                  : "";
  }
  // The oldest page may be part full: with 10 looks, page 2 gets min(10 - 8, 4) = 2. With no looks
  // the count is 0 and all four frames are hidden.
  const int count = std::min(total - kPerPage * current_custom_page, kPerPage);
  CurrentHenshinPageShow(total, count);
}

void MenuTabHenshin::CurrentHenshinPageShow(int all, int count) {
  // The page's newest number comes first: with 10 looks, page 1 starts at 10 - 4 = 6 and shows 6,
  // 5, 4, 3.
  std::vector<Sprite> looks = GetCustomImgs(all - kPerPage * current_custom_page, count);
  for (int i = 0; i < kPerPage; ++i) {
    eng::UiImage* frame = Henshin_Waku[i].get();
    eng::UiImage* image = Henshin_Img[i].get();
    if (i < count) {
      Sprite look = std::move(looks[i]);
      // A look that cannot be shown keeps its place as an empty frame, so the
      // looks after it stay where the player saw them before.
      if (frame) frame->picture = look ? henshin_back : henshin_no;
      if (image) {
        image->picture = std::move(look);
        image->preserve_aspect = true;
      }
      SetActive(Henshin_Waku[i], true);
      // Tests the image's picture, as the look itself has been moved into it by now.
      SetActive(Henshin_Img[i], image && image->picture);
      SetActive(Henshin_Button[i], image && image->picture);
    } else {
      if (frame) frame->picture = henshin_no;
      if (image) image->picture = nullptr;
      SetActive(Henshin_Waku[i], false);
      SetActive(Henshin_Img[i], false);
      SetActive(Henshin_Button[i], false);
    }
  }
}

std::vector<Sprite> MenuTabHenshin::GetCustomImgs(int newest, int count) const {
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(newest - i);
  return CustomLookFile::LoadMany(isModeGohan, numbers);
}

Sprite MenuTabHenshin::GetHenshinImg(int type) const {
  if (type < 1 || type > kPerPage) return nullptr;
  const eng::UiImage* image = Henshin_Img[type - 1].get();
  return image ? image->picture : nullptr;
}

void MenuTabHenshin::TapCustom(int id) {
  if (SelectCustom) SelectCustom(id);
}

void MenuTabHenshin::HenshinLeft() {
  if (current_custom_page <= 0) return;
  if (Total() - kPerPage * current_custom_page + kPerPage > 0) {
    --current_custom_page;
    SetHenshin(isModeGohan);
  }
}

void MenuTabHenshin::HenshinRight() {
  // Only while older looks exist.
  if (Total() - kPerPage * current_custom_page - kPerPage > 0) {
    ++current_custom_page;
    SetHenshin(isModeGohan);
  }
}

}  // namespace game
