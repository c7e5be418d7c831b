/*
 * Turns the words of a recipe into settings of a Voice. The caller passes one key and its value at
 * a time, and a chain of comparisons picks the field, the parser and the range check. Bad values
 * end in a RecipeError that carries the recipe line, while an unknown key is only reported back.
 * Fields that are not mentioned keep the defaults from the struct.
 */
#include "tools/synth/voice_fields.h"

#include "tools/synth/recipe_text.h"

namespace synth {
namespace {

// Zero passes, since several fields use it as a switch: decay=0 holds full level and dur=0 lets
// the note decide. The key is taken only to name the field in the error.
double non_negative(std::string_view key, std::string_view value, int line) {
  const double x = parse_number(value, line);
  if (x < 0) throw RecipeError(line, std::string(key) + " cannot be negative");
  return x;
}

// There is no word for FilterMode::none; a voice stays unfiltered by leaving the key out.
FilterMode parse_filter(std::string_view value, int line) {
  if (value == "lp") return FilterMode::lowpass;
  if (value == "hp") return FilterMode::highpass;
  if (value == "bp") return FilterMode::bandpass;
  throw RecipeError(line, "filter is lp, hp or bp, not '" + std::string(value) + "'");
}

}  // namespace

Wave parse_wave(const std::string& word, int line) {
  if (word == "sine") return Wave::sine;
  if (word == "triangle") return Wave::triangle;
  if (word == "square") return Wave::square;
  if (word == "saw") return Wave::saw;
  if (word == "noise") return Wave::noise;
  if (word == "crush") return Wave::crush;
  throw RecipeError(line,
                    "unknown wave '" + word + "' (sine, triangle, square, saw, noise, crush)");
}

// Fields are written straight into the voice, so a repeated key overwrites the earlier value. Some
// range checks run after the store, so a voice is not to be used once this has thrown.
bool set_voice_field(Voice& v, std::string_view key, std::string_view value, int line) {
  if (key == "freq") {
    v.freq = parse_pitch(value, line);
  } else if (key == "to") {
    v.to = parse_pitch(value, line);
  } else if (key == "bend") {
    v.bend = parse_number(value, line);
  } else if (key == "glide") {
    v.glide = non_negative(key, value, line);
  } else if (key == "ratio") {
    v.ratio = parse_number(value, line);
    if (v.ratio <= 0) throw RecipeError(line, "ratio must be above 0");
  } else if (key == "detune") {
    v.detune = parse_number(value, line);
  } else if (key == "vol") {
    v.vol = non_negative(key, value, line);
  } else if (key == "attack") {
    v.attack = non_negative(key, value, line);
  } else if (key == "decay") {
    v.decay = non_negative(key, value, line);
  } else if (key == "sustain") {
    v.sustain = non_negative(key, value, line);
  } else if (key == "release") {
    v.release = non_negative(key, value, line);
  } else if (key == "dur") {
    v.hold = non_negative(key, value, line);
  } else if (key == "duty") {
    v.duty = parse_number(value, line);
    // Both ends are excluded: 0 and 1 throw, 0.5 passes.
    if (v.duty <= 0 || v.duty >= 1) throw RecipeError(line, "duty lies between 0 and 1");
  } else if (key == "vib") {
    parse_pair(value, line, v.vib_rate, v.vib_depth);
  } else if (key == "trem") {
    parse_pair(value, line, v.trem_rate, v.trem_depth);
  } else if (key == "fm") {
    parse_pair(value, line, v.fm_ratio, v.fm_index);
  } else if (key == "fm_decay") {
    v.fm_decay = non_negative(key, value, line);
  } else if (key == "filter") {
    v.filter = parse_filter(value, line);
  } else if (key == "cut") {
    v.cut = parse_pitch(value, line);
  } else if (key == "cut_to") {
    v.cut_to = parse_pitch(value, line);
  } else if (key == "q") {
    v.q = parse_number(value, line);
    if (v.q <= 0) throw RecipeError(line, "q must be above 0");
  } else if (key == "seed") {
    // The cast drops any fraction, so 2.9 gives the same noise as 2.
    v.seed = static_cast<std::uint32_t>(non_negative(key, value, line));
  } else {
    // Not an error here, so the caller can try the key against its own fields first.
    return false;
  }
  return true;
}

}  // namespace synth
