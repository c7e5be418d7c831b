#pragma once
// A development scene that lays out the game's look on one screen: the two
// characters with their faces, the big button in every language, the table.
// Nothing in the game leads here; the console loads it to check the art.

namespace eng {
class World;
}

namespace game {

inline constexpr const char* SCENE_STYLE = "StyleScene";
void BuildStyleGallery(eng::World& world);

}  // namespace game
