#include "game/common/LongLivedObjects.h"

#include "engine/core/world.h"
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
  if (!world.find_of_type<SoundManager>(true)) {
    eng::Object& o = world.create("Sound");
    o.set_tag("Sound");
    o.add<SoundManager>();
    o.dont_destroy_on_load();  // at once: a scene may change before its first frame
  }
}

}  // namespace game
