#pragma once
// Console commands that read the game itself rather than the engine.

namespace eng {
class Console;
}

namespace app {

void add_game_commands(eng::Console& console);

}  // namespace app
