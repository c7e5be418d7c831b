#pragma once
// The picture book of the challenge and noodle menu: three pages (ramen,
// pasta, last boss) of three entries, each revealed once the battle it
// belongs to has been won. The same book for both sides. A page is asked for
// and built half a second later; arrows pressed in between are ignored.
#include <array>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/common/SoundManager.h"

namespace game {

class MenuTabZukan_Ex : public eng::Behaviour {
 public:
  static constexpr int kRamen = 1, kPasta = 2, kLastBoss = 3;
  static constexpr double kLoadDelay = 0.5;

  eng::Ref<eng::UiImage> LeftBtn, RightBtn;
  // The page's parent; its own picture is the book's board.
  eng::Ref<eng::UiImage> ContentsParent;
  eng::Prefab RamensTemplate, PastaTemplate, LastBossTemplate;
  int current_list = kRamen;
  bool isLoading = false;
  bool isInit = false;
  eng::Ref<game::SoundManager> SoundManager;
  std::string spname;

  MenuTabZukan_Ex();

  // The keys that reveal entries 1..3 of page 1..3.
  static std::array<const char*, 3> Keys(int page);

  void SetZukans();
  void LoadItems();
  void SelectRight();
  void SelectLeft();

 protected:
  void awake() override;

 private:
  void TurnPage(int step);
  void Reload();
};

}  // namespace game
