// The frame order and lifecycle every screen stands on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

using eng::Behaviour;
using eng::Object;
using eng::World;

// Writes every hook it sees into a shared journal.
struct Recorder : Behaviour {
  // Not owned. The world's teardown still writes here, so the vector has to outlive the world that
  // holds the recorder.
  std::vector<std::string>* journal;
  std::string tag;
  // Exposing "Ping" lets the hook be reached by name through send_message, so a message leaves the
  // same kind of entry as a lifecycle hook.
  Recorder(std::vector<std::string>* j, std::string t) : journal(j), tag(std::move(t)) {
    expose("Ping", [this] { note("Ping"); });
  }
  void note(const std::string& what) { journal->push_back(tag + "." + what); }
  void awake() override { note("Awake"); }
  void on_enable() override { note("OnEnable"); }
  void start() override { note("Start"); }
  void fixed_update() override { note("FixedUpdate"); }
  void update() override { note("Update"); }
  void late_update() override { note("LateUpdate"); }
  void on_disable() override { note("OnDisable"); }
  void on_destroy() override { note("OnDestroy"); }
};

struct SceneFixture : ::testing::Test {
  std::vector<std::string> journal;  // outlives the world, whose teardown writes to it
  World world;
  void SetUp() override {
    // The builder runs on each load of the scene, so loading "A" again makes a fresh object with a
    // fresh recorder, which writes its own Awake and OnEnable.
    world.scenes().add("A", [this](World& w) { w.create("a").add<Recorder>(&journal, "a"); });
    world.scenes().add("B", [this](World& w) { w.create("b").add<Recorder>(&journal, "b"); });
  }
  // Hands over the entries and leaves the journal empty, so each expectation sees only what
  // happened since the last call.
  std::vector<std::string> take() { return std::exchange(journal, {}); }
};

TEST_F(SceneFixture, FirstFramesRunHooksInTheFixedOrder) {
  world.load_scene_now("A");
  // load_scene_now builds the scene and wakes its objects before it returns. Start is not among
  // the entries, because it waits for the first frame.
  EXPECT_EQ(take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  // 1/60 s per frame and 0.02 s per step: the first frame has no fixed step.
  world.frame(1.0 / 60);
  EXPECT_EQ(take(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
  world.frame(1.0 / 60);
  // Two frames make 0.0333 s, which passes one step of 0.02 s. The step runs ahead of Update in
  // the same frame.
  EXPECT_EQ(take(), (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  // Over six frames of 1/60 s there are exactly five steps of 0.02 s.
  int steps = 0;
  // These frames run from 0.0333 s to 0.1333 s of game time. Six steps fit in 0.1333 s and one is
  // already spent, which leaves five. The span ends well between two steps, so rounding in the
  // sums cannot change the count.
  for (int i = 0; i < 6; ++i) {
    world.frame(1.0 / 60);
    for (auto& e : take()) steps += e == "a.FixedUpdate";
  }
  EXPECT_EQ(steps, 5);
}

TEST_F(SceneFixture, SceneLoadTakesEffectAtTheEndOfTheFrameAndLastRequestWins) {
  world.load_scene_now("A");
  world.frame(1.0 / 60);
  // Drops the entries of the first load and frame, so the checks below look at the reloading frame
  // alone.
  take();
  world.load_scene("B");
  // Replaces the pending request for "B". Asking for the scene that is already loaded still counts
  // as a load: the old object goes and a new one is built.
  world.load_scene("A");
  EXPECT_EQ(world.scene_name(), "A");
  world.frame(1.0 / 60);
  auto j = take();
  // The old scene still ran its whole frame before going.
  ASSERT_GE(j.size(), 6u);
  // The frame ends with six entries: Update and LateUpdate of the old object, its OnDisable and
  // OnDestroy, then Awake and OnEnable of the new one. The size check above keeps this index from
  // wrapping below zero.
  EXPECT_EQ(j[j.size() - 6], "a.Update");
  EXPECT_EQ(std::vector<std::string>(j.end() - 4, j.end()),
            (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "a.Awake", "a.OnEnable"}));
  EXPECT_EQ(world.scene_name(), "A");
  // A single object shows both that the old "a" is gone and that "B" was never built along the
  // way.
  EXPECT_EQ(world.objects().size(), 1u);
}

TEST_F(SceneFixture, UnknownSceneLogsAndKeepsTheScene) {
  world.load_scene_now("A");
  // Opened before the request, so the message is caught whether it is written by the request or by
  // the frame that follows.
  eng::log::Capture log;
  world.load_scene("NoSuchScene");
  world.frame(1.0 / 60);
  EXPECT_EQ(world.scene_name(), "A");
  EXPECT_TRUE(log.contains("NoSuchScene"));
  EXPECT_NE(world.find("a"), nullptr);
}

TEST_F(SceneFixture, PersistentObjectsSurviveLoads) {
  world.load_scene_now("A");
  Object& keeper = world.create("keeper");
  keeper.add<Recorder>(&journal, "k");
  Object& child = world.create("child", &keeper);
  // Only the parent is marked. The child survives the load because it hangs below a persistent
  // object.
  keeper.dont_destroy_on_load();
  world.frame(1.0 / 60);
  world.load_scene_now("B");
  EXPECT_NE(world.find("keeper"), nullptr);
  // Comparing addresses shows that the same child lived on, not that another of the same name was
  // made.
  EXPECT_EQ(world.find("child"), &child);
  EXPECT_EQ(world.find("a"), nullptr);
  EXPECT_NE(world.find("b"), nullptr);
}

TEST(Lifecycle, MessageSentRightAfterSpawnArrivesBeforeStart) {
  std::vector<std::string> journal;
  World world;
  eng::Prefab piece{"piece", [&](Object& o) { o.add<Recorder>(&journal, "p"); }};
  // Awake and OnEnable have run by the time spawn returns, so a caller can message the copy at
  // once, while Start is still to come with the next frame.
  Object* copy = world.spawn(piece, {1.5f, -2}, 90);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->send_message("Ping"));
  world.frame(1.0 / 60);
  ASSERT_GE(journal.size(), 4u);
  // The frame adds Update and LateUpdate after these, so only the first four entries are compared.
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 4),
            (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Ping", "p.Start"}));
  EXPECT_EQ(copy->position(), (eng::Vec2{1.5f, -2}));
  EXPECT_FLOAT_EQ(copy->rotation(), 90);
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  std::vector<std::string> journal;
  World world;
  Object& victim = world.create("victim");
  victim.add<Recorder>(&journal, "v");
  Object& kid = world.create("kid", &victim);
  eng::Ref<Object> ref(&victim), kid_ref(&kid);
  world.frame(1.0 / 60);

  struct Killer : Behaviour {
    Object* target;
    explicit Killer(Object* t) : target(t) {}
    void update() override {
      if (target) target->destroy();
      // Cleared after one use, because the victim is gone once this frame ends and the pointer
      // would dangle in the next Update.
      target = nullptr;
    }
  };
  world.create("killer").add<Killer>(&victim);
  journal.clear();
  world.frame(1.0 / 60);
  // Destroyed during Update: it still finishes the frame, then goes with its children.
  EXPECT_EQ(journal.back(), "v.OnDestroy");
  // Present although the destroy call came during Update: the victim keeps getting its hooks until
  // the frame is over.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "v.LateUpdate"), journal.end());
  EXPECT_FALSE(ref);
  EXPECT_FALSE(kid_ref);
  EXPECT_EQ(world.find("kid"), nullptr);
}

TEST(Lifecycle, DelayedDestroyWaitsItsTime) {
  World world;
  Object& o = world.create("o");
  eng::Ref<Object> ref(&o);
  o.destroy(0.5);
  // Half a second is 30 frames of 1/60 s. After 29 the object has lived 0.483 s and must still be
  // there; the next frame removes it.
  for (int i = 0; i < 29; ++i) world.frame(1.0 / 60);
  EXPECT_TRUE(ref);
  world.frame(1.0 / 60);
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, DeactivationDisablesChildrenAndFindSkipsThem) {
  std::vector<std::string> journal;
  World world;
  Object& parent = world.create("parent");
  Object& kid = world.create("kid", &parent);
  kid.add<Recorder>(&journal, "k");
  kid.set_tag("Toy");
  world.frame(1.0 / 60);
  journal.clear();
  // OnDisable reaches the child inside this call, with no frame in between.
  parent.set_active(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"k.OnDisable"}));
  // The child's own flag stays set; only the combined state, which counts its parents, turns
  // false. That is how it comes back when the parent does.
  EXPECT_TRUE(kid.active_self());
  EXPECT_FALSE(kid.active());
  EXPECT_EQ(world.find("kid"), nullptr);
  // The second argument makes the search include inactive objects.
  EXPECT_EQ(world.find("kid", true), &kid);
  EXPECT_EQ(world.find_with_tag("Toy"), nullptr);
  EXPECT_EQ(world.find_of_type<Recorder>(), nullptr);
  world.frame(1.0 / 60);
  EXPECT_EQ(journal, (std::vector<std::string>{"k.OnDisable"}));  // no updates while hidden
  parent.set_active(true);
  EXPECT_EQ(world.find_of_type<Recorder>(), kid.get<Recorder>());
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
  std::vector<std::string> journal;
  World world;
  Object& o = world.create("o");
  o.add<Recorder>(&journal, "o");
  // Switched off before its first frame, the object has not woken yet, so neither Awake nor
  // OnDisable is written.
  o.set_active(false);
  world.frame(1.0 / 60);
  EXPECT_TRUE(journal.empty());
  o.set_active(true);
  // Both hooks run inside set_active, without waiting for a frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"o.Awake", "o.OnEnable"}));
}

TEST(Transform, ChildrenFollowParentRotationScaleAndPosition) {
  World world;
  Object& parent = world.create("parent");
  parent.set_local_position({1, 1});
  parent.set_local_rotation(90);
  parent.set_local_scale({2, 2});
  Object& kid = world.create("kid", &parent);
  kid.set_local_position({1, 0});
  // The local point (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by
  // the parent's (1, 1) to (1, 3).
  EXPECT_NEAR(kid.position().x, 1, 1e-5);
  EXPECT_NEAR(kid.position().y, 3, 1e-5);
  // Setting a world place has to undo the parent's transform: the offset (-1, -1) turned back and
  // halved gives a local position of (-0.5, 0.5).
  kid.set_position({0, 0});
  EXPECT_NEAR(kid.position().x, 0, 1e-5);
  EXPECT_NEAR(kid.position().y, 0, 1e-5);
  // Re-parenting to the root while keeping the world place.
  kid.set_parent(nullptr, true);
  EXPECT_NEAR(kid.position().x, 0, 1e-5);
  // The child had no rotation of its own; the 90 degrees it took from the parent are now stored in
  // it.
  EXPECT_FLOAT_EQ(kid.rotation(), 90);
}

}  // namespace
