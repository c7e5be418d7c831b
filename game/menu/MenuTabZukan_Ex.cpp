/*
 * Runs a three-page book whose entries open according to saved wins. SetZukans and the arrows
 * choose current_list and which arrows show, then Reload empties the board and schedules
 * LoadItems, which spawns the page's template and hands the open flags to its MenuZukanObj.
 * isLoading holds from Reload until LoadItems ends, and page requests in that time are dropped.
 */
#include "game/menu/MenuTabZukan_Ex.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/common/GameContext.h"
#include "game/common/SetActive.h"
#include "game/common/Util.h"
#include "game/menu/MenuBackdrop.h"
#include "game/menu/MenuZukanObj.h"

namespace game {

MenuTabZukan_Ex::MenuTabZukan_Ex() {
  // Reload schedules LoadItems by this name and the arrow buttons call the other two by theirs, so
  // the strings must agree.
  expose("LoadItems", [this] { LoadItems(); });
  expose("SelectRight", [this] { SelectRight(); });
  expose("SelectLeft", [this] { SelectLeft(); });
}

std::array<const char*, 3> MenuTabZukan_Ex::Keys(int page) {
  switch (page) {
    case kRamen:
      return {"WIN_EX_G01", "WIN_EX_G02", "WIN_EX_G03"};
    case kPasta:
      return {"WIN_EX_P01", "WIN_EX_P02", "WIN_EX_P03"};
    case kLastBoss:
      return {Util::FIRST_WIN_PENNE, Util::FIRST_WIN_HIYASHI, Util::LASTBOSS_WIN};
    // LoadItems tests each key before reading the save, so null keys leave entries closed.
    default:
      return {nullptr, nullptr, nullptr};
  }
}

void MenuTabZukan_Ex::awake() {
  SoundManager = eng::Ref<game::SoundManager>(FindSound());
  if (const eng::UiImage* board = ContentsParent.get(); board && board->picture)
    spname = board->picture->name;
  LocalizeBackdrop(ContentsParent, spname);
}

void MenuTabZukan_Ex::SetZukans() {
  // Only the first call builds a page; later ones leave the reader on the page last chosen.
  if (isLoading || isInit) return;
  current_list = kRamen;
  SetActive(LeftBtn, false);
  SetActive(RightBtn, true);
  isInit = true;
  Reload();
}

void MenuTabZukan_Ex::Reload() {
  isLoading = true;
  if (eng::UiImage* board = ContentsParent.get()) {
    // Copied: destroying takes each child out of the list being walked.
    const std::vector<eng::Object*> old = board->object().children();
    for (eng::Object* child : old) child->destroy();
  }
  invoke("LoadItems", kLoadDelay);
}

void MenuTabZukan_Ex::LoadItems() {
  const eng::Prefab* page = current_list == kRamen   ? &RamensTemplate
                            : current_list == kPasta ? &PastaTemplate
                                                     : &LastBossTemplate;
  eng::UiImage* board = ContentsParent.get();
  if (board && *page) {
    eng::Object& parent = board->object();
    eng::Object* spawned = world().spawn(*page, parent.position(), parent.rotation(), &parent);
    if (MenuZukanObj* entries = spawned ? spawned->get<MenuZukanObj>() : nullptr) {
      std::array<bool, MenuZukanObj::kEntries> open{};
      const auto keys = Keys(current_list);
      for (int i = 0; i < MenuZukanObj::kEntries; ++i)
        open[i] = keys[i] && SaveData::GetInt(keys[i]) == 1;
      entries->SetObj(open);
    }
  }
  // Reached even when no page could be spawned; otherwise the arrows would stay dead.
  isLoading = false;
}

void MenuTabZukan_Ex::SelectRight() {
  TurnPage(1);
}

void MenuTabZukan_Ex::SelectLeft() {
  TurnPage(-1);
}

void MenuTabZukan_Ex::TurnPage(int step) {
  if (isLoading) return;
  if (SoundManager) SoundManager->PlaySE(1);
  // Past either end the page stays and is built again.
  current_list = std::clamp(current_list + step, kRamen, kLastBoss);
  // Page 1 shows only the right arrow, page 2 both, page 3 only the left.
  SetActive(LeftBtn, current_list > kRamen);
  SetActive(RightBtn, current_list < kLastBoss);
  Reload();
}

}  // namespace game
