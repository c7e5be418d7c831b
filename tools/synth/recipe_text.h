#pragma once
// The plain-text side of recipes: lines split into words, `#` comments,
// numbers, pitches and `key=value` fields, with errors that name the line.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

class RecipeError : public std::runtime_error {
 public:
  RecipeError(int line, const std::string& why) : std::runtime_error(why), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

struct Line {
  int number = 0;
  std::vector<std::string> words;
};

// Non-empty lines with comments (a word starting with #) removed; throws std::runtime_error when
// unreadable.
std::vector<Line> read_lines(const std::filesystem::path& path);

double parse_number(std::string_view text, int line);
// Hz, or a note name such as A4, C#5 or Bb3.
double parse_pitch(std::string_view text, int line);
// Pitches joined by '+' (C4+E4+G4); one pitch is a chord of one.
std::vector<double> parse_chord(const std::string& text, int line);
// Twelve-tone equal temperament around A4 = 440 Hz; false for anything else.
bool note_frequency(std::string_view name, double& hz);

struct Field {
  std::string key;
  std::string value;
};
Field split_field(const std::string& word, int line);
// "a,b" into its two numbers.
void parse_pair(std::string_view text, int line, double& a, double& b);

}  // namespace synth
