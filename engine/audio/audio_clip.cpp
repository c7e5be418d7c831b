#include "engine/audio/audio_clip.h"

#include <SDL2/SDL_mixer.h>

namespace eng {

AudioClip::AudioClip(std::string label, double seconds, Decoder decode)
    : label_(std::move(label)), seconds_(seconds), decode_(std::move(decode)) {}

Mix_Chunk* AudioClip::chunk() const {
  if (decode_) {
    // Once, whatever comes of it.
    const Decoder decode = std::move(decode_);
    decode_ = nullptr;
    chunk_ = decode();
  }
  return chunk_;
}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace eng
