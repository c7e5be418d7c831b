#pragma once
// Durations typed into the console, as whole headless frames. A script is a
// test or a check run unattended, so a slip of the finger (1e9, -2, 1e300)
// must be an error at once rather than a day of frames or none at all.
#include <string>

namespace eng {

// The longest stretch one command may advance: one game day.
inline constexpr double kLongestConsoleWait = 24.0 * 60.0 * 60.0;

// The frames of 1/60 s nearest to the seconds in `text`; 0 only for a zero
// duration. Anything negative, not a number, longer than a day or too short to
// make one frame fails the command.
long console_frames(const std::string& text);

}  // namespace eng
