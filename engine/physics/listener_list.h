#pragma once
// The contact listeners among one object's behaviours, found once. An object
// only ever gains behaviours, so a longer list is the only change to look for.
#include <cstddef>
#include <vector>

namespace eng {

class Behaviour;
class ContactListener;
class Object;

class ListenerList {
 public:
  struct Entry {
    Behaviour* behaviour;
    ContactListener* listener;
  };
  const std::vector<Entry>& of(const Object& o);

 private:
  size_t seen_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace eng
