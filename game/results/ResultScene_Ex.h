#pragma once

namespace eng {
class World;
}

namespace game {

// Fills a fresh "ResultScene_Ex": the result screen's layout over the noodle
// table, with the noodle sides cheering on a clear.
void BuildResultScene_Ex(eng::World& world);

}  // namespace game
