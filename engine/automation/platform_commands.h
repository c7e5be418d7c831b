#pragma once
// The console's view of what the game asked of the platform.

namespace eng {

class Console;
class World;

// `urls`: the addresses opened since the last call.
void add_platform_commands(Console& console, World& world);

}  // namespace eng
