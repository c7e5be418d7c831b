#pragma once
// The console's commands for scenes, time, the save store, fields and operations.

namespace eng {

class Console;
class Fields;
class SaveStore;
class World;

void add_core_commands(Console& console, World& world, SaveStore& store, Fields& fields);

}  // namespace eng
