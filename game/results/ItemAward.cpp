/*
 * Turns the last result into an award: GetItem reads the mode, stage and score from
 * MainController, finds the stage's bands, lets Band choose item 1 to 4, and records the catalogue
 * entry's key in SaveData.
 */
#include "game/results/ItemAward.h"

#include "game/common/GameContext.h"
#include "game/common/MainController.h"

namespace game {
namespace {

using Side = std::array<ScoreBands, ItemCatalogue::kStages>;

// Stage 1 to 5; items 1 to 3 as {lowest, highest}.
constexpr Side kGohanBands{{
    {{{{5, 9}, {10, 15}, {16, 19}}}},
    {{{{10, 19}, {20, 24}, {25, 29}}}},
    {{{{5, 9}, {10, 12}, {13, 14}}}},
    {{{{30, 49}, {50, 79}, {80, 119}}}},
    {{{{5, 7}, {8, 11}, {12, 14}}}},
}};

constexpr Side kPanBands{{
    {{{{100, 249}, {250, 349}, {350, 449}}}},
    {{{{20, 29}, {30, 39}, {40, 49}}}},
    {{{{3, 4}, {5, 6}, {7, 9}}}},
    {{{{5, 9}, {10, 14}, {15, 19}}}},
    {{{{1, 2}, {3, 5}, {6, 7}}}},
}};

}  // namespace

int ScoreBands::Band(int score) const {
  for (int k = 0; k < 3; ++k) {
    // Rice stage 3 with a score of 12 misses {5, 9}, fits {10, 12} at k 1 and so returns 2.
    if (score >= range[k][0] && score <= range[k][1]) return k + 1;
  }
  return 4;
}

const ScoreBands* ItemAward::Bands(bool gohan, int stage) {
  if (stage < 1 || stage > ItemCatalogue::kStages) return nullptr;
  return &(gohan ? kGohanBands : kPanBands)[stage - 1];
}

const ItemEntry* ItemAward::GetItem() {
  const bool gohan = MainController::ismodegohan;
  const int stage = MainController::selectStage;
  const ItemEntry* item = nullptr;
  // Challenge mode skips the bands, so the score plays no part there.
  if (MainController::isomakemode) {
    item = ItemCatalogue::ChallengeItem(gohan, stage);
  } else if (const ScoreBands* bands = Bands(gohan, stage)) {
    item = ItemCatalogue::Item(gohan, stage, bands->Band(MainController::resultScore));
  }
  // Outside the stages item is still null, and nothing is saved.
  if (item) SaveData::SetInt(item->key, 1);
  return item;
}

}  // namespace game
