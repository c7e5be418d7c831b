/*
 * Sets up a world that can be drawn and read back as pixels, either headless or through a window.
 * Constructing a Screen opens the renderer and adds a camera on opaque black; a test then adds
 * objects, calls frame() and compares pixels with the colours below. Whether opening worked is
 * only recorded, so a test that depends on it asserts opened first.
 */
#pragma once
// A world with a drawing screen and a camera, for tests that look at pixels.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/resources.h"
#include "tests/engine/temp_dir.h"

namespace render_test {

enum class Mode { headless, window };

inline const char* mode_name(Mode m) {
  return m == Mode::headless ? "Headless" : "Window";
}

struct Screen {
  eng::World world;
  // Members are built in the order they stand: the renderer needs the world, and the resources
  // need the renderer.
  eng::Renderer& renderer = world.add_service<eng::Renderer>();
  eng::Resources& resources = world.add_service<eng::Resources>(renderer);
  eng::Camera* camera = nullptr;

  explicit Screen(Mode mode = Mode::headless, int window_w = 270, int window_h = 480,
                  eng::Renderer::Path path = eng::Renderer::Path::accelerated) {
    opened = mode == Mode::headless ? renderer.open_headless()
                                    : renderer.open_window("test", window_w, window_h, false, path);
    camera = &world.create("Main Camera").add<eng::Camera>();
    camera->background = {0, 0, 0, 1};
  }

  eng::Image frame() {
    renderer.render_frame(world);
    // The capture is in screen coordinates, so tests use the same positions whatever the window's
    // size.
    return eng::capture(renderer, {0, 0, eng::Renderer::kWidth, eng::Renderer::kHeight});
  }

  std::shared_ptr<eng::Picture> solid(int w, int h, eng::Rgba c) {
    eng::Image image(w, h);
    for (auto& p : image.pixels) p = c;
    return resources.picture_from_image(image, "solid");
  }

  bool opened = false;
};

using testdir::TempDir;

constexpr eng::Rgba kBlack{0, 0, 0, 255};
constexpr eng::Rgba kRed{255, 0, 0, 255};
constexpr eng::Rgba kGreen{0, 255, 0, 255};
constexpr eng::Rgba kBlue{0, 0, 255, 255};
constexpr eng::Rgba kYellow{255, 255, 0, 255};

}  // namespace render_test
