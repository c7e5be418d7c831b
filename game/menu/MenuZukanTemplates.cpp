/*
 * Lays out the picture book tab and the templates of its three pages. ZukanTabTemplate places the
 * board and the arrows and gives the tab its Page templates; no page is built until the tab spawns
 * one. Each entry starts closed, with a darkened picture and an inactive name picture, and
 * MenuZukanObj::SetObj then opens those already won.
 */
#include <string>

#include "engine/core/object.h"
#include "game/menu/MenuTabTemplates.h"
#include "game/menu/MenuTabZukan_Ex.h"
#include "game/menu/MenuZukanObj.h"
#include "game/menu/SpawnTab.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr eng::Color kInk{0x4A / 255.0f, 0x2A / 255.0f, 0x1A / 255.0f, 1};
// A hidden entry is its own dark shadow: the shape teases, nothing more.
constexpr eng::Color kHiddenEntry{0.24f, 0.17f, 0.14f, 0.9f};

// Keeps the index from 0, so i = 2 gives "Objs[2]", while the picture files of that entry end in
// "_3".
std::string Indexed(const char* field, int i) {
  return std::string(field) + "[" + std::to_string(i) + "]";
}

// A page of three entries: "Zukan/<kind>_1" to "_3" with their names
// "Zukan/name_<kind>_1" to "_3", under the page's title "Zukan/page_<kind>".
eng::Prefab Page(const char* name, std::string kind) {
  // kind is copied into the function, which runs at each spawn, after Page has returned.
  return {name, [kind](eng::Object& root) {
            FillParent(root);
            MenuZukanObj& page = root.add<MenuZukanObj>();
            Image(root, "ZukanPageTitle", {206, 134, 500, 110},
                  LoadLocalizedSprite("Zukan", "page_" + kind))
                .raycast_target = false;
            for (int i = 0; i < MenuZukanObj::kEntries; ++i) {
              const std::string entry = kind + "_" + std::to_string(i + 1);
              // Plates are 280 high and 298 apart: their tops are at 262, 560 and 858, so the last
              // ends at 1138, just above the arrows at 1160.
              eng::UiImage& plate =
                  Image(root, "ZukanPlate0" + std::to_string(i + 1),
                        {40, 262.0f + i * 298, 832, 280}, LoadSprite("Zukan/entry_plate"));
              plate.raycast_target = false;
              eng::UiImage& picture = Image(plate.object(), Indexed("Objs", i), {22, 12, 256, 256},
                                            LoadSprite("Zukan/" + entry));
              picture.preserve_aspect = true;
              picture.color = kHiddenEntry;
              page.Objs[i] = &picture;
              eng::UiText& text =
                  Label(plate.object(), Indexed("names", i), {296, 85, 500, 110}, 64, kInk);
              text.bold = true;
              page.names[i] = &text;
              // Takes the same box as the text; SetObj clears the text when it shows this picture,
              // so the two do not overlap.
              eng::UiImage& title = Image(plate.object(), Indexed("nameImgs", i),
                                          {296, 85, 500, 110}, LoadSprite("Zukan/name_" + entry));
              title.object().set_active(false);
              page.nameImgs[i] = &title;
            }
          }};
}

}  // namespace

eng::Prefab ZukanTabTemplate() {
  return {"TabZukanObj", [](eng::Object& root) {
            FillParent(root);
            MenuTabZukan_Ex& tab = root.add<MenuTabZukan_Ex>();
            tab.ContentsParent =
                &Image(root, "ContentsParent", {0, 0, 912, 1300}, LoadSprite("Menu/zukan_board"));
            tab.RamensTemplate = Page("RamensTemplate", "ramen");
            tab.PastaTemplate = Page("PastaTemplate", "pasta");
            tab.LastBossTemplate = Page("LastBossTemplate", "boss");
            // Kept outside ContentsParent, because Reload destroys all its children at each page
            // turn.
            tab.LeftBtn = &ButtonImage(root, "LeftBtn", {60, 1160, 130, 130},
                                       LoadSprite("Menu/arrow_left"), tab, "SelectLeft");
            tab.RightBtn = &ButtonImage(root, "RightBtn", {722, 1160, 130, 130},
                                        LoadSprite("Menu/arrow_right"), tab, "SelectRight");
          }};
}

}  // namespace game
