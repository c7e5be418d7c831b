#pragma once
// The services every running game has besides its screen and store: input,
// the UI's pointer events, both tween libraries, 2D physics and the browser.
// The game and the game tests install the same list, in the same order.
#include <string>

namespace eng {

class World;

// `browser_program` empty: addresses are only recorded (headless runs, tests).
void add_play_services(World& world, std::string browser_program);

}  // namespace eng
