#include "game/results/ResultLayout.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/common/LocalizeUtil.h"
#include "game/shell/title/ScreenParts.h"

namespace game {
namespace {

constexpr const char* kFolder = "Result";
constexpr eng::Color kInk{0x4A / 255.0f, 0x2A / 255.0f, 0x1A / 255.0f, 1};
constexpr eng::Color kTomatoLip{0xBE / 255.0f, 0x3A / 255.0f, 0x1C / 255.0f, 1};

Sprite Picture(const std::string& name) {
  return LoadSprite(std::string(kFolder) + "/" + name);
}

}  // namespace

void BuildResultLayout(eng::World& world, ResultBase& m, const std::string& back_clear,
                       const std::string& back_gameover) {
  // The windows keep to the top of the screen: the medium rectangle ad sits
  // on the lower part while the screen is open.
  eng::Object& screen = MakeScreenRoot(world, "ResultCanvas");
  m.BackNomal = Picture(back_clear);
  m.BackGameOver = Picture(back_gameover);
  m.BackImage = &FullImage(screen, "BackImage", m.BackNomal);

  // The clear window. Text02 and the item swap sides by language, so the
  // caption and the item are placed for the Japanese order.
  m.Text01 = &Image(screen, "Text01", {160, 14, 760, 190}, Picture("clear_title"));
  LoadVariants(kFolder, "clear_title", m.Text01_E, m.Text01_K, m.Text01_S, m.Text01_T);
  eng::UiText& score = Label(screen, "ScoreText", {360, 214, 360, 120}, 96, kTomatoLip);
  score.font = ResultBase::kItemFont;
  score.bold = true;
  score.wrap = false;
  m.ScoreText = &score;
  m.ItemBack = &Image(screen, "ItemBack", {190, 335, 300, 300}, Picture("item_back"));
  eng::UiImage& item = Image(screen, "ItemImage", {200, 345, 280, 280}, nullptr);
  item.preserve_aspect = true;
  item.set_enabled(false);  // empty until an item is awarded
  m.ItemImage = &item;
  m.Text02 = &Image(screen, "Text02", {520, 410, 340, 150}, Picture("get_caption"));
  LoadVariants(kFolder, "get_caption", m.Text02_E, m.Text02_K, m.Text02_S, m.Text02_T);
  eng::UiText& name = Label(screen, "ItemText", {110, 630, 460, 116}, 42, kInk);
  name.line_spacing = 0.9f;  // two lines of a long name stay above the buttons
  // Outside Japanese, bold as the other labels (a Japanese device sets the
  // game's own font in its normal style at start).
  name.bold = CurrentLang() != Lang::J;
  m.ItemText = &name;

  // The game-over window, shown only by its judgement.
  m.GameOverText = &Image(screen, "GameOverText", {160, 14, 760, 190}, Picture("gameover_title"));
  LoadVariants(kFolder, "gameover_title", m.GameOverText_E, m.GameOverText_K, m.GameOverText_S,
               m.GameOverText_T);
  m.GameOverText->object().set_active(false);
  m.GameOver_GohanFace = Picture("face_gohan");
  m.GameOver_PanFace = Picture("face_pan");
  m.GameOverFace = &Image(screen, "GameOverFace", {310, 240, 460, 460}, nullptr);
  m.GameOverFace->object().set_active(false);
  eng::UiText& reached = Label(screen, "GameOverScoreText", {100, 686, 880, 66}, 50, kInk);
  reached.font = ResultBase::kItemFont;
  reached.bold = true;
  reached.wrap = false;
  m.GameOverScoreText = &reached;
  reached.object().set_active(false);

  // Both windows' buttons.
  m.RewardButton = &ButtonImage(screen, "RewardButton", {100, 755, 880, 130}, Picture("btn_reward"),
                                m, "SelectReword");
  LoadVariants(kFolder, "btn_reward", m.RewardButton_E, m.RewardButton_K, m.RewardButton_S,
               m.RewardButton_T);
  m.RetryButton = &ButtonImage(screen, "RetryButton", {55, 895, 470, 110}, Picture("btn_retry"), m,
                               "SelectRetry");
  LoadVariants(kFolder, "btn_retry", m.RetryButton_E, m.RetryButton_K, m.RetryButton_S,
               m.RetryButton_T);
  m.BackButton = &ButtonImage(screen, "BackButton", {555, 895, 470, 110}, Picture("btn_back"), m,
                              "SelectBack");
  LoadVariants(kFolder, "btn_back", m.BackButton_E, m.BackButton_K, m.BackButton_S, m.BackButton_T);
  ButtonImage(screen, "CollectionButton", {260, 1030, 560, 100},
              LoadLocalizedSprite(kFolder, "btn_collection"), m, "SelectCollection");
  ButtonImage(screen, "TwitterButton", {16, 36, 130, 130}, Picture("btn_post"), m, "SelectTwitter");
  ButtonImage(screen, "LineButton", {934, 36, 130, 130}, Picture("btn_message"), m, "SelectLine");
  // An icon alone does not say whether it posts, sends or opens a page.
  Image(screen, "TwitterLabel", {1, 168, 160, 50}, LoadLocalizedSprite(kFolder, "label_post"))
      .raycast_target = false;
  Image(screen, "LineLabel", {919, 168, 160, 50}, LoadLocalizedSprite(kFolder, "label_message"))
      .raycast_target = false;
}

}  // namespace game
