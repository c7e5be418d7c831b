#pragma once
// A list of handlers that a piece raises and a manager listens to: the
// class-wide notifications of the noodle stages' pieces (a static list on the
// piece's class, shared by every piece of it) and the drop actions of
// ActionManager. Handlers run in the order added.
//
// A handler may add or remove handlers, itself included, while the list runs:
// one removed before its turn does not run, one added runs from the next
// raise on, and the running one stays alive until it returns.
//
//   static HandlerList<int, int> Hit;                  // in the piece's class
//   hit_ = ExB01_Obj::Hit.Add([this](int t, int o) { OnHit(t, o); });
//   ExB01_Obj::Hit.Raise(t_id, obj_id);                // in a piece
//   hit_.reset();                                       // the manager leaves
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

template <class... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;

  // Removes its handler when reset or destroyed; the list must outlive it
  // (class-wide lists live as long as the program).
  class Subscription {
   public:
    Subscription() = default;
    Subscription(HandlerList* list, uint64_t id) : list_(list), id_(id) {}
    Subscription(Subscription&& o) noexcept : list_(o.list_), id_(o.id_) { o.list_ = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
      if (this != &o) {
        reset();
        list_ = o.list_;
        id_ = o.id_;
        o.list_ = nullptr;
      }
      return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }
    void reset() {
      if (list_) list_->Remove(id_);
      list_ = nullptr;
    }
    bool active() const { return list_ != nullptr; }
    uint64_t id() const { return id_; }

   private:
    HandlerList* list_ = nullptr;
    uint64_t id_ = 0;
  };

  // Adds a handler; it stays until the subscription goes.
  [[nodiscard]] Subscription Add(Handler h) { return Subscription(this, Append(std::move(h))); }
  // Adds a handler that stays until Remove(id) or Clear().
  uint64_t Append(Handler h) {
    entries_.push_back({next_id_, std::make_shared<Handler>(std::move(h))});
    return next_id_++;
  }
  void Remove(uint64_t id) {
    for (Entry& e : entries_)
      if (e.id == id) e.handler.reset();
    Compact();
  }
  void Clear() {
    for (Entry& e : entries_) e.handler.reset();
    Compact();
  }
  size_t size() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.handler != nullptr;
    return n;
  }
  bool empty() const { return size() == 0; }

  // Runs every handler; nothing when there is none.
  void Raise(Args... args) {
    ++raising_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      // A copy of the pointer keeps the handler alive if it removes itself.
      std::shared_ptr<Handler> h = entries_[i].handler;
      if (h) (*h)(args...);
    }
    --raising_;
    Compact();
  }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  void Compact() {
    if (raising_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
  }

  std::vector<Entry> entries_;
  uint64_t next_id_ = 1;
  int raising_ = 0;
};

}  // namespace game
