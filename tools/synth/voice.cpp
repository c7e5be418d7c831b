#include "tools/synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/filter.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Removes the step a naive square or saw makes at a wrap, so bright waves
// stay clean at high notes instead of aliasing into a buzz.
double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

class Noise {
 public:
  // Xorshift never leaves zero, so no seed may land there.
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
    if (state_ == 0) state_ = 1;
  }
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// One wave at a changing frequency, one sample at a time.
class Oscillator {
 public:
  explicit Oscillator(const Voice& v) : v_(v), noise_(v.seed), held_(noise_.next()) {}

  double next(double f, double t) {
    const double dt = std::min(f / kSampleRate, 0.5);
    double s = 0;
    switch (v_.wave) {
      case Wave::sine:
        s = std::sin(kTwoPi * phase_ + modulation(f, t));
        break;
      case Wave::triangle:
        s = 4 * std::abs(phase_ - 0.5) - 1;
        break;
      case Wave::square: {
        // Mean removed so a narrow pulse does not push the mix off centre.
        s = (phase_ < v_.duty ? 1.0 : -1.0) - (2 * v_.duty - 1);
        double fall = phase_ - v_.duty;
        if (fall < 0) fall += 1;
        s += poly_blep(phase_, dt) - poly_blep(fall, dt);
        break;
      }
      case Wave::saw:
        s = 2 * phase_ - 1 - poly_blep(phase_, dt);
        break;
      case Wave::noise:
        s = noise_.next();
        break;
      case Wave::crush:
        s = held_;
        break;
    }
    phase_ += dt;
    if (phase_ >= 1) {
      phase_ -= 1;
      held_ = noise_.next();
    }
    return s;
  }

 private:
  double modulation(double f, double t) {
    if (v_.fm_index == 0) return 0;
    const double depth = v_.fm_decay > 0 ? std::exp(-t / v_.fm_decay) : 1.0;
    const double mod = v_.fm_index * depth * std::sin(kTwoPi * mod_phase_);
    mod_phase_ += f * v_.fm_ratio / kSampleRate;
    mod_phase_ -= std::floor(mod_phase_);
    return mod;
  }

  const Voice& v_;
  Noise noise_;
  double held_;  // the crushed noise's current step
  double phase_ = 0, mod_phase_ = 0;
};

double smooth(double x) {
  return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

// Level while the key is down: rise, then fall towards the sustain level.
double key_level(const Voice& v, double attack, double t) {
  const double rise = t < attack ? smooth(t / attack) : 1.0;
  if (v.decay <= 0) return rise;
  const double after = std::max(0.0, t - attack);
  return rise * (v.sustain + (1 - v.sustain) * std::exp(-after / v.decay));
}

}  // namespace

std::vector<float> render(const Voice& v, double note_freq, double hold, double gain) {
  const double attack = std::max(v.attack, kMinAttack);
  const double release = std::max(v.release, kMinRelease);
  hold = std::max(hold, attack);
  const auto n = static_cast<std::size_t>(std::ceil((hold + release) * kSampleRate)) + 1;
  std::vector<float> out(n);

  const double cents = std::exp2(v.detune / 1200.0);
  // Noise has no pitch; any positive base keeps the sweep arithmetic finite.
  const double base = std::max(v.freq.value_or(note_freq), 1.0) * v.ratio * cents;
  const double target = v.to > 0 ? v.to * v.ratio * cents : base * std::exp2(v.bend / 12.0);
  const double glide = v.glide > 0 ? v.glide : hold;
  const double release_level = key_level(v, attack, hold);

  Filter filter(v.filter, v.q);
  const double cut_to = v.cut_to > 0 ? v.cut_to : v.cut;
  Oscillator oscillator(v);

  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double sweep = std::min(t / glide, 1.0);
    double f = base * std::pow(target / base, sweep);
    if (v.vib_depth != 0) f *= std::exp2(v.vib_depth * std::sin(kTwoPi * v.vib_rate * t) / 12.0);
    double s = oscillator.next(f, t);

    if (v.filter != FilterMode::none) {
      if (i % 16 == 0) filter.set_cutoff(v.cut * std::pow(cut_to / v.cut, sweep));
      s = filter.process(s);
    }

    double level =
        t < hold ? key_level(v, attack, t) : release_level * (1 - smooth((t - hold) / release));
    if (v.trem_depth != 0)
      level *= 1 - v.trem_depth * (0.5 - 0.5 * std::cos(kTwoPi * v.trem_rate * t));
    out[i] = static_cast<float>(s * level * v.vol * gain);
  }
  out.back() = 0;
  return out;
}

}  // namespace synth
