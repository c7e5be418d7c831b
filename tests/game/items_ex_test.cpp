// The noodle items: the catalogue's keys, names and pictures against an
// independent copy of the item list kept here, and its stage-and-item lookup.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "game/results/ItemCatalogue_Ex.h"

namespace game {
namespace {

// Compares the noodle catalogue with a hand-kept table and with the pictures on disk. One test
// walks the catalogue and the table in step, which fixes order, keys and names together; another
// checks that a lookup by side, stage and item number lands on the element whose key spells out
// those numbers; the last checks picture paths and files. The table, kSides and the catalogue have
// to keep the same order, so a new item needs its row at the matching place.
struct Names {
  const char* key;
  std::array<const char*, 5> name;  // Japanese, English, Korean, Simplified, Traditional
};

// Ramen tools, pasta tools, then the last boss's weapons, stage by stage.
constexpr Names kTable[] = {
    {"EX_G01_Item_1", {"割りばし", "Chopsticks", "젓가락", "筷子", "筷子"}},
    {"EX_G01_Item_2", {"しゃもじ", "Rice paddle", "주걱", "饭杓", "飯勺"}},
    {"EX_G01_Item_3", {"急須", "Teapot", "찻주전자", "小茶壶", "小茶壺"}},
    {"EX_G01_Item_4", {"なべのふた", "Kettle lid", "주전자 뚜껑", "茶壶盖子", "茶壺蓋"}},
    {"EX_G02_Item_1", {"小さじスプーン", "Teaspoon", "소형 스푼", "小汤匙", "小湯匙"}},
    {"EX_G02_Item_2", {"茶碗", "Bowl", "밥그릇", "茶碗", "碗"}},
    {"EX_G02_Item_3", {"すり鉢", "Mortar", "절구", "研磨钵", "杵臼"}},
    {"EX_G02_Item_4", {"土鍋", "Clay pot", "질냄비", "土锅", "砂鍋"}},
    {"EX_G03_Item_1", {"お盆", "Tray", "쟁반", "托盤", "盘子"}},
    {"EX_G03_Item_2", {"カス上げ", "Mesh skimmer", "채망", "漏勺", "漏勺"}},
    {"EX_G03_Item_3", {"ザル", "Bamboo strainer", "대나무 소쿠리", "竹篮", "竹笊籬"}},
    {"EX_G03_Item_4", {"かまど", "Stove", "화덕", "炉灶", "灶頭"}},
    {"EX_P01_Item_1", {"スプーンフォーク", "Spork", "포크숟가락", "两用勺叉", "叉勺"}},
    {"EX_P01_Item_2", {"めん棒", "Rolling pin", "밀대", "擀面杖", "擀麵杖"}},
    {"EX_P01_Item_3", {"泡だて器", "Whisk", "거품기", "打蛋器", "打蛋器"}},
    {"EX_P01_Item_4", {"トング", "Tongs", "집게", "钳子", "食品夾"}},
    {"EX_P02_Item_1", {"フライ返し", "Spatula", "뒤집개", "锅铲", "鍋鏟"}},
    {"EX_P02_Item_2", {"ミルクピッチャー", "Milk jug", "우유 주전자", "奶壶", "盛奶壺"}},
    {"EX_P02_Item_3", {"ワイン", "Wine bottle", "와인병", "红酒瓶", "紅酒瓶"}},
    {"EX_P02_Item_4", {"栓抜き", "Bottle opener", "병따개", "开瓶器", "開瓶器"}},
    {"EX_P03_Item_1", {"カレーレードル", "Curry ladle", "카레 국자", "咖喱勺", "長柄咖喱勺"}},
    {"EX_P03_Item_2", {"ピーラー", "Peeler", "필러", "削皮器", "削皮刀"}},
    {"EX_P03_Item_3", {"コーヒーサーバー", "Coffee server", "커피 서버", "咖啡壶", "滴漏咖啡壺"}},
    {"EX_P03_Item_4",
     {"ホットサンドメーカー", "Sandwich toaster", "핫 샌드위치 메이커", "三明治炉", "三明治機"}},
    {"EX_LB01_Item_1", {"ピコピコハンマー", "Squeaky hammer", "뿅망치", "邦邦响玩具锤", "玩具錘"}},
    {"EX_LB01_Item_2", {"トンカチ", "Hammer", "쇠망치", "锤子", "錘子"}},
    {"EX_LB01_Item_3", {"ビームソード", "Beam sword", "광선검", "光束剑", "光劍"}},
    {"EX_LB01_Item_4", {"ドリル", "Drill", "드릴", "钻头", "鑽頭"}},
    {"EX_LB02_Item_1", {"水鉄砲", "Water gun", "물총", "水枪", "水槍"}},
    {"EX_LB02_Item_2", {"槍", "Spear", "창", "长枪", "長槍"}},
    {"EX_LB02_Item_3", {"剣", "Sword", "검", "剑", "劍"}},
    {"EX_LB02_Item_4", {"銃", "Pistol", "권총", "手枪", "手槍"}},
    {"EX_LB03_Item_1", {"パチンコ", "Pachinko", "파칭코", "弹球赌博机", "柏青哥"}},
    {"EX_LB03_Item_2", {"弓矢", "Bow and arrow", "궁시", "弓箭", "弓箭"}},
    {"EX_LB03_Item_3", {"レーザー銃", "Laser gun", "레이저총", "激光枪", "鐳射槍"}},
    {"EX_LB03_Item_4", {"ダイナマイト", "Dynamite", "다이너마이트", "炸药", "硝酸甘油炸藥"}},
    {"EX_LB04_Item_1", {"隕石の欠片", "Meteor fragment", "운석 조각", "陨石碎片", "隕石碎片"}},
    {"EX_LB04_Item_2", {"シールド", "Shield", "방패", "盾构", "盾"}},
    {"EX_LB04_Item_3", {"発煙筒", "Smoke candle", "연막탄", "发烟筒", "發煙筒"}},
    {"EX_LB04_Item_4",
     {"ロケットランチャー", "Rocket launcher", "로켓 발사기", "火箭发射器", "火箭筒"}},
};

// Same order as the blocks of kTable. The name test counts rows across all sides, so another order
// here would compare ramen items with pasta rows.
constexpr NoodleSide kSides[] = {NoodleSide::Ramen, NoodleSide::Pasta, NoodleSide::LastBoss};

// "EX_G0", "EX_P0" or "EX_LB0", the stage, "_Item_" and k.
std::string ItemKey(NoodleSide side, int stage, int k) {
  // The zero is part of the prefix, so the stage must be a single digit: LastBoss, 4, 2 gives
  // "EX_LB04_Item_2".
  const char* word = side == NoodleSide::Ramen   ? "EX_G0"
                     : side == NoodleSide::Pasta ? "EX_P0"
                                                 : "EX_LB0";
  return word + std::to_string(stage) + "_Item_" + std::to_string(k);
}

TEST(ItemsEx, CatalogueHoldsTheTablesNamesInEveryLanguage) {
  // Runs on across the sides and is not reset, so the first pasta item is checked against row 12,
  // after the 12 ramen items.
  size_t row = 0;
  for (const NoodleSide side : kSides) {
    for (const ItemEntry& item : ItemCatalogue_Ex::Items(side)) {
      // Stops the test before a catalogue longer than the table would read past the table's end.
      ASSERT_LT(row, std::size(kTable));
      EXPECT_STREQ(item.key, kTable[row].key) << row;
      // The column number is cast straight to Lang, so the enum's values 0 to 4 must stand for
      // Japanese, English, Korean, Simplified and Traditional, in the order of the name columns.
      for (int l = 0; l < 5; ++l)
        EXPECT_STREQ(item.Name(static_cast<Lang>(l)), kTable[row].name[l]) << item.key << " " << l;
      ++row;
    }
  }
  // Catches the opposite case, a catalogue that ends before the table does; the loop alone would
  // pass without looking at the remaining rows.
  EXPECT_EQ(row, std::size(kTable));
}

TEST(ItemsEx, ItemKOfStageSIsTheElementTheKeyNames) {
  const std::pair<NoodleSide, int> stages[] = {
      {NoodleSide::Ramen, 3}, {NoodleSide::Pasta, 3}, {NoodleSide::LastBoss, 4}};
  for (const auto& [side, count] : stages) {
    EXPECT_EQ(ItemCatalogue_Ex::Stages(side), count);
    // Four items to a stage: 12 for ramen, 12 for pasta, 16 for the last boss. It is an ASSERT
    // because the indexing below relies on that size.
    ASSERT_EQ(ItemCatalogue_Ex::Items(side).size(), static_cast<size_t>(count * 4));
    for (int s = 1; s <= count; ++s) {
      for (int k = 1; k <= 4; ++k) {
        const ItemEntry* item = ItemCatalogue_Ex::Item(side, s, k);
        ASSERT_NE(item, nullptr) << ItemKey(side, s, k);
        // Compares addresses, so the lookup must return the catalogue's own element and not a
        // copy. Pasta stage 2, item 3 is index (2 - 1) * 4 + 2 = 6, whose key is EX_P02_Item_3.
        EXPECT_EQ(item, &ItemCatalogue_Ex::Items(side)[(s - 1) * 4 + (k - 1)]);
        EXPECT_STREQ(item->key, ItemKey(side, s, k).c_str());
      }
    }
    // One past the side's last stage is no stage: the ramen and pasta sides
    // have no stage 4, though the last boss does.
    for (const auto& [s, k] : {std::pair{0, 1}, {count + 1, 1}, {1, 0}, {1, 5}, {-1, 1}})
      EXPECT_EQ(ItemCatalogue_Ex::Item(side, s, k), nullptr) << s << "," << k;
  }
}

TEST(ItemsEx, EveryItemHasItsOwnBakedPicture) {
  // Shared by the three sides, so a path used on two different sides is caught too.
  std::set<std::string> seen;
  for (const NoodleSide side : kSides) {
    for (const ItemEntry& item : ItemCatalogue_Ex::Items(side)) {
      const std::string path = item.Picture();
      EXPECT_EQ(path, std::string("Images/Items/") + item.key);
      EXPECT_TRUE(seen.insert(path).second) << path;
      // Picture gives a path without its extension, relative to the asset folder. GP_ASSET_DIR
      // must be defined by the build, and the pictures must be there when the test runs.
      const std::filesystem::path file = std::filesystem::path(GP_ASSET_DIR) / (path + ".png");
      EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
  }
  // 12 + 12 + 16 items. With the duplicate check above, this also catches an empty catalogue, for
  // which the loops would check nothing.
  EXPECT_EQ(seen.size(), 40u);
}

}  // namespace
}  // namespace game
