#include "engine/platform/gpu.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace eng {

bool has_gpu() {
#if defined(__linux__) && !defined(__ANDROID__)
  // Mesa's own switch for software OpenGL.
  if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
      forced && *forced && std::strcmp(forced, "0") != 0 && std::strcmp(forced, "false") != 0)
    return false;
  // Every GPU driver of Linux, display or render only, shows a node here;
  // a machine without one (a server, a container, a virtual display) has only
  // software OpenGL.
  std::error_code ec;
  for (const auto& node : std::filesystem::directory_iterator("/dev/dri", ec))
    if (node.path().filename().string().starts_with("renderD")) return true;
  return false;
#else
  return true;
#endif
}

}  // namespace eng
