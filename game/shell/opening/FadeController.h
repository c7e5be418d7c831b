#pragma once
// Raises or lowers one full-screen story picture by a fixed step each frame
// and swaps it for the next page. The story screens start a fade by setting a
// flag and watch the flags; the fader never calls anyone back.
#include <array>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/picture.h"
#include "engine/ui/ui_image.h"

namespace game {

class FadeController : public eng::Behaviour {
 public:
  using Sprite = std::shared_ptr<eng::Picture>;

  float fadeSpeed = 0.02f;
  float red = 1, green = 1, blue = 1, alfa = 1;
  bool isFadeIn = false;
  bool isFadeOut = false;
  bool Loading = false;
  bool isEnding = false;
  eng::Ref<eng::UiImage> fadeImage;

  // The opening's pages; the last one carries words, so it comes in J, E, K, S, T.
  Sprite op01, op02, op03, op04, op05;
  std::array<Sprite, 5> op06{};

  // The ending's pages.
  Sprite ed01_g, ed01_p, ed02, ed03, ed04, ed05_g, ed05_p, ed05_boss;
  Sprite ok_ed01_g, ok_ed01_p;
  Sprite ex_ed01_g, ex_ed01_p, ex_ed02_g, ex_ed02_p, ex_ed03_g, ex_ed03_p, ex_ed04;

  void StartFadeIn();
  void StartFadeOut();
  void SetAlpha();
  void SetZeroAlfa();
  void ChangeSprite(int No);

  bool Busy() const { return isFadeIn || isFadeOut || Loading; }

 protected:
  // The picture and colour are taken on waking, not on the first frame, so a
  // story screen that starts in the same frame already fades from them.
  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  const Sprite* OpeningSprite(int No) const;
  const Sprite* EndingSprite(int No) const;
};

}  // namespace game
