/*
 * Picks a noodle award in one chain: PlayedSide names the side, Bands finds the stage's ranges,
 * Band turns the score into an item number, and the catalogue entry's key is saved as owned.
 */
#include "game/results/ItemAward_Ex.h"

#include <array>

#include "game/common/GameContext.h"
#include "game/common/MainController.h"

namespace game {
namespace {

// Stage by stage; items 1 to 3 as {lowest, highest}.
constexpr std::array<ScoreBands, ItemCatalogue_Ex::kRamenStages> kRamenBands{{
    {{{{10, 19}, {20, 34}, {35, 49}}}},
    {{{{2, 3}, {4, 5}, {6, 7}}}},
    {{{{50, 99}, {100, 149}, {150, 199}}}},
}};

constexpr std::array<ScoreBands, ItemCatalogue_Ex::kPastaStages> kPastaBands{{
    {{{{30, 59}, {60, 89}, {90, 129}}}},
    {{{{750, 999}, {1000, 1249}, {1250, 1499}}}},
    {{{{100, 149}, {150, 199}, {200, 249}}}},
}};

constexpr std::array<ScoreBands, ItemCatalogue_Ex::kLastBossStages> kLastBossBands{{
    {{{{10, 19}, {20, 29}, {30, 39}}}},
    {{{{5, 9}, {10, 14}, {15, 19}}}},
    {{{{10, 24}, {25, 34}, {35, 44}}}},
    {{{{3, 5}, {6, 8}, {9, 11}}}},
}};

}  // namespace

const ScoreBands* ItemAward_Ex::Bands(NoodleSide side, int stage) {
  // The limit depends on the side: stage 4 passes for LastBoss but gives nullptr for Ramen and
  // Pasta, whose tables have three rows.
  if (stage < 1 || stage > ItemCatalogue_Ex::Stages(side)) return nullptr;
  switch (side) {
    case NoodleSide::Ramen:
      return &kRamenBands[stage - 1];
    case NoodleSide::Pasta:
      return &kPastaBands[stage - 1];
    case NoodleSide::LastBoss:
      return &kLastBossBands[stage - 1];
  }
  return nullptr;
}

NoodleSide ItemAward_Ex::PlayedSide() {
  if (MainController::isboss) return NoodleSide::LastBoss;
  return MainController::isramen ? NoodleSide::Ramen : NoodleSide::Pasta;
}

const ItemEntry* ItemAward_Ex::GetItem() {
  const NoodleSide side = PlayedSide();
  const int stage = MainController::selectStage;
  const ScoreBands* bands = Bands(side, stage);
  // Must come before Band is called through the pointer. Ramen stage 3 with a score of 120 lies in
  // {100, 149}, the second range, so item 2 is fetched.
  if (!bands) return nullptr;
  const ItemEntry* item =
      ItemCatalogue_Ex::Item(side, stage, bands->Band(MainController::resultScore));
  if (item) SaveData::SetInt(item->key, 1);
  return item;
}

}  // namespace game
