#include "engine/render/decode_ahead.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace eng {

PendingDecode::~PendingDecode() {
  if (surface_) SDL_FreeSurface(surface_);
}

void PendingDecode::run() {
  std::call_once(once_, [this] {
    if (decode_) surface_ = decode_();
    decode_ = nullptr;
  });
}

SDL_Surface* PendingDecode::take() {
  run();
  return std::exchange(surface_, nullptr);
}

void decode_all(const std::vector<std::shared_ptr<PendingDecode>>& jobs) {
  if (jobs.size() < 2) {
    for (const auto& job : jobs) job->run();
    return;
  }
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t helpers = std::min(jobs.size(), cores) - 1;
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i; (i = next++) < jobs.size();) jobs[i]->run();
  };
  std::vector<std::thread> threads;
  threads.reserve(helpers);
  for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
}

}  // namespace eng
