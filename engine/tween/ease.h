#pragma once
// Eases: how a tween's progress (0 to 1 in time) maps to progress in value.
namespace eng {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutBack,  // overshoots the target a little, then settles on it
  OutBounce,
  InOutSine,
};

// Exactly 0 at and before the start, exactly 1 at and after the end.
float ease(Ease kind, float t);

}  // namespace eng
