// The drop switchboard of the noodle stages: an item reports what it touched
// to the ActionManager on the object tagged "Manager", each action hears the
// names and tags of both, and without a manager the contact is only logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "game/noodle/common/ActionManager.h"
#include "game/noodle/common/ItemUseCheck.h"

namespace game {
namespace {

struct Board {
  eng::World world;
  eng::Object& item = world.create("DraggObj");
  eng::Object& tray = world.create("Drop_01");
  eng::Collider2D& tray_area = tray.add<eng::BoxCollider2D>();
  ItemUseCheck& check = item.add<ItemUseCheck>();
  Board() {
    item.set_tag("G03_Ramen");
    tray.set_tag("Tray");
  }
};

TEST(NoodleActions, AnItemReportsBothNamesAndTagsToEveryAction) {
  Board b;
  eng::Object& manager = b.world.create("ExGameManager");
  manager.set_tag("Manager");
  ActionManager& actions = manager.add<ActionManager>();
  std::vector<std::string> heard;
  const auto record = [&](const char* who) {
    return [&heard, who](const std::string& self, const std::string& target, const std::string& tag,
                         const std::string& targetTag, eng::Object& source, eng::Object& other) {
      heard.push_back(std::string(who) + " " + self + " " + target + " " + tag + " " + targetTag +
                      " " + source.name() + " " + other.name());
    };
  };
  const uint64_t first = actions.AddAction(record("first"));
  actions.AddAction(record("second"));
  b.world.frame(1.0 / 60);  // the item finds the manager as it starts
  b.check.on_trigger_enter(b.tray_area);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"first DraggObj Drop_01 G03_Ramen Tray DraggObj Drop_01",
                                      "second DraggObj Drop_01 G03_Ramen Tray DraggObj Drop_01"}));
  heard.clear();
  actions.DeleteAction(first);
  actions.DeleteAction(first);  // gone already: nothing
  b.check.on_trigger_enter(b.tray_area);
  EXPECT_EQ(heard.size(), 1u);
  heard.clear();
  actions.SetItemAction(record("only"));
  b.check.on_trigger_enter(b.tray_area);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].rfind("only ", 0), 0u);

  int resets = 0;
  actions.AddCallback([&] { ++resets; });
  actions.SetCallback([&] { resets += 10; });
  actions.ResetItem();
  EXPECT_EQ(resets, 10);
}

TEST(NoodleActions, WithoutAManagerAContactIsOnlyLogged) {
  eng::log::set_debug(true);
  eng::log::Capture log;
  Board b;
  b.world.frame(1.0 / 60);
  b.check.on_trigger_enter(b.tray_area);
  EXPECT_TRUE(log.contains("ActionManager is null"));
  eng::log::set_debug(false);
}

}  // namespace
}  // namespace game
