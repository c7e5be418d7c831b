// A stage that stops "every tween" at its end stops its own scene's: the
// long-lived objects carried over from scene to scene keep moving.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tween.h"

namespace {

// Both kept objects exist before the load and are marked to survive it, while the piece is made by
// the Stage scene itself. Each side gets one plain tween and one path, so both services are
// checked against the same split.
TEST(TweenSceneCancel, DropsOnlyTheTweensOfThatScenesObjects) {
  eng::World world;
  auto& tween = world.add_service<eng::Tween>(world);
  auto& paths = world.add_service<eng::PathTween>(world);
  world.scenes().add("Stage", [](eng::World& w) { w.create("piece"); });
  eng::Object& kept = world.create("fader");
  kept.dont_destroy_on_load();
  eng::Object& kept_too = world.create("sound");
  kept_too.dont_destroy_on_load();
  ASSERT_TRUE(world.load_scene_now("Stage"));
  eng::Object& piece = *world.find("piece");

  const eng::TweenId kept_move = tween.move_x(kept, 5, 1);
  const eng::TweenId kept_path = paths.move(kept_too, {{3, 3}}, 1);
  const eng::TweenId piece_move = tween.move_y(piece, 5, 1);
  const eng::TweenId piece_path = paths.move(piece, {{1, 1}}, 1);
  world.frame(1.0 / 60);
  // The id is read after the load, so it names Stage, the scene the piece belongs to.
  tween.cancel_scene(world.scene_id());
  paths.cancel_scene(world.scene_id());

  EXPECT_TRUE(tween.running(kept_move));
  EXPECT_TRUE(paths.running(kept_path));
  EXPECT_FALSE(tween.running(piece_move));
  EXPECT_FALSE(paths.running(piece_path));
  // With the frame above this makes 71 frames, past the 60 that a one-second tween needs, so the
  // kept pair must have arrived.
  for (int i = 0; i < 70; ++i) world.frame(1.0 / 60);
  EXPECT_FLOAT_EQ(kept.local_position().x, 5);
  EXPECT_EQ(kept_too.local_position(), eng::Vec2(3, 3));
}

}  // namespace
