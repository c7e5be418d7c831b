#pragma once
// The console's commands that look at the drawn screen.

namespace eng {

class Console;
class World;

void add_render_commands(Console& console, World& world);

}  // namespace eng
