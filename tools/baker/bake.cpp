/*
 * Renders and saves the chosen jobs on several threads that claim work through one atomic counter,
 * turning each exception into an error entry so that one bad picture does not stop the others.
 */
#include "bake.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "fonts.h"
#include "image.h"
#include "render.h"

namespace bake {

BakeOutcome bake(const std::vector<Job>& jobs, std::vector<size_t> which, int threads,
                 const std::function<std::string(const Job&)>& path_of) {
  // Widened to 64 bits before multiplying, so a large area cannot overflow int.
  std::stable_sort(which.begin(), which.end(), [&](size_t a, size_t b) {
    return int64_t(jobs[a].width) * jobs[a].height > int64_t(jobs[b].width) * jobs[b].height;
  });
  BakeOutcome outcome;
  std::mutex lock;
  std::atomic<size_t> next{0};
  auto work = [&] {
    Fonts fonts;
    for (size_t k = next++; k < which.size(); k = next++) {
      const Job& job = jobs[which[k]];
      try {
        save_png(render_picture(jobs, job, 1.0, fonts), path_of(job));
        std::lock_guard hold(lock);
        outcome.done.push_back(which[k]);
      } catch (const DrawError& e) {
        std::lock_guard hold(lock);
        outcome.errors.push_back(e.what());
      } catch (const std::exception& e) {
        std::lock_guard hold(lock);
        outcome.errors.push_back(located(job.where, job.name + ": " + e.what()));
      }
    }
  };
  // The inner max keeps the upper bound at 1 when there is nothing to draw.
  int count = std::clamp(threads, 1, static_cast<int>(std::max<size_t>(1, which.size())));
  std::vector<std::thread> workers;
  // Starts at 1 because the calling thread works too.
  for (int i = 1; i < count; ++i) workers.emplace_back(work);
  work();
  for (auto& worker : workers) worker.join();
  // Threads finish in varying order; sorting makes the report repeatable.
  std::sort(outcome.errors.begin(), outcome.errors.end());
  return outcome;
}

}  // namespace bake
