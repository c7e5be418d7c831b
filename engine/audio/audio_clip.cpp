#include "engine/audio/audio_clip.h"

#include <SDL2/SDL_mixer.h>

namespace eng {

AudioClip::AudioClip(std::string label, double seconds, Mix_Chunk* chunk)
    : label_(std::move(label)), seconds_(seconds), chunk_(chunk) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace eng
