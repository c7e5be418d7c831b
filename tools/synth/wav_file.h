#pragma once
// Writes a sound as 16-bit PCM mono WAV, scaled so its peak sits at the
// sound's level.
#include <filesystem>

#include "tools/synth/sound.h"

namespace synth {

// Written beside the target and renamed into place, so an interrupted build
// never leaves a half file that looks up to date. Throws std::runtime_error.
void write_wav(const Sound& sound, const std::filesystem::path& path);

}  // namespace synth
