#include "engine/audio/clip_length.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace eng {
namespace {

std::uint64_t little_endian(const unsigned char* p, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

std::optional<double> wav_length(const std::vector<unsigned char>& file) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  SDL_RWops* in = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  if (!SDL_LoadWAV_RW(in, 1, &spec, &data, &bytes)) return std::nullopt;
  SDL_FreeWAV(data);
  const int frame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  if (frame <= 0 || spec.freq <= 0) return std::nullopt;
  return static_cast<double>(bytes) / frame / spec.freq;
}

// An Ogg Vorbis stream states its sample rate in the first packet and the
// number of samples so far in every page: the last page gives the length.
std::optional<double> ogg_length(const std::vector<unsigned char>& file) {
  constexpr std::size_t kHeader = 27;
  if (file.size() < kHeader || std::memcmp(file.data(), "OggS", 4) != 0) return std::nullopt;
  const std::size_t packet = kHeader + file[26];
  if (file.size() < packet + 16 || std::memcmp(&file[packet], "\x01vorbis", 7) != 0) {
    return std::nullopt;
  }
  const auto rate = little_endian(&file[packet + 12], 4);
  const auto serial = little_endian(&file[14], 4);
  for (std::size_t at = file.size() - kHeader + 1; at-- > 0;) {
    if (std::memcmp(&file[at], "OggS", 4) != 0 || file[at + 4] != 0) continue;
    if (little_endian(&file[at + 14], 4) != serial) continue;
    // A page on which no packet ends carries no position: look further back.
    const auto samples = little_endian(&file[at + 6], 8);
    if (samples == ~std::uint64_t{0}) continue;
    if (rate == 0) return std::nullopt;
    return static_cast<double>(samples) / static_cast<double>(rate);
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> clip_length(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), {});
  if (file.size() >= 4 && std::memcmp(file.data(), "RIFF", 4) == 0) return wav_length(file);
  return ogg_length(file);
}

}  // namespace eng
