#pragma once
// Song recipes: instruments, patterns of notes, and tracks that string
// patterns together into one loop.
//
//   tempo BPM   meter BEATS-PER-BAR   bars N   level PEAK
//   echo beats=B feedback=F mix=M
//   instrument NAME WAVE key=value...  [gate=FRACTION]  (repeat NAME to add layers)
//   pattern NAME
//     NOTE[:BEATS][!|?] ...            pitch, chord A+B, x (hit), r (rest), - (tie), | (bar)
//   end
//   track INSTRUMENT [vol=GAIN] [transpose=SEMITONES] : PATTERN[@SEMITONES][*TIMES] ...
//
// A length carries over to the following notes until another is given. Every
// track must fill the song's bars exactly. The song is rendered as a circle:
// notes and echoes that ring past the end sound again at the start, so the
// file loops without a seam.
#include <vector>

#include "tools/synth/recipe_text.h"
#include "tools/synth/sound.h"

namespace synth {

Sound render_song(const std::vector<Line>& lines);

}  // namespace synth
