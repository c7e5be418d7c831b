#pragma once
// A script that starts with `launch` states the device and the save its run
// starts from, so a recorded play replays in an empty data folder:
//   launch --seed 3 --lang 10 --screen 1080x1920 LaunchApp=1 CUSTOM_G=2
// It has to be read before the game starts, so only a script file can carry
// it, and only as its first command.
#include <filesystem>
#include <optional>
#include <string>

#include "app/options.h"

namespace app {

// Applies the launch line of the script file to `options`; nothing when the
// first command is something else. Returns why the line is wrong.
std::optional<std::string> apply_launch_line(const std::filesystem::path& script, Options& options);

}  // namespace app
