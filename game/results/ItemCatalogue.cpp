/*
 * Stores the rice, bread and challenge items as constant tables and finds them by side, stage and
 * item number. There is no search: Item and ChallengeItem check the numbers and compute the row,
 * so the order of the rows decides which item a stage gives. A key is both the save key and the
 * last part of the picture path, so changing one affects both. Lookups return pointers into the
 * tables, which last as long as the program.
 */
#include "game/results/ItemCatalogue.h"

namespace game {
namespace {

// Stage 1's four items first; within a stage, the better the score, the
// higher the item.
constexpr std::array<ItemEntry, ItemCatalogue::kItemsPerSide> kGohanItems{{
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
}};

// Bread rows must keep the same order as the rice rows, since one formula serves both. Stage 3's
// item 2 is element (3 - 1) * 4 + (2 - 1) = 9, the row keyed P03_Item_2. A row left out would
// still compile, but would shift the rows after it and leave a last entry of null pointers.
constexpr std::array<ItemEntry, ItemCatalogue::kItemsPerSide> kPanItems{{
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
}};

// One row per stage, in stage order. Within a row the five names must follow the Lang values,
// because Name uses the language as an index.
constexpr std::array<ItemEntry, ItemCatalogue::kStages> kGohanChallengeItems{{
    {"OK_G01_Item", {"太陽の王冠", "Crown of the Sun", "태양의 왕관", "太阳王冠", "太陽王冠"}},
    {"OK_G02_Item", {"太陽の剣", "Sword of the Sun", "태양의 검", "太阳之剑", "太陽之劍"}},
    {"OK_G03_Item", {"太陽の盾", "Shield of the Sun", "태양의 방패", "太阳之盾", "太陽之盾"}},
    {"OK_G04_Item", {"太陽のバッヂ", "Badge of the Sun", "태양의 배지", "太阳徽章", "太陽徽章"}},
    {"OK_G05_Item", {"ダンディなヒゲ", "Dandy Beard", "댄디한 수염", "时髦的胡须", "優雅的鬍鬚"}},
}};

// Has the same length as the rice table, so ChallengeItems can return either one through a single
// reference type.
constexpr std::array<ItemEntry, ItemCatalogue::kStages> kPanChallengeItems{{
    {"OK_P01_Item", {"月の王冠", "Crown of the Moon", "달의 왕관", "月亮王冠", "月之王冠"}},
    {"OK_P02_Item", {"月の剣", "Sword of the Moon", "달의 검", "月之剑", "月之劍"}},
    {"OK_P03_Item", {"月の盾", "Shield of the Moon", "달의 방패", "月之盾", "月之盾"}},
    {"OK_P04_Item", {"月のバッヂ", "Badge of the Moon", "달의 배지", "月亮徽章", "月之徽章"}},
    {"OK_P05_Item", {"王様のヒゲ", "King's Beard", "왕의 수염", "国王胡须", "國王的鬍鬚"}},
}};

// Stages count from 1, so 0 is refused as well as 6; without this test stage 0 would make
// ChallengeItem read element -1.
bool InStages(int stage) {
  return stage >= 1 && stage <= ItemCatalogue::kStages;
}

}  // namespace

// The first part is made a std::string because two character pointers cannot be joined with +. The
// key must not be null; G01_Item_1 gives Images/Items/G01_Item_1.
std::string ItemEntry::Picture() const {
  return std::string("Images/Items/") + key;
}

const std::array<ItemEntry, ItemCatalogue::kItemsPerSide>& ItemCatalogue::Items(bool gohan) {
  // Both tables have the same type, so the conditional yields a reference to the chosen table
  // itself and nothing is copied.
  return gohan ? kGohanItems : kPanItems;
}

const std::array<ItemEntry, ItemCatalogue::kStages>& ItemCatalogue::ChallengeItems(bool gohan) {
  return gohan ? kGohanChallengeItems : kPanChallengeItems;
}

const ItemEntry* ItemCatalogue::Item(bool gohan, int stage, int k) {
  // Both numbers need their own test: k 5 of stage 1 would otherwise compute element 4, a valid
  // row that belongs to stage 2. The largest accepted pair, stage 5 and k 4, gives 4 * 4 + 3 = 19,
  // the last of the 20 rows.
  if (!InStages(stage) || k < 1 || k > kItemsPerStage) return nullptr;
  return &Items(gohan)[(stage - 1) * kItemsPerStage + (k - 1)];
}

const ItemEntry* ItemCatalogue::ChallengeItem(bool gohan, int stage) {
  if (!InStages(stage)) return nullptr;
  // Stage 5 reads element 4, the last row.
  return &ChallengeItems(gohan)[stage - 1];
}

}  // namespace game
