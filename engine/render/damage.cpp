#include "engine/render/damage.h"

#include <algorithm>

namespace eng {
namespace {

// More scattered rectangles than this are drawn as their bounding one.
constexpr size_t kMostRects = 12;
// Beyond this share of the screen a whole frame is as cheap.
constexpr double kMostOfTheScreen = 0.6;

bool empty(const SDL_Rect& r) {
  return r.w <= 0 || r.h <= 0;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

class Areas {
 public:
  explicit Areas(const SDL_Rect& screen) : screen_(screen) {}

  void add(const SDL_Rect& r) {
    SDL_Rect on_screen;
    if (empty(r) || !SDL_IntersectRect(&r, &screen_, &on_screen)) return;
    rects_.push_back(on_screen);
  }
  void add(const DrawCall& call) { add(touched_by(call, screen_)); }

  bool overlaps(const SDL_Rect& r) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [&](const SDL_Rect& a) { return SDL_HasIntersection(&a, &r); });
  }
  bool covers(const SDL_Rect& r) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [&](const SDL_Rect& a) { return contains(a, r); });
  }

  // Overlapping rectangles become one, so no pixel is drawn twice.
  void merge() {
    for (bool merged = true; merged;) {
      merged = false;
      for (size_t i = 0; i < rects_.size() && !merged; ++i)
        for (size_t j = i + 1; j < rects_.size() && !merged; ++j)
          if (SDL_HasIntersection(&rects_[i], &rects_[j])) {
            SDL_UnionRect(&rects_[i], &rects_[j], &rects_[i]);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
            merged = true;
          }
    }
    if (rects_.size() > kMostRects) {
      SDL_Rect all = rects_[0];
      for (const SDL_Rect& r : rects_) SDL_UnionRect(&all, &r, &all);
      rects_ = {all};
    }
  }

  double area() const {
    double sum = 0;
    for (const SDL_Rect& r : rects_) sum += static_cast<double>(r.w) * r.h;
    return sum;
  }

  std::vector<SDL_Rect>& rects() { return rects_; }

 private:
  SDL_Rect screen_;
  std::vector<SDL_Rect> rects_;
};

bool redraws_everything(const DrawCall& c) {
  return c.kind == DrawCall::Kind::clear || c.kind == DrawCall::Kind::clip;
}

}  // namespace

std::optional<std::vector<SDL_Rect>> damage_between(const std::vector<DrawCall>& before,
                                                    const std::vector<DrawCall>& after,
                                                    const SDL_Rect& screen) {
  Areas areas(screen);
  const auto changed = [&](const DrawCall& c) {
    if (redraws_everything(c)) return false;
    areas.add(c);
    return true;
  };
  if (before.size() == after.size()) {
    for (size_t i = 0; i < after.size(); ++i)
      if (!(before[i] == after[i]) && (!changed(before[i]) || !changed(after[i])))
        return std::nullopt;
  } else {
    // Something came or went: what lies between the common start and the
    // common end of the two lists changed.
    const size_t shorter = std::min(before.size(), after.size());
    size_t head = 0, tail = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
      ++tail;
    for (size_t i = head; i < before.size() - tail; ++i)
      if (!changed(before[i])) return std::nullopt;
    for (size_t i = head; i < after.size() - tail; ++i)
      if (!changed(after[i])) return std::nullopt;
  }
  areas.merge();
  // A stretched picture cut by an area would be sampled differently from
  // the rest of it: its whole is drawn again with it.
  for (bool grew = true; grew;) {
    grew = false;
    for (const DrawCall& c : after) {
      if (!c.stretched) continue;
      SDL_Rect r;
      const SDL_Rect touched = touched_by(c, screen);
      if (!SDL_IntersectRect(&touched, &screen, &r)) continue;
      if (areas.overlaps(r) && !areas.covers(r)) {
        areas.add(r);
        areas.merge();
        grew = true;
      }
    }
  }
  if (areas.area() > kMostOfTheScreen * screen.w * screen.h) return std::nullopt;
  return std::move(areas.rects());
}

}  // namespace eng
