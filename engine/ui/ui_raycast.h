#pragma once
// Which element a touch lands on.
#include "engine/core/math.h"

namespace eng {

class Object;
class World;

// The topmost element under a screen point (pixels, y down) that touches can
// hit: active, on a drawing canvas, with a switched-on raycast-target graphic
// whose rectangle holds the point, and not under a panel group that lets
// touches through. Nothing when the point is over no such element.
Object* raycast_ui(World& world, Vec2 screen);

}  // namespace eng
