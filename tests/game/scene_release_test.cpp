// A scene that has gone takes its pictures with it: the next scene's first
// frame is drawn without them still resident beside its own.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "game/common/Util.h"
#include "game_fixture.h"

namespace game {
namespace {

constexpr double kFrame = eng::World::kHeadlessFrame;

class SceneRelease : public test_support::GameFixture {
 protected:
  // The picture the loaded scene's background shows, a screen's or a stage's.
  std::weak_ptr<eng::Picture> Background() {
    eng::Object* o = world().find("Background", true);
    EXPECT_NE(o, nullptr);
    if (!o) return {};
    if (auto* image = o->get<eng::UiImage>()) return image->picture;
    return o->get<eng::SpriteRenderer>()->picture;
  }
};

TEST_F(SceneRelease, DepartedScenesPicturesAreFreedBeforeTheNextIsDrawn) {
  StartWithScreen();
  ASSERT_TRUE(world().load_scene_now(Util::SCENE_TITLE));
  world().frame(kFrame);
  const std::weak_ptr<eng::Picture> title = Background();
  ASSERT_FALSE(title.expired());

  ASSERT_TRUE(world().load_scene_now(Util::SCENE_GOHAN_03));
  EXPECT_FALSE(title.expired());  // only the cache holds it now
  world().frame(kFrame);
  EXPECT_TRUE(title.expired());

  // What the new scene shows stays, and a picture asked for again is the same.
  const std::weak_ptr<eng::Picture> stage = Background();
  ASSERT_FALSE(stage.expired());
  world().frame(kFrame);
  EXPECT_FALSE(stage.expired());
  // Going back loads the title's picture afresh from its file.
  ASSERT_TRUE(world().load_scene_now(Util::SCENE_TITLE));
  world().frame(kFrame);
  EXPECT_TRUE(stage.expired());
  EXPECT_FALSE(Background().expired());
}

}  // namespace
}  // namespace game
