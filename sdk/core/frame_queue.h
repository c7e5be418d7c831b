#pragma once
// What an SDK reports comes back on a later frame than the call that caused
// it, never inside the call, just as a real SDK's callbacks arrive from its
// own threads through the engine's queue. The owner runs the due work once a
// frame.
#include <functional>
#include <vector>

namespace eng {
class World;
}

namespace sdk {

class FrameQueue {
 public:
  explicit FrameQueue(const eng::World& world) : world_(world) {}

  // Runs `work` in the frame `frames` from now (at least the next one), and no
  // earlier than `seconds` of game time from now.
  void later(std::function<void()> work, double seconds = 0, long frames = 1);
  // Runs what is due, in the order it was queued; what that queues waits.
  void run_due();
  // The game time from which the first item may run; eng::kNothingDue when
  // none waits.
  double next_due() const;

 private:
  struct Item {
    long frame;
    double time;
    std::function<void()> work;
  };
  const eng::World& world_;
  std::vector<Item> items_;
};

}  // namespace sdk
