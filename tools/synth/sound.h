#pragma once
// What a recipe turns into before it is written: mono samples and the peak
// level they are scaled to.
#include <vector>

namespace synth {

struct Sound {
  std::vector<float> samples;
  double level = 0.89;  // target peak, as a fraction of full scale
};

}  // namespace synth
