/*
 * Builds a song in beats, checks it, and only then turns it into samples. parse reads the lines in
 * one pass, so an instrument or pattern must stand above the track that names it, and meter above
 * the patterns whose bar lines it governs. Tracks take their own transposed copies of pattern
 * events but point at the shared instruments. render_song then mixes the events into a buffer of
 * fixed length that wraps at its end, and apply_echo runs last over the finished mix.
 */
#include "tools/synth/song.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "tools/synth/voice_fields.h"

namespace synth {
namespace {

// Slack in beats for comparing positions, since lengths such as 1/3 do not add up exactly in
// floating point.
constexpr double kEpsilon = 1e-6;

struct Instrument {
  std::vector<Voice> layers;
  // Share of a note's length that the key is held; the release rings on after it. A layer with its
  // own hold ignores it.
  double gate = 0.9;
};

struct Event {
  // Counted from the start of the pattern, and from the start of the song once append_pattern has
  // copied the event into a track.
  double beat = 0;
  double beats = 0;
  std::vector<double> pitches;  // empty: a hit at the instrument's own pitch
  double velocity = 1;
};

struct Pattern {
  std::vector<Event> events;
  // Where the next token lands. Rests count too, so this can reach past the end of the last event.
  double beats = 0;
};

struct Track {
  int line = 0;
  // Points into Song::instruments. Map nodes stay put when entries are added or the map is moved,
  // but a copied Song would have tracks pointing into the one it was copied from.
  const Instrument* instrument = nullptr;
  double vol = 1;
  std::vector<Event> events;
  double beats = 0;
};

struct Echo {
  double beats = 0, feedback = 0, mix = 0;
};

struct Song {
  double tempo = 120;
  int meter = 4;
  int bars = 0;
  double level = 0.7;
  Echo echo;
  std::map<std::string, Instrument> instruments;
  std::map<std::string, Pattern> patterns;
  std::vector<Track> tracks;
};

std::string beats_text(double beats) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", beats);
  return text;
}

double parse_length(const std::string& text, int line) {
  const auto slash = text.find('/');
  double beats = 0;
  if (slash == std::string::npos) {
    beats = parse_number(text, line);
  } else {
    // Checked before dividing, so 3/0 is an error; 3/4 gives 0.75 beats.
    const double den = parse_number(text.substr(slash + 1), line);
    if (den <= 0) throw RecipeError(line, "bad fraction '" + text + "'");
    beats = parse_number(text.substr(0, slash), line) / den;
  }
  if (beats <= 0) throw RecipeError(line, "a length must be above 0: '" + text + "'");
  return beats;
}

void add_note(Pattern& p, std::string token, double& length, int meter, int line) {
  if (token == "|") {
    // Rounding can leave the position just short of a bar: with meter 4, beat 7.9999999 gives
    // 3.9999999, so closeness to either end counts as on the line.
    const double bar_pos = std::fmod(p.beats, meter);
    if (bar_pos > kEpsilon && meter - bar_pos > kEpsilon) {
      throw RecipeError(line, "bar line at beat " + beats_text(p.beats) + ", inside a bar");
    }
    return;
  }
  double velocity = 1;
  // Suffixes come off from the right: the accent first, then the length, which leaves the bare
  // note. C4:2! is C4 for 2 beats at velocity 1.3.
  if (token.back() == '!' || token.back() == '?') {
    velocity = token.back() == '!' ? 1.3 : 0.55;
    token.pop_back();
  }
  if (const auto colon = token.find(':'); colon != std::string::npos) {
    // Written through the reference, so the new length carries over to later tokens, also when it
    // was given on a rest or a tie.
    length = parse_length(token.substr(colon + 1), line);
    token.erase(colon);
  }
  if (token == "-") {
    // The last event must end exactly where the pattern now stands. In C4:1 r - it ends at beat 1
    // while the position is 2, so the tie is refused.
    if (p.events.empty() ||
        std::abs(p.events.back().beat + p.events.back().beats - p.beats) > kEpsilon) {
      throw RecipeError(line, "a tie needs a note right before it");
    }
    p.events.back().beats += length;
  } else if (token != "r") {
    Event e{p.beats, length, {}, velocity};
    if (token != "x") e.pitches = parse_chord(token, line);
    p.events.push_back(e);
  }
  p.beats += length;
}

void add_instrument(Song& song, const Line& line) {
  if (line.words.size() < 3) throw RecipeError(line.number, "instrument NAME WAVE key=value...");
  // Creates the entry on first use and finds it again afterwards, which is how a repeated name
  // adds a layer.
  Instrument& instrument = song.instruments[line.words[1]];
  Voice voice;
  voice.wave = parse_wave(line.words[2], line.number);
  voice.seed = static_cast<std::uint32_t>(line.number);
  for (std::size_t i = 3; i < line.words.size(); ++i) {
    const auto [key, value] = split_field(line.words[i], line.number);
    if (set_voice_field(voice, key, value, line.number)) continue;
    if (key != "gate") throw RecipeError(line.number, "unknown instrument key '" + key + "'");
    // Belongs to the whole instrument, so the last gate given applies to its earlier layers as
    // well.
    instrument.gate = parse_number(value, line.number);
    if (instrument.gate <= 0) throw RecipeError(line.number, "gate must be above 0");
  }
  instrument.layers.push_back(voice);
}

// NAME[@SEMITONES][*TIMES]
void append_pattern(const Song& song, Track& track, std::string item, double transpose, int line) {
  int times = 1;
  // The count is cut off before the shift is read, so the parts must come in that order: riff@-5*2
  // gives 2 times, then -5, then riff.
  if (const auto star = item.find('*'); star != std::string::npos) {
    times = static_cast<int>(parse_number(item.substr(star + 1), line));
    if (times < 1) throw RecipeError(line, "a pattern repeats at least once");
    item.erase(star);
  }
  if (const auto at = item.find('@'); at != std::string::npos) {
    // Adds to the track's own transpose. The parameter is a copy, so the shift ends with this
    // item.
    transpose += parse_number(item.substr(at + 1), line);
    item.erase(at);
  }
  const auto found = song.patterns.find(item);
  if (found == song.patterns.end()) throw RecipeError(line, "no pattern named '" + item + "'");
  const double shift = std::exp2(transpose / 12.0);
  for (int t = 0; t < times; ++t) {
    // Taken by value: the pattern must stay unshifted for the next repeat and for other tracks.
    for (Event e : found->second.events) {
      e.beat += track.beats;
      for (double& pitch : e.pitches) pitch *= shift;
      track.events.push_back(e);
    }
    track.beats += found->second.beats;
  }
}

void add_track(Song& song, const Line& line) {
  const auto colon = std::find(line.words.begin(), line.words.end(), ":");
  if (line.words.size() < 2 || colon == line.words.end()) {
    throw RecipeError(line.number, "track INSTRUMENT key=value... : PATTERNS");
  }
  const auto instrument = song.instruments.find(line.words[1]);
  if (instrument == song.instruments.end()) {
    throw RecipeError(line.number, "no instrument named '" + line.words[1] + "'");
  }
  Track track;
  track.line = line.number;
  track.instrument = &instrument->second;
  double transpose = 0;
  for (auto word = line.words.begin() + 2; word != colon; ++word) {
    const auto [key, value] = split_field(*word, line.number);
    if (key == "vol") {
      track.vol = parse_number(value, line.number);
    } else if (key == "transpose") {
      transpose = parse_number(value, line.number);
    } else {
      throw RecipeError(line.number, "unknown track key '" + key + "'");
    }
  }
  for (auto word = colon + 1; word != line.words.end(); ++word) {
    append_pattern(song, track, *word, transpose, line.number);
  }
  // Hits can be checked only now that the instrument is known, as a pattern does not name one. An
  // unpitched layer would otherwise be rendered at 1 Hz.
  for (const Event& e : track.events) {
    if (!e.pitches.empty()) continue;
    for (const Voice& layer : track.instrument->layers) {
      if (!layer.freq && layer.wave != Wave::noise) {
        throw RecipeError(line.number,
                          "x needs every layer of '" + line.words[1] + "' to have freq=");
      }
    }
  }
  song.tracks.push_back(std::move(track));
}

void set_echo(Song& song, const Line& line) {
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    const auto [key, value] = split_field(line.words[i], line.number);
    const double x = parse_number(value, line.number);
    if (key == "beats") {
      song.echo.beats = x;
    } else if (key == "feedback") {
      // At 1 or more the repeats would not die away.
      if (x < 0 || x >= 1) throw RecipeError(line.number, "feedback lies in [0, 1)");
      song.echo.feedback = x;
    } else if (key == "mix") {
      song.echo.mix = x;
    } else {
      throw RecipeError(line.number, "unknown echo key '" + key + "'");
    }
  }
}

Song parse(const std::vector<Line>& lines) {
  Song song;
  // An index rather than a range loop, because a pattern consumes the lines up to its end.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    const std::string& what = line.words[0];
    const bool one_value = line.words.size() == 2;
    if (what == "tempo" && one_value) {
      song.tempo = parse_number(line.words[1], line.number);
      if (song.tempo <= 0) throw RecipeError(line.number, "tempo must be above 0");
    } else if (what == "meter" && one_value) {
      song.meter = static_cast<int>(parse_number(line.words[1], line.number));
      if (song.meter < 1) throw RecipeError(line.number, "meter is at least 1");
    } else if (what == "bars" && one_value) {
      song.bars = static_cast<int>(parse_number(line.words[1], line.number));
    } else if (what == "level" && one_value) {
      song.level = parse_number(line.words[1], line.number);
    } else if (what == "echo") {
      set_echo(song, line);
    } else if (what == "instrument") {
      add_instrument(song, line);
    } else if (what == "pattern" && one_value) {
      Pattern& pattern = song.patterns[line.words[1]];
      if (!pattern.events.empty()) throw RecipeError(line.number, "pattern defined twice");
      // Starts anew at one beat for each pattern, then carries across the lines inside it.
      double length = 1;
      // Stops with i on the end line, which the outer loop's increment then skips.
      for (++i; i < lines.size() && lines[i].words[0] != "end"; ++i) {
        for (const std::string& token : lines[i].words) {
          add_note(pattern, token, length, song.meter, lines[i].number);
        }
      }
      if (i == lines.size()) throw RecipeError(line.number, "pattern without end");
    } else if (what == "track") {
      add_track(song, line);
    } else {
      throw RecipeError(line.number, "unknown line '" + what + "'");
    }
  }
  if (song.bars < 1) throw RecipeError(0, "a song needs bars=");
  if (song.tracks.empty()) throw RecipeError(0, "a song needs at least one track");
  const double beats = static_cast<double>(song.bars) * song.meter;
  // Done after the last line, since bars or meter may be set below a track. A track without
  // patterns lasts 0 beats and fails here.
  for (const Track& track : song.tracks) {
    if (std::abs(track.beats - beats) > kEpsilon) {
      throw RecipeError(track.line, "track lasts " + beats_text(track.beats) + " beats, the song " +
                                        beats_text(beats));
    }
  }
  return song;
}

// Feedback echo run twice round the loop, so the repeats that spill over
// the end are already there at the start.
void apply_echo(std::vector<float>& samples, std::size_t delay, double feedback, double mix) {
  const std::size_t n = samples.size();
  // A delay of a whole loop or more is not wrapped but turns the echo off, as do a zero delay and
  // a zero mix.
  if (delay == 0 || delay >= n || mix == 0) return;
  std::vector<float> wet(n, 0.0f);
  // On the first pass the opening samples find the end of wet still silent; the second reads the
  // tail the first left there.
  for (std::size_t pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < n; ++i) {
      // Adding n before subtracting keeps the unsigned index from going below zero: n=100,
      // delay=30, i=10 reads sample 80.
      const std::size_t from = (i + n - delay) % n;
      wet[i] = static_cast<float>(samples[from] + feedback * wet[from]);
    }
  }
  for (std::size_t i = 0; i < n; ++i) samples[i] += static_cast<float>(mix * wet[i]);
}

}  // namespace

Sound render_song(const std::vector<Line>& lines) {
  const Song song = parse(lines);
  const double seconds_per_beat = 60.0 / song.tempo;
  // Two bars of 4 at tempo 120 are 8 beats of 0.5 s, so 4 s of samples. The buffer does not grow
  // after this.
  const auto length = static_cast<std::size_t>(
      std::lround(song.bars * song.meter * seconds_per_beat * kSampleRate));

  Sound sound;
  sound.level = song.level;
  sound.samples.assign(length, 0.0f);
  for (const Track& track : song.tracks) {
    for (const Event& e : track.events) {
      // Worked out from the absolute beat, so rounding errors do not add up along the track.
      const auto start =
          static_cast<std::size_t>(std::lround(e.beat * seconds_per_beat * kSampleRate));
      const double held = e.beats * seconds_per_beat * track.instrument->gate;
      for (const Voice& layer : track.instrument->layers) {
        const double hold = layer.hold > 0 ? layer.hold : held;
        // One dummy pitch sends a hit through the loop once; render then takes the layer's own
        // freq.
        const std::vector<double> hit{0.0};
        for (double pitch : e.pitches.empty() ? hit : e.pitches) {
          const std::vector<float> note = render(layer, pitch, hold, e.velocity * track.vol);
          // The modulo folds a tail past the end back to the start, more than once if the note
          // outlasts the loop.
          for (std::size_t i = 0; i < note.size(); ++i)
            sound.samples[(start + i) % length] += note[i];
        }
      }
    }
  }
  apply_echo(
      sound.samples,
      static_cast<std::size_t>(std::lround(song.echo.beats * seconds_per_beat * kSampleRate)),
      song.echo.feedback, song.echo.mix);
  return sound;
}

}  // namespace synth
