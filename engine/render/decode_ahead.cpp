#include "engine/render/decode_ahead.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <thread>
#include <utility>

namespace eng {
namespace {

// Half a million pixels: about a quarter of the screen.
constexpr long kDecodedWhenDrawn = 500'000;

}  // namespace

PendingDecode::~PendingDecode() {
  if (surface_) SDL_FreeSurface(surface_);
}

bool PendingDecode::ahead() const {
  return pixels_ < kDecodedWhenDrawn;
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

void decode_all(const std::vector<std::shared_ptr<PendingDecode>>& listed) {
  std::vector<std::shared_ptr<PendingDecode>> jobs;
  std::copy_if(listed.begin(), listed.end(), std::back_inserter(jobs),
               [](const auto& job) { return job->ahead(); });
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
