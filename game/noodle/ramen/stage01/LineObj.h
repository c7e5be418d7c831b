#pragma once
// A rung of the ladder. A fixed rung is black; an offered one is red and can
// be tapped, which shows it chosen and tells the manager through the
// class-wide S_Line.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_image.h"
#include "game/noodle/common/HandlerList.h"
#include "game/noodle/ramen/stage01/AmidaLine.h"
#include "game/shell/title/ScreenParts.h"

namespace game {

class LineObj : public eng::Behaviour {
 public:
  static HandlerList<const AmidaLine&> S_Line;

  LineObj();

  eng::Ref<eng::UiImage> Img;
  Sprite black, red, red_select;
  bool isSelectable = false;
  AmidaLine data;

  // Shown, black, not selectable.
  void Reset();
  void SetRed();
  void SetVisible(bool isShow);
  void SetValue(const AmidaLine& v) { data = v; }
  const AmidaLine& GetValue() const { return data; }
  // The tap on the rung.
  void SelectLine();
  bool Shown() const;

 private:
  void Show(const Sprite& picture);
};

}  // namespace game
