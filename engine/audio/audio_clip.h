#pragma once
// A loaded sound. Clips are shared: the game keeps them in its sound table
// and a source holds the ones it is playing, so a clip never disappears
// under a channel that still mixes it. A clip's samples are decoded when it
// first plays: the game's sound table names every effect and both tracks at
// start, and most of them wait minutes for their turn, or never come.
#include <functional>
#include <string>

struct Mix_Chunk;

namespace eng {

class AudioClip {
 public:
  // `decode` makes the chunk the first time it is asked for, and the clip
  // owns it from then on (no decoder on a silent device, where only the
  // length matters; a decoder that fails leaves the clip silent).
  using Decoder = std::function<Mix_Chunk*()>;
  AudioClip(std::string label, double seconds, Decoder decode);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // What the journal calls this clip when it plays; the file's stem unless set.
  const std::string& label() const { return label_; }
  void set_label(std::string label) { label_ = std::move(label); }

  double seconds() const { return seconds_; }
  Mix_Chunk* chunk() const;

 private:
  std::string label_;
  double seconds_;
  mutable Decoder decode_;
  mutable Mix_Chunk* chunk_ = nullptr;
};

}  // namespace eng
