#pragma once
// The stage select of noodle mode: one layer for the side picked on the
// noodle side select (three ramen stages, three pasta stages or four
// last-boss stages), opened one by one by the side's clear counter, the
// stages whose four items are all collected stamped (Japanese only), the
// side's opponent by rank, which opens the noodle battle once every stage of
// the side is cleared, the collection and the way back.
#include <array>
#include <optional>
#include <span>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/common/SoundManager.h"
#include "game/results/ItemCatalogue_Ex.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class StageSelectManager_Ex : public eng::Behaviour {
 public:
  static constexpr int kRamenStages = ItemCatalogue_Ex::kRamenStages;
  static constexpr int kPastaStages = ItemCatalogue_Ex::kPastaStages;
  static constexpr int kBossStages = ItemCatalogue_Ex::kLastBossStages;

  StageSelectManager_Ex();

  // The three sides' layers: ramen, pasta, last boss. All hidden by the scene.
  std::array<eng::Ref<eng::Object>, 3> StageObjs;

  std::array<eng::Ref<eng::UiImage>, kRamenStages> StageBtnObjs_Ramen, StageBtnObjs_Ramen_Other;
  std::array<eng::Ref<eng::UiImage>, kPastaStages> StageBtnObjs_Pasta, StageBtnObjs_Pasta_Other;
  std::array<eng::Ref<eng::UiImage>, kBossStages> StageBtnObjs_Boss, StageBtnObjs_Boss_Other;
  std::array<eng::Ref<eng::Object>, kRamenStages> StageBtnObjs_Ramen_Clear;
  std::array<eng::Ref<eng::Object>, kPastaStages> StageBtnObjs_Pasta_Clear;
  std::array<eng::Ref<eng::Object>, kBossStages> StageBtnObjs_Boss_Clear;

  // The opponent of each side, by rank: element rank - 1.
  eng::Ref<eng::UiImage> RamenObj, PastaObj, LasBossObj;
  std::array<Sprite, 4> ramen_boss_sps{}, pasta_boss_sps{};
  std::array<Sprite, 2> last_boss_sps{};

  // What the opponent says; English, Korean, Simplified and Traditional
  // Chinese, the Japanese one being the scene's picture.
  eng::Ref<eng::UiImage> Fukidashi_Ramen, Fukidashi_Pasta, Fukidashi_Boss;
  std::array<Sprite, 4> FukidashiSP_Ramen{}, FukidashiSP_Pasta{}, FukidashiSP_Boss{};

  int clearStageNo = 0;
  int boss_rank = 1;
  eng::Ref<game::SoundManager> SoundManager;

  // The side shown: ramen when isramen, else pasta when ispasta, else the
  // last boss when isboss; none of them shows nothing.
  static std::optional<NoodleSide> ShownSide();

  void SelectRamen(int id);
  void SelectPasta(int id);
  void SelectLastBoss(int id);
  void SelectStageBoss();
  void PushBackSelectButton();
  void PushMenuSelectButton();

 protected:
  void start() override;

 private:
  // One side's share of the fields above.
  struct Side {
    NoodleSide side;
    eng::Ref<eng::Object>& layer;
    std::span<eng::Ref<eng::UiImage>> buttons, others;
    std::span<eng::Ref<eng::Object>> marks;
    eng::Ref<eng::UiImage>& opponent;
    std::span<const Sprite> opponents;
    eng::Ref<eng::UiImage>& bubble;
    const std::array<Sprite, 4>& bubbles;
  };
  Side SideOf(NoodleSide side);
  void ShowStageButtons(const Side& s);
  void ShowOpponent(const Side& s);
  int Rank(NoodleSide side) const;
  void SelectStage(NoodleSide side, int id);
  void PlaySE(int type);
};

}  // namespace game
