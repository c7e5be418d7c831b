#pragma once
// The noodle stage's switchboard for draggable items, on the object tagged
// "Manager": an item reports what it touched (ItemUseCheck) and every drop
// action added here hears of it.
#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "game/noodle/common/HandlerList.h"

namespace eng {
class Object;
}

namespace game {

class ActionManager : public eng::Behaviour {
 public:
  using Callback = HandlerList<>;
  // (self, target, tag, targetTag, sourceObj, targetObj): the item's name,
  // the touched object's name, their tags, and the two objects.
  using ItemDropAction = HandlerList<const std::string&, const std::string&, const std::string&,
                                     const std::string&, eng::Object&, eng::Object&>;

  Callback callback;
  ItemDropAction itemDropAction;

  // Replace / add / remove (by the id Add returned); Delete of an id that
  // is gone does nothing.
  uint64_t SetCallback(Callback::Handler h);
  uint64_t AddCallback(Callback::Handler h) { return callback.Append(std::move(h)); }
  void DeleteCallback(uint64_t id) { callback.Remove(id); }
  void ResetItem() { callback.Raise(); }

  uint64_t SetItemAction(ItemDropAction::Handler h);
  uint64_t AddAction(ItemDropAction::Handler h) { return itemDropAction.Append(std::move(h)); }
  void DeleteAction(uint64_t id) { itemDropAction.Remove(id); }
  void DropItemAction(const std::string& self, const std::string& target, const std::string& tag,
                      const std::string& targetTag, eng::Object& sourceObj,
                      eng::Object& targetObj) {
    itemDropAction.Raise(self, target, tag, targetTag, sourceObj, targetObj);
  }
};

}  // namespace game
