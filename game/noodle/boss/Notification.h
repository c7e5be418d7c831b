#pragma once
// A notification that belongs to a kind of piece rather than to one piece:
// any piece of the kind raises it, and every handler added runs, in the order
// added. A stage manager adds its handler while it is active in the scene and
// takes it out again when it goes, so a piece left over from another scene
// reaches nobody.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

template <class... Args>
class Notification {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;

  Id Add(Handler h) {
    handlers_.push_back({++last_, std::move(h)});
    return last_;
  }
  void Remove(Id id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  // A handler may add or remove handlers (a stage that ends leaves its
  // scene): the ones listed when the raise began all run.
  void Raise(Args... args) const {
    const std::vector<Entry> now = handlers_;
    for (const Entry& e : now) e.fn(args...);
  }
  size_t size() const { return handlers_.size(); }

 private:
  struct Entry {
    Id id;
    Handler fn;
  };
  std::vector<Entry> handlers_;
  Id last_ = 0;
};

}  // namespace game
