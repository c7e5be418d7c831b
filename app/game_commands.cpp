/*
 * Registers the `sounds` command, which replies with the entries TakeJournal returns, joined by
 * commas, or with a bare `sounds=` when there is no sound manager.
 */
#include "app/game_commands.h"

#include "engine/automation/console.h"
#include "game/common/SoundManager.h"

namespace app {

void add_game_commands(eng::Console& console) {
  console.add("sounds", 0, 0, [&console](const eng::Console::Args&) {
    std::string line = "sounds=";
    if (game::SoundManager* sound = game::FindSound()) {
      const auto journal = sound->TakeJournal();
      for (size_t i = 0; i < journal.size(); ++i) line += (i ? "," : "") + journal[i];
    }
    console.reply(line);
  });
}

}  // namespace app
