#pragma once
// A voice is one layer of a sound: an oscillator, its pitch movement, an
// amplitude envelope and an optional filter. Effects stack a few of them;
// song instruments are voices played at the pitch of each note.
#include <cstdint>
#include <optional>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

enum class Wave { sine, triangle, square, saw, noise, crush };
enum class FilterMode { none, lowpass, highpass, bandpass };

struct Voice {
  Wave wave = Wave::sine;
  // A fixed pitch (drums, effects); without one the voice takes the note's.
  std::optional<double> freq;
  double to = 0;      // Hz reached at the end of the glide (0: stay)
  double bend = 0;    // semitones moved over the glide, for voices without a fixed pitch
  double glide = 0;   // seconds; 0 glides over the whole hold
  double ratio = 1;   // frequency multiple of the note (layered octaves, fifths)
  double detune = 0;  // cents
  double vol = 0.5;
  double attack = 0.005;
  double decay = 0;  // time constant towards `sustain` after the attack; 0 holds full level
  double sustain = 0;
  double release = 0.03;
  double hold = 0;  // seconds the key is down; 0 lets the note decide
  double duty = 0.5;
  double vib_rate = 0, vib_depth = 0;    // Hz, semitones
  double trem_rate = 0, trem_depth = 0;  // Hz, 0..1
  double fm_ratio = 0, fm_index = 0, fm_decay = 0;
  FilterMode filter = FilterMode::none;
  double cut = 2000, cut_to = 0, q = 0.7;
  std::uint32_t seed = 1;
};

// Shortest ramps that never click, whatever a recipe asks for: a few
// milliseconds of rise and fall are heard as the note's edge, not a tick.
inline constexpr double kMinAttack = 0.004;
inline constexpr double kMinRelease = 0.012;

// Samples of one note: `hold` seconds key-down plus the voice's release,
// starting and ending at exactly zero.
std::vector<float> render(const Voice& voice, double freq, double hold, double gain);

}  // namespace synth
