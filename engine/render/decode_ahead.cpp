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

// Jobs taken one at a time by whichever worker is free.
struct Queue {
  std::vector<std::shared_ptr<PendingDecode>> jobs;
  std::atomic<size_t> next{0};
  void work() {
    for (size_t i; (i = next++) < jobs.size();) jobs[i]->run();
  }
};

// Up to one worker per core, less the `busy` threads already working.
std::vector<std::jthread> workers(const std::shared_ptr<Queue>& queue, size_t busy) {
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t count = std::min(queue->jobs.size(), cores);
  std::vector<std::jthread> threads;
  for (size_t i = busy; i < count; ++i) threads.emplace_back([queue] { queue->work(); });
  return threads;
}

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
  auto queue = std::make_shared<Queue>();
  std::copy_if(listed.begin(), listed.end(), std::back_inserter(queue->jobs),
               [](const auto& job) { return job->ahead(); });
  if (queue->jobs.size() < 2) {
    for (const auto& job : queue->jobs) job->run();
    return;
  }
  const std::vector<std::jthread> helpers = workers(queue, 1);
  queue->work();
}

std::vector<std::jthread> decode_in_background(std::vector<std::shared_ptr<PendingDecode>> jobs) {
  auto queue = std::make_shared<Queue>();
  queue->jobs = std::move(jobs);
  return workers(queue, 0);
}

}  // namespace eng
