#pragma once

namespace game {

// The fully unlocked save of the development host, written over an emptied store.
void WriteDevelopmentSave();

}  // namespace game
