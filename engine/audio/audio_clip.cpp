/*
 * Decodes a clip's samples when first asked and keeps them until they are forgotten or the clip
 * dies.
 */
#include "engine/audio/audio_clip.h"

#include <SDL2/SDL_mixer.h>

#include "engine/core/log.h"

namespace eng {

AudioClip::AudioClip(std::string label, double seconds, std::filesystem::path file)
    : label_(std::move(label)), seconds_(seconds), file_(std::move(file)) {}

Mix_Chunk* AudioClip::chunk() const {
  if (!decoded_ && !file_.empty()) {
    // Once, whatever comes of it.
    chunk_ = Mix_LoadWAV(file_.c_str());
    if (!chunk_) log::error("audio: cannot read " + file_.string() + ": " + Mix_GetError());
  }
  // Marks the attempt, not its success, so a file that failed is neither read nor logged again at
  // each play.
  decoded_ = true;
  return chunk_;
}

void AudioClip::forget_samples() {
  if (chunk_) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
  decoded_ = false;
}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace eng
