#pragma once
// The foot both side selects share: back to the title and the collection.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

// The pictures live with the side selects' own art.
inline constexpr const char* kModeSelectFolder = "ModeSelect";

void AddSideSelectFoot(eng::Object& screen, eng::Behaviour& manager);

}  // namespace game
