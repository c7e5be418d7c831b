#pragma once
// Effect recipes: a few voices placed in time.
//
//   level 0.8                      peak the effect is normalised to
//   tone WAVE key=value...         one voice; at=SECONDS, repeat=N every=SECONDS,
//                                  rise=SEMITONES and fade=GAIN per repeat
//   seq WAVE key=value... : NOTES  the voice played once per note, step=SECONDS apart;
//                                  a note is a pitch, a chord A+B, or r for a rest
#include <vector>

#include "tools/synth/recipe_text.h"
#include "tools/synth/sound.h"

namespace synth {

Sound render_effect(const std::vector<Line>& lines);

}  // namespace synth
