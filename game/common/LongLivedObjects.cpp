#include "game/common/LongLivedObjects.h"

#include "engine/core/world.h"
#include "engine/ui/ui_system.h"
#include "game/common/AdManager.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/MainController.h"
#include "game/common/SoundManager.h"

namespace game {

void EnsureLongLivedObjects(eng::World& world) {
  if (!world.find_of_type<MainController>(true)) {
    eng::Object& o = world.create("MainController");
    o.add<MainController>();
    o.dont_destroy_on_load();
  }
  if (!world.find_of_type<LocalizeUtil>(true)) {
    // Marks itself persistent when it wakes as the shared instance.
    world.create("LocalizeUtil").add<LocalizeUtil>();
  }
  if (!world.find_of_type<AdManager>(true)) {
    eng::Object& o = world.create("AdManager");
    o.set_tag(AdManager::kTag);
    o.add<AdManager>();
    o.dont_destroy_on_load();
  }
  if (!world.find_of_type<SoundManager>(true)) {
    eng::Object& o = world.create("Sound");
    o.set_tag("Sound");
    o.add<SoundManager>();
    o.dont_destroy_on_load();  // at once: a scene may change before its first frame
  }
  // Labels set in this scene use the font face of the player's language.
  if (auto* ui = world.service<eng::UiSystem>()) {
    static constexpr int kFaces[] = {0, 0, 1, 2, 3};  // J, E, K, S, T
    ui->set_text_language(kFaces[static_cast<int>(CurrentLang())]);
  }
}

}  // namespace game
