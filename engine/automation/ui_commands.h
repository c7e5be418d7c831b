#pragma once
// The console's pointer commands, `show` and `where`: a script touches the
// screen as a player would, on objects found by name, and reads back what an
// object shows, or where every copy of a name is.

namespace eng {

class Console;
class World;

// Needs the world's Input; the pointer commands fail without one.
void add_ui_commands(Console& console, World& world);

}  // namespace eng
