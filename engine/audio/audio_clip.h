#pragma once
// A loaded sound. Clips are shared: the game keeps them in its sound table
// and a source holds the ones it is playing, so a clip never disappears
// under a channel that still mixes it.
#include <string>

struct Mix_Chunk;

namespace eng {

class AudioClip {
 public:
  // Takes the chunk (null on a silent device, where only the length matters).
  AudioClip(std::string label, double seconds, Mix_Chunk* chunk);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // What the journal calls this clip when it plays; the file's stem unless set.
  const std::string& label() const { return label_; }
  void set_label(std::string label) { label_ = std::move(label); }

  double seconds() const { return seconds_; }
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  std::string label_;
  double seconds_;
  Mix_Chunk* chunk_;
};

}  // namespace eng
