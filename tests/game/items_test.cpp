// What a clear earns: the item of the score's band, or the stage's own item in
// challenge mode, recorded in the save; and the catalogue's keys, names and
// pictures against an independent copy of the item list kept here.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/device.h"
#include "game/common/LocalizeUtil.h"
#include "game/common/Util.h"
#include "game/results/ItemAward.h"
#include "game/results/ItemCatalogue.h"
#include "game_fixture.h"

namespace game {
namespace {

using M = MainController;
using Saved = std::vector<std::pair<std::string, int32_t>>;

// The score bands, stage by stage: the lowest and highest score of items 1 to
// 3, and the lowest of item 4 (which has no top).
struct StageBands {
  // Counted from 1, as MainController::selectStage is.
  int stage;
  // Both ends belong to the band, and item k stands at index k - 1. Each band starts one above the
  // end of the one before, so no score falls between two items: in rice stage 4, 79 earns item 2
  // and 80 earns item 3.
  std::array<std::pair<int, int>, 3> band;
  // One above the end of the third band. Any score from here up earns item 4.
  int item4_from;
};

// The first number of each stage is also its clearing score, listed again in kRiceThreshold; a
// changed band 1 has to be changed in both places.
constexpr StageBands kRiceBands[] = {
    {1, {{{5, 9}, {10, 15}, {16, 19}}}, 20}, {2, {{{10, 19}, {20, 24}, {25, 29}}}, 30},
    {3, {{{5, 9}, {10, 12}, {13, 14}}}, 15}, {4, {{{30, 49}, {50, 79}, {80, 119}}}, 120},
    {5, {{{5, 7}, {8, 11}, {12, 14}}}, 15},
};

// Must have as many stages as kRiceBands, because the band test picks one of the two arrays with a
// conditional and loops over the result, which works only while their types are the same.
constexpr StageBands kBreadBands[] = {
    {1, {{{100, 249}, {250, 349}, {350, 449}}}, 450},
    {2, {{{20, 29}, {30, 39}, {40, 49}}}, 50},
    {3, {{{3, 4}, {5, 6}, {7, 9}}}, 10},
    {4, {{{5, 9}, {10, 14}, {15, 19}}}, 20},
    {5, {{{1, 2}, {3, 5}, {6, 7}}}, 8},
};

// The lowest clearing score of stages 1 to 5.
constexpr int kRiceThreshold[] = {5, 10, 5, 30, 5};
// Written out apart from the bands, so that ClearThreshold is held against a number of its own.
// Index 0 is stage 1.
constexpr int kBreadThreshold[] = {100, 20, 3, 5, 1};

// One row per item. The rows must stand in the order in which AllItems gathers the catalogue,
// since the name test pairs the two by index.
struct Names {
  const char* key;
  // The column order is matched by the langs array in the name test; moving a column means moving
  // the entry there as well.
  std::array<const char*, 5> name;  // Japanese, English, Korean, Simplified, Traditional
};

// Every item with its five names: rice items stage by stage, bread items, then
// the challenge items of rice and of bread.
constexpr Names kTable[] = {
    {"G01_Item_1", {"古めのみそ", "Old Miso", "오래된 된장", "较旧的味噌", "放有點久的味噌"}},
    {"G01_Item_2",
     {"つんできた茶葉", "Freshly Picked Tea Leaves", "갓 딴 찻잎", "采摘的茶叶", "摘來的茶葉"}},
    {"G01_Item_3", {"カニのみそ汁", "Crab Miso Soup", "꽃게 된장국", "螃蟹味噌汤", "螃蟹味噌湯"}},
    {"G01_Item_4", {"高級玉露", "High-Quality Green Tea", "고급 녹차", "高级绿茶", "高級綠茶"}},
    {"G02_Item_1", {"海苔のカス", "Bits of Seaweed", "김가루", "海苔碎屑", "海苔渣"}},
    {"G02_Item_2", {"カピカピごはん", "Dried-out Rice", "바싹 마른 밥", "干米饭", "乾巴巴的白飯"}},
    {"G02_Item_3", {"有明産上級海苔", "High-Grade Seaweed", "고급 김", "高级海苔", "高級海苔"}},
    {"G02_Item_4",
     {"高級ブランド米", "High-Quality Brand Rice", "고급 브랜드 쌀", "高级品牌大米", "高級品牌米"}},
    {"G03_Item_1", {"梅干しの種", "Pickled Plum Pit", "매실장아찌 씨", "梅干的核", "梅乾籽"}},
    {"G03_Item_2", {"めざし", "Dried Sardine", "말린 정어리", "咸沙丁鱼干串", "鹹沙丁魚串"}},
    {"G03_Item_3",
     {"紀州の梅干し", "High-Quality Pickled Plum", "고급 매실장아찌", "高级梅干", "高級梅乾"}},
    {"G03_Item_4",
     {"脂がのった関サバ", "Fatty Mackerel", "오동통한 고등어", "肥青花鱼", "油脂肥美的鯖魚"}},
    {"G04_Item_1", {"たらこの粒", "Cod Eggs", "명란젓 부스러기", "鳕鱼子的颗粒", "鱈魚子的顆粒"}},
    {"G04_Item_2", {"卵の白身", "Egg White", "계란 흰자", "蛋白", "蛋白"}},
    {"G04_Item_3", {"博多辛子明太子", "Spicy Cod Roe", "매운 명란젓", "芥末明太子", "辣明太子"}},
    {"G04_Item_4",
     {"築地の卵焼き", "Fluffy Rolled Egg", "폭신폭신 계란말이", "嫩煎蛋", "鬆軟的煎蛋卷"}},
    {"G05_Item_1", {"漬物石", "Pickling Stone", "누름돌", "压咸菜的石头", "重石"}},
    {"G05_Item_2", {"納豆のワラ", "Natto Straw", "낫토용 볏짚", "做纳豆用的稻草", "納豆的稻草"}},
    {"G05_Item_3",
     {"特選京漬物", "Special Selection of Pickles", "특선 장아찌", "精选酱菜", "特選醬菜"}},
    {"G05_Item_4",
     {"高級 水戸の納豆", "High-Quality Natto", "최고급 낫토", "最高级纳豆", "頂級納豆"}},
    {"P01_Item_1", {"トマトのヘタ", "Tomato Cap", "토마토 꼭지", "番茄的柄", "蕃茄的蒂"}},
    {"P01_Item_2", {"こげたベーコン", "Burnt Bacon", "탄 베이컨", "煎焦了的培根", "焦掉的培根"}},
    {"P01_Item_3",
     {"オーガニックサラダ", "Organic Salad", "유기농 샐러드", "有机沙拉", "有機沙拉"}},
    {"P01_Item_4", {"熟成ベーコン", "Aged Bacon", "숙성 베이컨", "熟成培根", "熟成培根"}},
    {"P02_Item_1",
     {"コーンスープ粉末", "Corn Soup Powder", "콘 수프 분말", "即食玉米汤干粉", "玉米濃湯粉"}},
    {"P02_Item_2",
     {"フランスパン用紙袋", "Paper Bag for Baguettes", "바게트빵용 종이 봉투", "法式面包用纸袋",
      "法國麵包用紙袋"}},
    {"P02_Item_3",
     {"粒たっぷりコーンスープ", "Thick Corn Soup", "옥수수알이 씹히는 콘 수프", "料足味美玉米汤",
      "滿滿玉米粒的玉米濃湯"}},
    {"P02_Item_4",
     {"高級フランスパン", "High-Quality Baguette", "고급 바게트빵", "高级法式面包",
      "高級法國麵包"}},
    {"P03_Item_1", {"卵の殻", "Egg Shell", "계란 껍데기", "蛋壳", "蛋殼"}},
    {"P03_Item_2", {"りんごのヘタ", "Apple Stem", "사과 꼭지", "苹果的柄", "蘋果的蒂"}},
    {"P03_Item_3", {"ダブル目玉焼き", "Double Fried Egg", "쌍란 프라이", "煎双蛋", "雙蛋黃荷包蛋"}},
    {"P03_Item_4",
     {"高級Aランクりんご", "High-Quality Apple", "고급 사과", "高级苹果", "高級蘋果"}},
    {"P04_Item_1", {"パンの耳", "Bread Crust", "식빵 가장자리", "面包边", "吐司邊"}},
    {"P04_Item_2", {"牛乳パック", "Milk Carton", "우유 팩", "盒装牛奶", "牛奶盒"}},
    {"P04_Item_3",
     {"焼きたて食パン1斤", "Fresh Loaf of Bread", "갓 구운 식빵 한 덩어리", "刚烤熟的面包1斤",
      "剛出爐的吐司1斤"}},
    {"P04_Item_4", {"しぼりたて牛乳", "Fresh Milk", "갓 짠 우유", "刚挤出的牛奶", "現擠的牛奶"}},
    {"P05_Item_1",
     {"賞味期限切れかけバター", "Expired Butter", "유통기한 만료 직전의 버터", "快过期的黄油",
      "快要過期的奶油"}},
    {"P05_Item_2",
     {"ジャムのビンのフタ", "Jam Jar Lid", "잼병 뚜껑", "果酱瓶的盖子", "果醬的瓶蓋"}},
    {"P05_Item_3", {"手作りジャム", "Homemade Jam", "수제 잼", "手工果酱", "手工果醬"}},
    {"P05_Item_4",
     {"フランス産バター", "French Butter", "프랑스산 버터", "法国产黄油", "法國產奶油"}},
    {"OK_G01_Item", {"太陽の王冠", "Crown of the Sun", "태양의 왕관", "太阳王冠", "太陽王冠"}},
    {"OK_G02_Item", {"太陽の剣", "Sword of the Sun", "태양의 검", "太阳之剑", "太陽之劍"}},
    {"OK_G03_Item", {"太陽の盾", "Shield of the Sun", "태양의 방패", "太阳之盾", "太陽之盾"}},
    {"OK_G04_Item", {"太陽のバッヂ", "Badge of the Sun", "태양의 배지", "太阳徽章", "太陽徽章"}},
    {"OK_G05_Item", {"ダンディなヒゲ", "Dandy Beard", "댄디한 수염", "时髦的胡须", "優雅的鬍鬚"}},
    {"OK_P01_Item", {"月の王冠", "Crown of the Moon", "달의 왕관", "月亮王冠", "月之王冠"}},
    {"OK_P02_Item", {"月の剣", "Sword of the Moon", "달의 검", "月之剑", "月之劍"}},
    {"OK_P03_Item", {"月の盾", "Shield of the Moon", "달의 방패", "月之盾", "月之盾"}},
    {"OK_P04_Item", {"月のバッヂ", "Badge of the Moon", "달의 배지", "月亮徽章", "月之徽章"}},
    {"OK_P05_Item", {"王様のヒゲ", "King's Beard", "왕의 수염", "国王胡须", "國王的鬍鬚"}},
};

// Every test here starts with a built world, because ItemAward records its award in the save store
// that the world was given.
class Items : public test_support::GameFixture {
 protected:
  void SetUp() override {
    // The base goes first: it opens the store and resets the MainController state, and Start hands
    // that store to the world.
    GameFixture::SetUp();
    Start();
  }
  // One clear's award from a save with nothing in it.
  const ItemEntry* Award(bool gohan, bool challenge, int stage, int score) {
    // Empties the save first, so whatever store().all() holds afterwards was written by this one
    // award.
    store().delete_all();
    // GetItem takes no arguments and reads the side, the mode, the stage and the score from these
    // static fields, so all four are set before each call.
    M::ismodegohan = gohan;
    M::isomakemode = challenge;
    M::selectStage = stage;
    M::resultScore = score;
    return ItemAward::GetItem();
  }
};

// The whole catalogue in the order of kTable.
std::vector<const ItemEntry*> AllItems() {
  // Holds pointers into the catalogue's own storage, not copies. The order is 20 rice items, 20
  // bread items, 5 rice challenge items and 5 bread ones, 50 in all.
  std::vector<const ItemEntry*> all;
  for (const bool gohan : {true, false})
    for (const ItemEntry& e : ItemCatalogue::Items(gohan)) all.push_back(&e);
  for (const bool gohan : {true, false})
    for (const ItemEntry& e : ItemCatalogue::ChallengeItems(gohan)) all.push_back(&e);
  return all;
}

// Builds the key from the numbers and without asking the catalogue, so it can serve as the
// expected value: rice, stage 4, item 2 gives "G04_Item_2". Challenge keys have another form and
// are built in their own test.
std::string ItemKey(bool gohan, int stage, int k) {
  return std::string(gohan ? "G0" : "P0") + std::to_string(stage) + "_Item_" + std::to_string(k);
}

TEST_F(Items, EveryBandEdgeOfBothSidesAwardsItsItemAndWritesOnlyItsKey) {
  for (const bool gohan : {true, false}) {
    for (const StageBands& s : gohan ? kRiceBands : kBreadBands) {
      // Nine scores per stage: both ends of three bands, the start of item 4, a very high score
      // and a negative one. Over two sides of five stages that makes 90 awards.
      std::vector<std::pair<int, int>> cases;  // score, item
      for (int k = 1; k <= 3; ++k) {
        // The two ends are enough to pin a band: with its neighbours' ends tested as well, a limit
        // that is off by one gives some score the wrong item.
        cases.push_back({s.band[k - 1].first, k});
        cases.push_back({s.band[k - 1].second, k});
      }
      cases.push_back({s.item4_from, 4});
      cases.push_back({1000000, 4});
      // Minus one lies below every clearing score, yet it has to give item 4 and not null. Code
      // that treats any score under the threshold as a failure would break this.
      cases.push_back({-1, 4});  // a negative score clears and earns the last item
      for (const auto& [score, k] : cases) {
        const std::string where = (gohan ? "rice " : "bread ") + std::to_string(s.stage) +
                                  ", score " + std::to_string(score);
        const ItemEntry* item = Award(gohan, false, s.stage, score);
        // Ends the test here if nothing was awarded, since the next line reads through the
        // pointer.
        ASSERT_NE(item, nullptr) << where;
        EXPECT_STREQ(item->key, ItemKey(gohan, s.stage, k).c_str()) << where;
        // Compares the whole save, so a second key, a missing key or a value other than 1 fails.
        // Rice stage 1 with score 12, for instance, would have to leave just G01_Item_2 = 1.
        EXPECT_EQ(store().all(), (Saved{{ItemKey(gohan, s.stage, k), 1}})) << where;
      }
    }
  }
}

TEST_F(Items, ItemOnesRangeStartsAtTheClearingScore) {
  for (int s = 1; s <= 5; ++s) {
    // The stage counts from 1 and the array from 0, hence s - 1. Bands gives a pointer that is
    // used unchecked, which holds for the stages 1 to 5 of this loop.
    EXPECT_EQ(ItemAward::Bands(true, s)->ClearThreshold(), kRiceThreshold[s - 1]) << s;
    EXPECT_EQ(ItemAward::Bands(false, s)->ClearThreshold(), kBreadThreshold[s - 1]) << s;
  }
}

TEST_F(Items, ChallengeModeAwardsTheStagesOwnItemWhateverTheScore) {
  for (const bool gohan : {true, false}) {
    for (int s = 1; s <= 5; ++s) {
      // A challenge key has no item number, as there is one item per stage: rice stage 3 gives
      // "OK_G03_Item".
      const std::string key = std::string(gohan ? "OK_G0" : "OK_P0") + std::to_string(s) + "_Item";
      // The lowest clearing score, a huge one and a negative one would earn items 1, 4 and 4 in
      // the normal mode; here all three must give the same item.
      for (const int score : {(gohan ? kRiceThreshold : kBreadThreshold)[s - 1], 1000000, -5}) {
        const ItemEntry* item = Award(gohan, true, s, score);
        ASSERT_NE(item, nullptr) << key;
        EXPECT_STREQ(item->key, key.c_str());
        EXPECT_EQ(store().all(), (Saved{{key, 1}})) << key << " score " << score;
      }
    }
  }
}

TEST_F(Items, AStageOutsideOneToFiveAwardsNothing) {
  for (const bool challenge : {false, true}) {
    for (const bool gohan : {true, false}) {
      // The neighbours of the valid range and a negative number. The result must be null in both
      // modes and on both sides.
      for (const int stage : {0, 6, -1}) {
        EXPECT_EQ(Award(gohan, challenge, stage, 50), nullptr) << stage;
        // Null alone is not enough: the save must stay empty too, so the stage has to be checked
        // before anything is written.
        EXPECT_TRUE(store().all().empty()) << stage;
      }
    }
  }
}

TEST_F(Items, AnOwnedItemIsAwardedAgainAndNothingCountsIt) {
  // Puts the item in the save beforehand. Award would wipe it again, so this test sets the
  // MainController fields itself.
  store().set("G04_Item_2", 1);
  M::ismodegohan = true;
  M::isomakemode = false;
  M::selectStage = 4;
  // The top of rice stage 4's second band, 50 to 79, so the award is the very item already owned.
  M::resultScore = 79;
  const ItemEntry* item = ItemAward::GetItem();
  ASSERT_NE(item, nullptr);
  EXPECT_STREQ(item->key, "G04_Item_2");
  EXPECT_STREQ(item->Name(Lang::J), "卵の白身");
  EXPECT_STREQ(item->Name(Lang::E), "Egg White");
  // Still 1 and not 2: the value marks the item as owned, and a repeated award writes the same
  // mark.
  EXPECT_EQ(store().all(), (Saved{{"G04_Item_2", 1}}));
}

TEST_F(Items, CatalogueHoldsTheTablesNamesInEveryLanguage) {
  const std::vector<const ItemEntry*> catalogue = AllItems();
  // The sizes must agree before the loop, which uses one index for both lists.
  ASSERT_EQ(catalogue.size(), std::size(kTable));
  // Column l of the table belongs to langs[l]. Naming the languages here keeps the test
  // independent of the enum's numeric values.
  const Lang langs[] = {Lang::J, Lang::E, Lang::K, Lang::S, Lang::T};
  for (size_t i = 0; i < catalogue.size(); ++i) {
    EXPECT_STREQ(catalogue[i]->key, kTable[i].key) << i;
    for (int l = 0; l < 5; ++l) {
      EXPECT_STREQ(catalogue[i]->Name(langs[l]), kTable[i].name[l]) << kTable[i].key << " " << l;
    }
  }
}

TEST_F(Items, ItemKOfStageSIsTheElementTheKeyNames) {
  for (const bool gohan : {true, false}) {
    for (int s = 1; s <= 5; ++s) {
      for (int k = 1; k <= 4; ++k) {
        const ItemEntry* item = ItemCatalogue::Item(gohan, s, k);
        ASSERT_NE(item, nullptr);
        // Stage s fills the four elements from (s - 1) * 4: stage 5, item 4 is index 19, the last.
        // Addresses are compared, so the lookup must return the catalogue's own entry.
        EXPECT_EQ(item, &ItemCatalogue::Items(gohan)[(s - 1) * 4 + (k - 1)]);
        EXPECT_STREQ(item->key, ItemKey(gohan, s, k).c_str());
      }
      EXPECT_EQ(ItemCatalogue::ChallengeItem(gohan, s),
                &ItemCatalogue::ChallengeItems(gohan)[s - 1]);
    }
    // Stage and item need their own range checks. For {1, 5} the index would be 4, a real element
    // that belongs to stage 2, so a check on the index alone would let it through.
    for (const auto& [s, k] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 5}}) {
      EXPECT_EQ(ItemCatalogue::Item(gohan, s, k), nullptr) << s << "," << k;
    }
    // One below and one above the five stages; the challenge list has one element per stage, so
    // these would be indices -1 and 5.
    EXPECT_EQ(ItemCatalogue::ChallengeItem(gohan, 0), nullptr);
    EXPECT_EQ(ItemCatalogue::ChallengeItem(gohan, 6), nullptr);
  }
}

TEST_F(Items, TheDevicesLanguagePicksTheName) {
  // Bread stage 2, OK_P02_Item. Its five names all differ, Simplified and Traditional by just one
  // character, so a mix-up between any two languages shows.
  const ItemEntry* item = ItemCatalogue::ChallengeItem(false, 2);
  ASSERT_NE(item, nullptr);
  world().load_scene_now(Util::SCENE_TEST);  // brings the language service
  const std::pair<int, const char*> cases[] = {
      {eng::kLanguageKorean, "달의 검"},
      {eng::kLanguageEnglish, "Sword of the Moon"},
      {eng::kLanguageChineseSimplified, "月之剑"},
      {eng::kLanguageChineseTraditional, "月之劍"},
      {eng::kLanguageJapanese, "月の剣"},
      {eng::kLanguageOther, "月の剣"},  // any other language reads Japanese
  };
  for (const auto& [code, name] : cases) {
    // The entry stays the same and only the language code changes, so CurrentLang has to read the
    // device anew at each call.
    device_.language_code = code;
    EXPECT_STREQ(item->Name(CurrentLang()), name) << code;
  }
}

TEST_F(Items, EveryItemHasItsOwnBakedPicture) {
  // Spans normal and challenge items of both sides, so no two of them may share a path.
  std::set<std::string> seen;
  for (const ItemEntry* item : AllItems()) {
    const std::string path = item->Picture();
    EXPECT_EQ(path, std::string("Images/Items/") + item->key);
    EXPECT_TRUE(seen.insert(path).second) << path;
    // The path carries no extension and is relative to the asset folder, which the build supplies
    // through GP_ASSET_DIR. A new item therefore needs a PNG named exactly after its key.
    const std::filesystem::path file = std::filesystem::path(GP_ASSET_DIR) / (path + ".png");
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
  }
  // 40 normal items and 10 challenge items. The count has to change with the catalogue, and it
  // also fails if the loop ran over too few.
  EXPECT_EQ(seen.size(), 50u);
}

}  // namespace
}  // namespace game
