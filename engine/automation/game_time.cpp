/*
 * Converts typed seconds into a count of headless frames, failing the command for any duration it
 * refuses.
 */
#include "engine/automation/game_time.h"

#include <cmath>

#include "engine/automation/console.h"
#include "engine/automation/fields.h"
#include "engine/core/world.h"

namespace eng {

long console_frames(const std::string& text) {
  const auto seconds = parse_number(text);
  if (!seconds || *seconds < 0) console_fail("'" + text + "' is not a number of seconds");
  if (*seconds > kLongestConsoleWait)
    console_fail("'" + text + "' seconds is longer than one game day");
  // The range checks come first, so at most 86400 * 60 = 5184000 reaches lround. "0.01" is 0.6 of
  // a frame and rounds to 1; "0.008" is 0.48 and rounds to 0, which is refused.
  const long frames = std::lround(*seconds / World::kHeadlessFrame);
  if (frames == 0 && *seconds != 0)
    console_fail("'" + text + "' seconds is shorter than one frame (1/60 s)");
  return frames;
}

}  // namespace eng
