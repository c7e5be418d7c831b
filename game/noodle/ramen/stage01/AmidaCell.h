#pragma once
// A point of the ladder the bowl can stand on: its number (row × 3 +
// column), its column and its row.

namespace game {

struct AmidaCell {
  int index = 0;
  int colmn = 0;
  int line = 0;
};

}  // namespace game
