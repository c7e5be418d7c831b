#include "engine/audio/clip_length.h"

#include <algorithm>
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

// Only the chunk headers are read: the game asks for the length of every clip
// at start-up, and decoding whole music files for it cost more than the rest
// of the launch. A data chunk cut short counts for what is really there.
std::optional<double> wav_length(std::ifstream& in, std::uint64_t file_size) {
  unsigned char riff[8];  // after "RIFF": the size, then "WAVE"
  if (!in.read(reinterpret_cast<char*>(riff), 8) || std::memcmp(riff + 4, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  std::uint64_t channels = 0, rate = 0, bits = 0;
  for (unsigned char chunk[8]; in.read(reinterpret_cast<char*>(chunk), 8);) {
    const std::uint64_t size = little_endian(chunk + 4, 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
      channels = little_endian(fmt + 2, 2);
      rate = little_endian(fmt + 4, 4);
      bits = little_endian(fmt + 14, 2);
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      const std::uint64_t frame = bits / 8 * channels;
      if (frame == 0 || rate == 0) return std::nullopt;
      const auto at = static_cast<std::uint64_t>(in.tellg());
      const std::uint64_t bytes = std::min(size, file_size > at ? file_size - at : 0);
      return static_cast<double>(bytes / frame) / static_cast<double>(rate);
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
  }
  return std::nullopt;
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
  std::error_code ec;
  const std::uint64_t size = std::filesystem::file_size(path, ec);
  if (!in || ec) return std::nullopt;
  char magic[4] = {};
  in.read(magic, 4);
  if (in && std::memcmp(magic, "RIFF", 4) == 0) return wav_length(in, size);
  in.clear();
  in.seekg(0);
  std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), {});
  return ogg_length(file);
}

}  // namespace eng
