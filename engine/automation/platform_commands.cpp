#include "engine/automation/platform_commands.h"

#include "engine/automation/console.h"
#include "engine/core/world.h"
#include "engine/platform/browser.h"

namespace eng {

void add_platform_commands(Console& console, World& world) {
  console.add("urls", 0, 0, [&console, &world](const Console::Args&) {
    std::string line = "urls=";
    if (Browser* browser = world.service<Browser>()) {
      const auto opened = browser->take_opened();
      for (size_t i = 0; i < opened.size(); ++i) line += (i ? "," : "") + opened[i];
    }
    console.reply(line);
  });
}

}  // namespace eng
