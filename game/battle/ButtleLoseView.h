#pragma once
// The panel on a lost battle's result page: the hint button (bought with a
// rewarded video) and the retry button. It only picks their pictures for the
// language; what they do belongs to the ending.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"

namespace game {

class ButtleLoseView : public eng::Behaviour {
 public:
  eng::Ref<eng::UiImage> HintBtn, Retry;

  // A Japanese device keeps the pictures the panel was built with; any other
  // takes those of its language, or the unprefixed ones in a language the
  // game does not know.
  void Show();
};

}  // namespace game
