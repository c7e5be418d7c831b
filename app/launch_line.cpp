/*
 * Finds the first command of a script file, past comments and blank lines, and when it is `launch`
 * sorts its words into start keys and flags. The flags go through parse_options into the same
 * Options, so they override those of the command line.
 */
#include "app/launch_line.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/automation/fields.h"

namespace app {

std::optional<std::string> apply_launch_line(const std::filesystem::path& script,
                                             Options& options) {
  std::ifstream file(script);
  std::string line;
  while (std::getline(file, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string command;
    if (!(words >> command)) continue;
    if (command != "launch") return std::nullopt;
    // parse_options starts reading at index 1, so a name has to fill index 0.
    std::vector<std::string> flags{"gohanpan"};
    for (std::string word; words >> word;) {
      const size_t eq = word.find('=');
      if (word.rfind("--", 0) == 0) {
        if (word != "--seed" && word != "--lang" && word != "--screen")
          return "launch takes --seed, --lang and --screen, not " + word;
        flags.push_back(word);
        // A flag at the end of the line goes in alone, and parse_options reports its missing
        // value.
        if (words >> word) flags.push_back(word);
      } else if (auto value =
                     eq == std::string::npos ? std::nullopt : eng::parse_int(word.substr(eq + 1));
                 eq > 0 && value) {
        options.start_keys.emplace_back(word.substr(0, eq), static_cast<int32_t>(*value));
      } else {
        return "launch: '" + word + "' is not KEY=NUMBER";
      }
    }
    std::vector<char*> argv;
    for (auto& f : flags) argv.push_back(f.data());
    if (auto why = parse_options(static_cast<int>(argv.size()), argv.data(), options))
      return "launch: " + *why;
    options.launched = true;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace app
