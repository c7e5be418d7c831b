#pragma once
// The `key=value` words that describe a voice, shared by effects and songs:
//
//   freq=PITCH              a fixed pitch (effects, drums); else the note's
//   to=PITCH  bend=SEMIS    where the pitch slides to, over glide=SECONDS
//   ratio=X  detune=CENTS   layering relative to the note
//   vol=GAIN                loudness of the voice in its mix
//   attack= decay= release= dur=   seconds; decay falls towards sustain=0..1
//   duty=0..1               pulse width of a square
//   vib=HZ,SEMIS  trem=HZ,DEPTH  fm=RATIO,INDEX  fm_decay=SECONDS (bells on sine)
//   filter=lp|hp|bp  cut=HZ  cut_to=HZ  q=Q
//   seed=N                  another noise
#include <string>
#include <string_view>

#include "tools/synth/voice.h"

namespace synth {

Wave parse_wave(const std::string& word, int line);
// Applies one field; false when the key is not a voice key (the caller may own it).
bool set_voice_field(Voice& voice, std::string_view key, std::string_view value, int line);

}  // namespace synth
