#pragma once
// An SDK event: handlers subscribe with the lifetime of their owner, so a
// listener that is gone is dropped instead of being called through a dangling
// pointer. Handlers may subscribe or unsubscribe while the event is raised;
// the ones present when it was raised are called.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace sdk {

using Subscription = int;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(const Args&...)>;

  Subscription subscribe(const eng::Lifetime& owner, Handler handler) {
    const Subscription id = next_++;
    handlers_.push_back({id, owner.watch(), std::make_shared<Handler>(std::move(handler))});
    return id;
  }
  void unsubscribe(Subscription id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  bool empty() const {
    for (const Entry& e : handlers_)
      if (!e.owner.expired()) return false;
    return true;
  }

  void raise(const Args&... args) {
    std::erase_if(handlers_, [](const Entry& e) { return e.owner.expired(); });
    const std::vector<Entry> now = handlers_;
    for (const Entry& e : now) {
      // An earlier handler may have ended this one's owner or unsubscribed it.
      if (e.owner.expired() || !subscribed(e.id)) continue;
      (*e.handler)(args...);
    }
  }

 private:
  struct Entry {
    Subscription id;
    std::weak_ptr<char> owner;
    std::shared_ptr<Handler> handler;
  };
  bool subscribed(Subscription id) const {
    for (const Entry& e : handlers_)
      if (e.id == id) return true;
    return false;
  }

  std::vector<Entry> handlers_;
  Subscription next_ = 1;
};

}  // namespace sdk
