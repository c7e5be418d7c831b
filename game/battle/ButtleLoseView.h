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

  // Japanese keeps the pictures the panel was built with.
  void Show();
};

}  // namespace game
