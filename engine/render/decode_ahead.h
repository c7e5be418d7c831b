#pragma once
// Pictures decoded ahead, several at once. A screen's first frame needs every
// picture it shows decoded; one after another on the main thread that is the
// sum of their decoding, spread over the cores it is about the longest one.
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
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

  // How many pixels the decode makes, when the file's header tells: a
  // picture of a good part of the screen is decoded when first drawn, not
  // ahead (see decode_all).
  void set_pixels(long pixels) { pixels_ = pixels; }
  bool ahead() const;

  void run();
  // The decoded surface, decoding it now if nobody did; the caller owns it.
  SDL_Surface* take();

 private:
  std::function<SDL_Surface*()> decode_;
  SDL_Surface* surface_ = nullptr;
  long pixels_ = 0;
  std::once_flag once_;
};

// Runs every job decoded ahead, on up to one thread per core, and returns
// when all are done. A decoded picture waits, as large as the picture, until
// the frame draws it, beside every other one decoded with it: a screen's
// backgrounds and cards all decoded at once made its first frame the peak
// of the game's memory. Those are left to be decoded when drawn, one at a
// time, each freed as soon as its picture is made; the many small pictures
// still decode side by side.
void decode_all(const std::vector<std::shared_ptr<PendingDecode>>& jobs);

// Starts every job, large ones too, on up to one thread per core and returns
// at once; the threads are joined when the returned list goes. A job still
// running when the frame takes its picture is waited for, not run again.
std::vector<std::jthread> decode_in_background(std::vector<std::shared_ptr<PendingDecode>> jobs);

}  // namespace eng
