/*
 * Installs the shared services on a world in one fixed order. UiSystem, Tween and PathTween are
 * handed the world itself, and the program string is moved on to Browser.
 */
#include "engine/automation/play_services.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/browser.h"
#include "engine/platform/input.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"

namespace eng {

void add_play_services(World& world, std::string browser_program) {
  world.add_service<Input>();  // before the UI: events read this frame's pointer
  world.add_service<UiSystem>(world);
  world.add_service<Tween>(world);
  world.add_service<PathTween>(world);
  world.add_service<Physics2D>();
  world.add_service<Browser>(std::move(browser_program));
}

}  // namespace eng
