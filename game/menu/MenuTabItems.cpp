#include "game/menu/MenuTabItems.h"

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/resources.h"
#include "engine/ui/button.h"
#include "game/common/GameContext.h"
#include "game/common/LocalizeUtil.h"
#include "game/results/ItemCatalogue_Ex.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr int kColumns = 4;
constexpr float kCell = 200, kCellGap = 28, kRow = 258;
// Not yet owned: the item's own outline, filled dark, so the shape teases.
// The tint is near black: a lighter one let the light bread-side pictures
// show through, faded but whole.
constexpr eng::Color kLocked{0.12f, 0.08f, 0.06f, 0.55f};
constexpr eng::Color kOwned{1, 1, 1, 1};
constexpr eng::Color kInk{0x4A / 255.0f, 0x2A / 255.0f, 0x1A / 255.0f, 1};

// A name set on one line at 26 pixels when it fits the cell, else smaller, so
// the long ones break into two lines that stay clear of the next row. Wide
// letters count one em, the narrow Latin ones a little over half.
int NameSize(std::string_view name) {
  float ems = 0;
  for (unsigned char c : name) {
    if ((c & 0xC0) == 0x80) continue;
    ems += c >= 0xE0 ? 1.0f : c >= 0x80 ? 0.6f : 0.55f;
  }
  return ems * 26 <= kCell + 20 ? 26 : 22;
}

std::string Indexed(const char* name, bool gohan, int i) {
  return std::string(gohan ? "Gohan" : "Pan") + name + "[" + std::to_string(i) + "]";
}

}  // namespace

MenuTabItems::MenuTabItems() {
  expose("LoadItems", [this] { LoadItems(); });
}

std::string MenuTabItems::CellName(bool gohan, int index) {
  return Indexed("Items", gohan, index);
}

std::string MenuTabItems::PictureName(bool gohan, int index) {
  return Indexed("ItemPictures", gohan, index);
}

std::string MenuTabItems::LabelName(bool gohan, int index) {
  return Indexed("ItemNames", gohan, index);
}

const ItemEntry* MenuTabItems::Entries(bool gohan, int list, int& count) {
  if (list == kMainList) {
    count = ItemCatalogue::kItemsPerSide;
    return ItemCatalogue::Items(gohan).data();
  }
  if (list == kChallengeList) {
    count = ItemCatalogue::kStages;
    return ItemCatalogue::ChallengeItems(gohan).data();
  }
  if (list == kNoodleList || list == kLastBossList) {
    const NoodleSide side = list == kLastBossList ? NoodleSide::LastBoss
                            : gohan               ? NoodleSide::Ramen
                                                  : NoodleSide::Pasta;
    const std::span<const ItemEntry> items = ItemCatalogue_Ex::Items(side);
    count = static_cast<int>(items.size());
    return items.data();
  }
  count = 0;
  return nullptr;
}

bool MenuTabItems::Owned(const ItemEntry& item) {
  return SaveData::GetInt(item.key) > 0;
}

void MenuTabItems::SetItems(bool ismodegohan) {
  if (isLoading) return;
  if (isInit && ismodegohan == isModeGohan) return;
  isModeGohan = ismodegohan;
  Refill();
  isInit = true;
}

void MenuTabItems::Refill() {
  isLoading = true;
  if (eng::Object* parent = ContentsParent.get()) {
    // Copied: destroying takes each child out of the list being walked.
    const std::vector<eng::Object*> old = parent->children();
    for (eng::Object* child : old) child->destroy();
  }
  invoke("LoadItems", kLoadDelay);
}

void MenuTabItems::LoadItems() {
  eng::Object* parent = ContentsParent.get();
  int count = 0;
  const ItemEntry* items = Entries(isModeGohan, current_list, count);
  if (parent && items) {
    const Sprite ownedBack = LoadSprite("Menu/item_cell");
    const Sprite lockedBack = LoadSprite("Menu/item_cell_locked");
    eng::Resources* resources = world().service<eng::Resources>();
    const Lang lang = CurrentLang();
    for (int i = 0; i < count; ++i) {
      const ItemEntry& item = items[i];
      const bool owned = Owned(item);
      const float x = gridLeft + (i % kColumns) * (kCell + kCellGap);
      const float y = gridTop + (i / kColumns) * kRow;
      eng::UiImage& cell = Image(*parent, CellName(isModeGohan, i), {x, y, kCell, kCell},
                                 owned ? ownedBack : lockedBack);
      eng::UiImage& picture = FullImage(cell.object(), PictureName(isModeGohan, i),
                                        resources ? resources->picture(item.Picture()) : nullptr);
      picture.preserve_aspect = true;
      picture.raycast_target = false;
      // The picture, not the dish behind it, carries the owned or locked look.
      picture.color = owned ? kOwned : kLocked;
      const char* text = owned ? item.Name(lang) : "???";
      eng::UiText& name = Label(*parent, LabelName(isModeGohan, i),
                                {x - 12, y + kCell - 2, kCell + 24, 52}, NameSize(text), kInk);
      name.text = text;
      name.line_spacing = 0.9f;
      name.bold = true;
      if (!owned) continue;
      cell.object().add<eng::Button>().on_click([ref = eng::Ref<MenuTabItems>(this), &item] {
        if (MenuTabItems* tab = ref.get(); tab && tab->onSelect) tab->onSelect(item);
      });
    }
  }
  OnFilled();
  isLoading = false;
}

}  // namespace game
