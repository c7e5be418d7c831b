#include "sdk/core/frame_queue.h"

#include <algorithm>

#include "engine/core/world.h"

namespace sdk {

void FrameQueue::later(std::function<void()> work, double seconds, long frames) {
  items_.push_back(
      {world_.frame_count() + std::max(1L, frames), world_.time() + seconds, std::move(work)});
}

double FrameQueue::next_due() const {
  double due = eng::kNothingDue;
  for (const Item& i : items_) due = std::min(due, i.time);
  return due;
}

void FrameQueue::run_due() {
  // Frames are whole sixtieths: a hair of slack keeps a sum of them on time.
  constexpr double kSlack = 1e-6;
  const long frame = world_.frame_count();
  const double now = world_.time();
  std::vector<std::function<void()>> due;
  std::erase_if(items_, [&](Item& i) {
    if (i.frame > frame || i.time > now + kSlack) return false;
    due.push_back(std::move(i.work));
    return true;
  });
  for (auto& work : due) work();
}

}  // namespace sdk
