#pragma once
// How long a sound file plays, read without an audio device: a silent run
// still has to know when a clip would have ended.
#include <filesystem>
#include <optional>

namespace eng {

// Seconds of a WAV or Ogg Vorbis file; nothing when the file is missing,
// damaged or of another kind.
std::optional<double> clip_length(const std::filesystem::path& path);

}  // namespace eng
