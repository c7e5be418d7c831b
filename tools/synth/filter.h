#pragma once
// State-variable filter in its trapezoidal form: stable while the cutoff
// sweeps every sample, which the whooshes and wah-like effects need.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/voice.h"

namespace synth {

class Filter {
 public:
  Filter(FilterMode mode, double q) : mode_(mode), k_(1.0 / std::max(q, 0.05)) {}

  void set_cutoff(double hz) {
    const double fc = std::clamp(hz, 10.0, 0.45 * kSampleRate);
    g_ = std::tan(std::numbers::pi * fc / kSampleRate);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
  }

  double process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (mode_) {
      case FilterMode::lowpass:
        return v2;
      case FilterMode::bandpass:
        return v1;
      case FilterMode::highpass:
        return x - k_ * v1 - v2;
      case FilterMode::none:
        break;
    }
    return x;
  }

 private:
  FilterMode mode_;
  double k_;
  double g_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

}  // namespace synth
