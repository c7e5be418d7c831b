/*
 * Builds a whole WAV file in memory, then puts it on disk in two steps. The samples are read
 * twice: once to find the peak that sets the scale, once to write them as 16-bit values after the
 * header.
 */
#include "tools/synth/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "tools/synth/voice.h"

namespace synth {
namespace {

// WAV numbers are little-endian, so the low byte goes first: 0x1234 becomes 34 12.
void put16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Copies exactly four characters without the terminator, which is why "fmt " needs its trailing
// space.
void put_tag(std::vector<char>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

void write_wav(const Sound& sound, const std::filesystem::path& path) {
  float peak = 0;
  for (float s : sound.samples) peak = std::max(peak, std::abs(s));
  // An empty sound also lands here, and the division by peak below relies on it.
  if (peak == 0) throw std::runtime_error("silent sound for " + path.string());
  // With level 0.5 and peak 0.25 the scale is 65534, so the loudest sample becomes 16384.
  const double scale = std::clamp(sound.level, 0.0, 0.99) * 32767.0 / peak;

  const auto data_bytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  std::vector<char> bytes;
  bytes.reserve(44 + data_bytes);
  put_tag(bytes, "RIFF");
  // Counts everything after these first 8 bytes: the other 36 header bytes plus the samples.
  put32(bytes, 36 + data_bytes);
  put_tag(bytes, "WAVE");
  put_tag(bytes, "fmt ");
  put32(bytes, 16);
  put16(bytes, 1);  // PCM
  put16(bytes, 1);  // mono
  put32(bytes, kSampleRate);
  put32(bytes, kSampleRate * 2);
  put16(bytes, 2);
  put16(bytes, 16);
  put_tag(bytes, "data");
  put32(bytes, data_bytes);
  for (float s : sound.samples) {
    const long q = std::lround(s * scale);
    put16(bytes,
          static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(q, -32767L, 32767L))));
  }

  std::filesystem::path part = path;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + part.string());
  }
  // The block above has closed the stream by now, so the finished file is what gets renamed.
  std::filesystem::rename(part, path);
}

}  // namespace synth
