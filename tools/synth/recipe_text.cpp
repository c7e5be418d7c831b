/*
 * Cuts a recipe into numbered lists of words and turns single words into numbers, pitches, chords
 * and fields. Line numbers count blank and comment lines too, so an error points at the right
 * place in the file. Text that does not fit raises RecipeError with the caller's line;
 * note_frequency returns false instead, which lets parse_pitch try the same text as plain hertz.
 */
#include "tools/synth/recipe_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace synth {

std::vector<Line> read_lines(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<Line> lines;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    // A comment starts a word; inside one, '#' is a sharp (F#4).
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
      if (at == 0 || std::isspace(static_cast<unsigned char>(text[at - 1]))) {
        text.erase(at);
        break;
      }
    }
    std::istringstream words(text);
    Line line{number, {}};
    for (std::string word; words >> word;) line.words.push_back(word);
    // Callers read words[0] unchecked, so a line without words must not get through.
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

double parse_number(std::string_view text, int line) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text such as 12x, and isfinite refuses inf and nan, which
  // from_chars accepts.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    throw RecipeError(line, "not a number: '" + std::string(text) + "'");
  }
  return value;
}

bool note_frequency(std::string_view name, double& hz) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
  int semitone = kSemitone[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  // The size test comes first, so A# fails before name[2] is read.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return false;
  // A4 gives 12 * 5 + 9 = 69 and so 440 Hz; Cb4 gives 59, the same key as B3.
  const int midi = 12 * (name[at] - '0' + 1) + semitone;
  hz = 440.0 * std::exp2((midi - 69) / 12.0);
  return true;
}

double parse_pitch(std::string_view text, int line) {
  double hz = 0;
  if (note_frequency(text, hz)) return hz;
  hz = parse_number(text, line);
  if (hz <= 0) throw RecipeError(line, "a pitch must be above 0 Hz: '" + std::string(text) + "'");
  return hz;
}

std::vector<double> parse_chord(const std::string& text, int line) {
  std::vector<double> pitches;
  std::size_t start = 0;
  // With <= a trailing '+' still yields an empty last piece, which parse_pitch refuses; C4+ would
  // otherwise pass as C4.
  while (start <= text.size()) {
    const auto plus = std::min(text.find('+', start), text.size());
    pitches.push_back(parse_pitch(std::string_view(text).substr(start, plus - start), line));
    start = plus + 1;
  }
  return pitches;
}

Field split_field(const std::string& word, int line) {
  const auto eq = word.find('=');
  if (eq == std::string::npos || eq == 0 || eq + 1 == word.size()) {
    throw RecipeError(line, "expected key=value, got '" + word + "'");
  }
  return {word.substr(0, eq), word.substr(eq + 1)};
}

void parse_pair(std::string_view text, int line, double& a, double& b) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) {
    throw RecipeError(line, "expected two numbers as a,b: '" + std::string(text) + "'");
  }
  a = parse_number(text.substr(0, comma), line);
  // A second comma fails here: 1,2,3 leaves 2,3, which is not a number.
  b = parse_number(text.substr(comma + 1), line);
}

}  // namespace synth
