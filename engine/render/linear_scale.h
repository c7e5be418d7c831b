#pragma once
// The frame scaled into a window of another size, with linear filtering, in
// a way that gives every window pixel the same value whether the whole frame
// or only a part of it is scaled: a window that shows only what changed must
// not show seams where the changed part meets the rest.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

class LinearScale {
 public:
  LinearScale() = default;
  LinearScale(int from_w, int from_h, int to_w, int to_h);

  int to_w() const { return static_cast<int>(cols_.size()); }
  int to_h() const { return static_cast<int>(rows_.size()); }

  // The pixels of the scaled picture that read any pixel of `from` (a
  // rectangle of the unscaled one); empty when none do.
  SDL_Rect reading(const SDL_Rect& from) const;

  // Writes the scaled picture's rectangle `part` (in scaled pixels) into
  // `to` with its origin at `at`. Both surfaces hold 32-bit pixels of the
  // same layout; `from` is of the unscaled size.
  void copy(const SDL_Surface* from, SDL_Surface* to, SDL_Point at, const SDL_Rect& part) const;

 private:
  // Where a scaled pixel reads: the unscaled pixel `first` and the one after
  // it, weighted 128 - `weight` and `weight`.
  struct Tap {
    int first;
    uint32_t weight;
  };
  static std::vector<Tap> taps(int from, int to);

  std::vector<Tap> cols_, rows_;
};

}  // namespace eng
