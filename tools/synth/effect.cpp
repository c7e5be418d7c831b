/*
 * Lays out an effect as a flat list of placed voices, then mixes them down. render_effect walks
 * the lines and hands tone and seq lines to add_tone and add_seq, which append to one shared list
 * with times in seconds. Once the last line is read, the entries are rendered in turn and summed
 * into a buffer that grows as needed. Noise seeds are derived from the recipe rather than drawn at
 * random, so the same recipe gives the same samples.
 */
#include "tools/synth/effect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/synth/voice_fields.h"

namespace synth {
namespace {

struct Placed {
  double at = 0;
  Voice voice;
  // Used by render when voice.freq is unset; a tone leaves it 0 because its pitch sits in the
  // voice.
  double freq = 0;
  double hold = 0;
  double gain = 1;
};

constexpr double kDefaultHold = 0.1;

// A tone has no note to fall back on, and render would raise the missing pitch to a mere 1 Hz.
// Noise is exempt because its samples do not depend on the frequency.
void need_pitch(const Voice& v, int line) {
  if (!v.freq && v.wave != Wave::noise) throw RecipeError(line, "this wave needs freq=");
}

void add_tone(const Line& line, std::vector<Placed>& out) {
  if (line.words.size() < 2) throw RecipeError(line.number, "tone needs a wave");
  Voice voice;
  voice.wave = parse_wave(line.words[1], line.number);
  voice.seed = static_cast<std::uint32_t>(line.number);
  double at = 0, every = 0, rise = 0, fade = 1;
  int repeat = 1;
  for (std::size_t i = 2; i < line.words.size(); ++i) {
    const auto [key, value] = split_field(line.words[i], line.number);
    if (set_voice_field(voice, key, value, line.number)) continue;
    if (key == "at") {
      at = parse_number(value, line.number);
    } else if (key == "repeat") {
      repeat = static_cast<int>(parse_number(value, line.number));
      if (repeat < 1) throw RecipeError(line.number, "repeat is at least 1");
    } else if (key == "every") {
      every = parse_number(value, line.number);
    } else if (key == "rise") {
      rise = parse_number(value, line.number);
    } else if (key == "fade") {
      fade = parse_number(value, line.number);
    } else {
      throw RecipeError(line.number, "unknown tone key '" + key + "'");
    }
  }
  need_pitch(voice, line.number);
  if (at < 0) throw RecipeError(line.number, "a tone cannot start before 0 s");
  if (repeat > 1 && every <= 0) throw RecipeError(line.number, "repeat needs every=");
  const double hold = voice.hold > 0 ? voice.hold : kDefaultHold;
  for (int r = 0; r < repeat; ++r) {
    // With at=0.5 every=0.1 fade=0.5, the copy r=2 starts at 0.7 s with gain 0.25.
    Placed p{at + r * every, voice, 0, hold, std::pow(fade, r)};
    // A different seed per repeat keeps noise copies from being identical.
    p.voice.seed = voice.seed * 977u + static_cast<std::uint32_t>(r);
    const double shift = std::exp2(rise * r / 12.0);
    if (p.voice.freq) p.voice.freq = *p.voice.freq * shift;
    // The sweep target moves with the start, keeping the interval between them; a value of 0 stays
    // 0, which render reads as no target.
    p.voice.to *= shift;
    out.push_back(p);
  }
}

void add_seq(const Line& line, std::vector<Placed>& out) {
  const auto colon = std::find(line.words.begin(), line.words.end(), ":");
  if (line.words.size() < 2 || colon == line.words.end() || colon + 1 == line.words.end()) {
    throw RecipeError(line.number, "seq WAVE key=value... : NOTES");
  }
  Voice voice;
  voice.wave = parse_wave(line.words[1], line.number);
  double at = 0, step = 0;
  for (auto word = line.words.begin() + 2; word != colon; ++word) {
    const auto [key, value] = split_field(*word, line.number);
    if (set_voice_field(voice, key, value, line.number)) continue;
    if (key == "at") {
      at = parse_number(value, line.number);
    } else if (key == "step") {
      step = parse_number(value, line.number);
    } else {
      throw RecipeError(line.number, "unknown seq key '" + key + "'");
    }
  }
  if (step <= 0) throw RecipeError(line.number, "seq needs step= above 0");
  if (at < 0) throw RecipeError(line.number, "a seq cannot start before 0 s");
  const double hold = voice.hold > 0 ? voice.hold : step * 0.8;
  int index = 0;
  // The index also advances past a rest: in C4 r E4 with step=0.25, E4 starts at 0.5 s.
  for (auto word = colon + 1; word != line.words.end(); ++word, ++index) {
    if (*word == "r") continue;
    for (double pitch : parse_chord(*word, line.number)) {
      Placed p{at + index * step, voice, pitch, hold, 1};
      p.voice.seed = static_cast<std::uint32_t>(line.number * 131 + index);
      out.push_back(p);
    }
  }
}

}  // namespace

Sound render_effect(const std::vector<Line>& lines) {
  Sound sound;
  std::vector<Placed> placed;
  for (const Line& line : lines) {
    const std::string& what = line.words[0];
    if (what == "level" && line.words.size() == 2) {
      sound.level = parse_number(line.words[1], line.number);
    } else if (what == "tone") {
      add_tone(line, placed);
    } else if (what == "seq") {
      add_seq(line, placed);
    } else {
      throw RecipeError(line.number, "expected level, tone or seq");
    }
  }
  if (placed.empty()) throw RecipeError(0, "an effect needs at least one tone");

  for (const Placed& p : placed) {
    const auto start = static_cast<std::size_t>(std::lround(p.at * kSampleRate));
    const std::vector<float> samples = render(p.voice, p.freq, p.hold, p.gain);
    // Voices may overlap or leave gaps. Growth fills with zeros, so a gap is silence, and a voice
    // that ends earlier cuts nothing off.
    if (sound.samples.size() < start + samples.size()) {
      sound.samples.resize(start + samples.size());
    }
    for (std::size_t i = 0; i < samples.size(); ++i) sound.samples[start + i] += samples[i];
  }
  return sound;
}

}  // namespace synth
