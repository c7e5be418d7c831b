/*
 * Switches a rung between its black, red and chosen pictures. A tap on a selectable rung raises
 * the class-wide S_Line with that rung's data, so one subscription covers all rungs.
 */
#include "game/noodle/ramen/stage01/LineObj.h"

#include "engine/core/object.h"

namespace game {

HandlerList<const AmidaLine&> LineObj::S_Line;

LineObj::LineObj() {
  expose("SelectLine", [this] { SelectLine(); });
}

void LineObj::Show(const Sprite& picture) {
  if (eng::UiImage* img = Img.get()) img->picture = picture;
}

void LineObj::Reset() {
  SetVisible(true);
  Show(black);
  isSelectable = false;
}

void LineObj::SetRed() {
  Show(red);
  isSelectable = true;
}

void LineObj::SetVisible(bool isShow) {
  object().set_active(isShow);
}

bool LineObj::Shown() const {
  return object().active_self();
}

void LineObj::SelectLine() {
  // Black rungs keep their button, so their taps end here.
  if (!isSelectable) return;
  Show(red_select);
  S_Line.Raise(data);
}

}  // namespace game
