#pragma once

namespace eng {
class World;
}

namespace game {

// The objects that live for the whole run: the controller of the game state,
// the language, the ads and the sound. Every scene asks for them when it is
// built, so whichever scene comes first creates them, exactly once.
void EnsureLongLivedObjects(eng::World& world);

}  // namespace game
