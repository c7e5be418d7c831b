// What a noodle clear earns: the item of the score's band on every stage of
// the three sides, recorded in the save, and its name on the result screen in
// the player's language.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ui_text.h"
#include "game/common/Util.h"
#include "game/results/ItemAward_Ex.h"
#include "game/results/ResultManager_Ex.h"
#include "game_fixture.h"

namespace game {
namespace {

using M = MainController;
using Saved = std::vector<std::pair<std::string, int32_t>>;

// The lowest and highest score of items 1 to 3, and the lowest of item 4.
struct StageBands {
  NoodleSide side;
  const char* word;  // the key's side word
  // Already ends in the zero of a two-digit stage number, so appending stage 2 to EX_P0 gives
  // EX_P02. This holds for stages 1 to 9.
  int stage;
  // Both ends belong to the band, and band[k - 1] is the one for item k.
  std::array<std::pair<int, int>, 3> band;
  int item4_from;
};

// In each row a band begins one above the end of the band before: 10 to 19, 20 to 34, 35 to 49,
// then 50 and up. Trying both ends of each band therefore pins down every border; keep the rows
// free of gaps when changing them.
constexpr StageBands kBands[] = {
    {NoodleSide::Ramen, "EX_G0", 1, {{{10, 19}, {20, 34}, {35, 49}}}, 50},
    {NoodleSide::Ramen, "EX_G0", 2, {{{2, 3}, {4, 5}, {6, 7}}}, 8},
    {NoodleSide::Ramen, "EX_G0", 3, {{{50, 99}, {100, 149}, {150, 199}}}, 200},
    {NoodleSide::Pasta, "EX_P0", 1, {{{30, 59}, {60, 89}, {90, 129}}}, 130},
    {NoodleSide::Pasta, "EX_P0", 2, {{{750, 999}, {1000, 1249}, {1250, 1499}}}, 1500},
    {NoodleSide::Pasta, "EX_P0", 3, {{{100, 149}, {150, 199}, {200, 249}}}, 250},
    {NoodleSide::LastBoss, "EX_LB0", 1, {{{10, 19}, {20, 29}, {30, 39}}}, 40},
    {NoodleSide::LastBoss, "EX_LB0", 2, {{{5, 9}, {10, 14}, {15, 19}}}, 20},
    {NoodleSide::LastBoss, "EX_LB0", 3, {{{10, 24}, {25, 34}, {35, 44}}}, 45},
    {NoodleSide::LastBoss, "EX_LB0", 4, {{{3, 5}, {6, 8}, {9, 11}}}, 12},
};

// GetItem takes no arguments and works from these statics. All three flags are written each time,
// since one left over from an earlier case would leave two sides chosen at once.
void Play(NoodleSide side, int stage, int score) {
  M::isramen = side == NoodleSide::Ramen;
  M::ispasta = side == NoodleSide::Pasta;
  M::isboss = side == NoodleSide::LastBoss;
  M::selectStage = stage;
  M::resultScore = score;
}

class ResultEx : public test_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
  }
};

TEST_F(ResultEx, EveryBandEdgeOfEveryStageAwardsItsItemAndWritesOnlyItsKey) {
  for (const StageBands& s : kBands) {
    std::vector<std::pair<int, int>> cases;  // score, item
    for (int k = 1; k <= 3; ++k) {
      cases.push_back({s.band[k - 1].first, k});
      cases.push_back({s.band[k - 1].second, k});
    }
    cases.push_back({s.item4_from, 4});
    // The largest 32-bit int: item 4 has no upper limit.
    cases.push_back({2147483647, 4});
    for (const auto& [score, k] : cases) {
      const std::string key = s.word + std::to_string(s.stage) + "_Item_" + std::to_string(k);
      // Emptied for every score, so that the one pair expected below also proves no other key was
      // written.
      store().delete_all();
      Play(s.side, s.stage, score);
      const ItemEntry* item = ItemAward_Ex::GetItem();
      ASSERT_NE(item, nullptr) << key << " score " << score;
      EXPECT_STREQ(item->key, key.c_str()) << "score " << score;
      EXPECT_EQ(store().all(), (Saved{{key, 1}})) << key << " score " << score;
      // Item 1 begins where the stage is cleared.
      EXPECT_EQ(ResultManager_Ex::Judge(s.side, s.stage, s.band[0].first - 1),
                ResultManager_Ex::Judgement::GameOver)
          << key;
      EXPECT_EQ(ResultManager_Ex::Judge(s.side, s.stage, score), ResultManager_Ex::Judgement::Clear)
          << key << " score " << score;
    }
  }
}

TEST_F(ResultEx, AStageTheSideLacksAwardsNothing) {
  // Stage 0, a negative stage, and the number just past each side's last: Ramen and Pasta have
  // three stages, LastBoss four.
  const std::pair<NoodleSide, int> cases[] = {{NoodleSide::Ramen, 0},
                                              {NoodleSide::Ramen, 4},
                                              {NoodleSide::Pasta, 4},
                                              {NoodleSide::LastBoss, 5},
                                              {NoodleSide::LastBoss, -1}};
  for (const auto& [side, stage] : cases) {
    store().delete_all();
    // 1000 would clear any stage in kBands, the highest threshold being 750, so getting nothing
    // can only be due to the stage number.
    Play(side, stage, 1000);
    EXPECT_EQ(ItemAward_Ex::GetItem(), nullptr) << stage;
    EXPECT_TRUE(store().all().empty()) << stage;
    EXPECT_EQ(ResultManager_Ex::Judge(side, stage, 1000), ResultManager_Ex::Judgement::None);
  }
}

TEST_F(ResultEx, TheClearWindowNamesTheItemInThePlayersLanguage) {
  const std::pair<int, const char*> cases[] = {
      {eng::kLanguageJapanese, "フライ返し"},     {eng::kLanguageEnglish, "Spatula"},
      {eng::kLanguageKorean, "뒤집개"},           {eng::kLanguageChineseSimplified, "锅铲"},
      {eng::kLanguageChineseTraditional, "鍋鏟"}, {eng::kLanguageOther, "フライ返し"}};
  for (const auto& [code, name] : cases) {
    // Set before the scene loads, so that the label is filled in this language. kLanguageOther
    // falls back to the Japanese name.
    device_.language_code = code;
    // 750 is the lowest clearing score of this stage, so each pass earns item 1.
    Play(NoodleSide::Pasta, 2, 750);
    ASSERT_TRUE(world().load_scene_now(Util::SCENE_RESULT_EX));
    Run(1.0 / 60);
    const eng::Object* label = world().find("ItemText", true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get<eng::UiText>()->text, name) << code;
    // The save is not emptied between languages, so this also shows that earning the item again
    // leaves its value at 1.
    EXPECT_EQ(store().get("EX_P02_Item_1", 0), 1);
  }
}

}  // namespace
}  // namespace game
