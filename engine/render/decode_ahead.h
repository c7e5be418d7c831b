#pragma once
// Pictures decoded ahead, several at once. A screen's first frame needs every
// picture it shows decoded; one after another on the main thread that is the
// sum of their decoding, spread over the cores it is about the longest one.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct SDL_Surface;

namespace eng {

// One picture's decode, run at most once, on whichever thread gets to it: a
// picture shown twice in one frame is listed twice, so two threads may ask at
// the same moment, and the second waits for the first's surface.
class PendingDecode {
 public:
  // `decode` must touch nothing but its own file and surface.
  explicit PendingDecode(std::function<SDL_Surface*()> decode) : decode_(std::move(decode)) {}
  ~PendingDecode();
  PendingDecode(const PendingDecode&) = delete;
  PendingDecode& operator=(const PendingDecode&) = delete;

  void run();
  // The decoded surface, decoding it now if nobody did; the caller owns it.
  SDL_Surface* take();

 private:
  std::function<SDL_Surface*()> decode_;
  SDL_Surface* surface_ = nullptr;
  std::once_flag once_;
};

// Runs every job, on up to one thread per core, and returns when all are done.
void decode_all(const std::vector<std::shared_ptr<PendingDecode>>& jobs);

}  // namespace eng
