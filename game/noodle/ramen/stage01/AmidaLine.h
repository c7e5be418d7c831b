#pragma once
// A rung of the ladder: its row, and whether it is the left rung of the row
// (joining columns 0 and 1) or the right one (columns 1 and 2).

namespace game {

struct AmidaLine {
  int line = 0;
  bool isLeft = false;
};

}  // namespace game
