/*
 * Gives scripts two platform hooks: the addresses the game opened, as one comma-separated reply,
 * and a simulated change of window focus. Both look their service up when the command runs, and
 * they treat its absence differently: urls answers with an empty list, while focus fails.
 */
#include "engine/automation/platform_commands.h"

#include "engine/automation/console.h"
#include "engine/core/world.h"
#include "engine/platform/browser.h"
#include "engine/platform/lifecycle.h"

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
  // The window's focus as the player would take it away and give it back.
  console.add("focus", 1, 1, [&world](const Console::Args& a) {
    Lifecycle* lifecycle = world.service<Lifecycle>();
    if (!lifecycle) console_fail("this run has no window focus to change");
    if (a[0] != "lost" && a[0] != "gained") console_fail("focus takes 'lost' or 'gained'");
    lifecycle->set_away(a[0] == "lost");
  });
}

}  // namespace eng
