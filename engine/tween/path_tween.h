#pragma once
// Moves objects along paths of local points, from wherever the object is when
// it sets off through every point in turn; it ends exactly on the last one. A
// path belongs to its object and dies with it. A new path for an object drops
// the one it was on, without that one's completion.
//
//   paths.move(nori, {{-1.7f, 4}, {0, 3}, {-1.7f, 2}}, 3.0,
//              {.kind = PathKind::CatmullRom, .on_complete = [&] { nori.destroy(1); }});
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/tween/ease.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_list.h"

namespace eng {

class Object;
class World;

struct PathOptions {
  PathKind kind = PathKind::Straight;
  Ease ease = Ease::Linear;  // of the distance travelled
  int resolution = 10;       // chords per curve segment when measuring it
  std::function<void()> on_complete;
};

class PathTween : public System {
 public:
  explicit PathTween(World& world) : world_(world) {}

  TweenId move(Object& o, std::vector<Vec2> points, double duration, PathOptions options = {});

  void cancel(TweenId id) { paths_.drop(id); }
  void cancel(const Object& o) { paths_.drop(o); }
  void cancel_all() {
    paths_.drop_if([](const auto&) { return true; });
  }
  void cancel_scene(int scene) { paths_.drop_scene(scene); }
  bool running(TweenId id) const { return paths_.running(id); }
  size_t count() const { return paths_.size(); }

  void advance(World& world, double dt) override;
  double next_due(const World&) const override { return paths_.next_start(); }

 private:
  struct Entry : TweenBase {
    PathOptions options;
    std::vector<Vec2> points;  // until it sets off and the path is laid
    std::optional<Path> path;
  };

  World& world_;
  TweenList<Entry> paths_;
};

}  // namespace eng
