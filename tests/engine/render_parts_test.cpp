// A frame where a small thing changed is drawn, and shown, only around it;
// what comes out must be the very frame a whole redraw would make.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/blend_fill.h"
#include "engine/render/damage.h"
#include "engine/render/linear_scale.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render_fixture.h"

namespace {

using eng::DrawCall;
using eng::Vec2;
using namespace render_test;

// Owns its SDL surface and frees it on destruction, so it is kept as a local and not copied: a
// copy would free the same surface twice.
struct Surface {
  SDL_Surface* s;
  Surface(int w, int h)
      : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {}
  ~Surface() { SDL_FreeSurface(s); }
  // The pitch is in bytes and may include padding, so a row is pitch / 4 pixels long, not w.
  // Nothing checks the range of x and y.
  Uint32& at(int x, int y) { return static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x]; }
  // The sequence depends on the seed alone, so two surfaces of one size get the same pixels from
  // the same seed; the blended fill test relies on that. The alpha byte is noise as well.
  void noise(uint32_t seed) {
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) at(x, y) = (seed += 0x9E3779B9u) * 2654435761u;
  }
};

TEST(RenderParts, AScaledPartMatchesTheWholeScaled) {
  struct Case {
    int from_w, from_h, to_w, to_h;
  };
  // The sizes shrink by a clean 0.9, shrink to about half with slightly different ratios across
  // and down, enlarge by 1.125, and last shrink one way while enlarging the other.
  const std::vector<Case> cases{
      {1080, 1920, 972, 1728}, {1080, 1920, 546, 971}, {1080, 1920, 1215, 2160}, {7, 5, 3, 11}};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.to_w) + "x" + std::to_string(c.to_h);
    Surface from(c.from_w, c.from_h), whole(c.to_w, c.to_h), parts(c.to_w, c.to_h);
    from.noise(7);
    const eng::LinearScale scale(c.from_w, c.from_h, c.to_w, c.to_h);
    scale.copy(from.s, whole.s, {0, 0}, {0, 0, c.to_w, c.to_h});
    // A pixel that no part covers stays 0 and so shows up against the scaled noise.
    SDL_FillRect(parts.s, nullptr, 0);
    // Parts of the unscaled frame, as a redraw leaves them, cover the window
    // between them; each is copied on its own.
    const int step_x = std::max(1, c.from_w / 3), step_y = std::max(1, c.from_h / 4);
    // The step is at least 1, or the loop would stand still on a tiny frame. For 7x5 the steps are
    // 2 and 1, so the last column starts at x = 6 and reaches one past the edge: reading has to
    // cope with a part that hangs over.
    for (int y = 0; y < c.from_h; y += step_y)
      for (int x = 0; x < c.from_w; x += step_x) {
        // The part is given in pixels of the unscaled frame and comes back in pixels of the scaled
        // one, which is what copy takes as its target area.
        const SDL_Rect part = scale.reading({x, y, step_x, step_y});
        scale.copy(from.s, parts.s, {0, 0}, part);
      }
    // Equality is exact: a rounding that depended on where a part begins would leave seams between
    // parts.
    for (int y = 0; y < c.to_h; ++y)
      for (int x = 0; x < c.to_w; ++x)
        ASSERT_EQ(parts.at(x, y), whole.at(x, y)) << what << " at " << x << "," << y;
  }
}

TEST(RenderParts, ScalingKeepsAPlainColourAndFollowsSdlsFilter) {
  Surface from(1080, 1920), ours(972, 1728), sdl(972, 1728);
  // With every source pixel alike, any blend of neighbours must give that colour back exactly, so
  // weights that do not add up to a whole show here. Only every 97th row and 89th column is
  // sampled.
  SDL_FillRect(from.s, nullptr, 0xFF3A7BC4);
  const eng::LinearScale scale(1080, 1920, 972, 1728);
  scale.copy(from.s, ours.s, {0, 0}, {0, 0, 972, 1728});
  for (int y = 0; y < 1728; y += 97)
    for (int x = 0; x < 972; x += 89) ASSERT_EQ(ours.at(x, y), 0xFF3A7BC4u);
  // A picture with detail lands where SDL's own linear scaling puts it, to
  // within rounding.
  for (int y = 0; y < 1920; ++y)
    for (int x = 0; x < 1080; ++x)
      from.at(x, y) = 0xFF000080u | static_cast<Uint32>(x * 255 / 1079) << 16 |
                      static_cast<Uint32>(y * 255 / 1919) << 8;
  // Red now rises from 0 to 255 across and green from 0 to 255 down, so a sample taken from the
  // wrong place changes a channel.
  scale.copy(from.s, ours.s, {0, 0}, {0, 0, 972, 1728});
  SDL_SoftStretchLinear(from.s, nullptr, sdl.s, nullptr);
  for (int y = 0; y < 1728; y += 13)
    for (int x = 0; x < 972; x += 11)
      for (int shift = 0; shift < 32; shift += 8)
        ASSERT_LE(std::abs(static_cast<int>((ours.at(x, y) >> shift) & 0xFF) -
                           static_cast<int>((sdl.at(x, y) >> shift) & 0xFF)),
                  2)
            << x << "," << y;
}

TEST(RenderParts, ABlendedFillIsSdlsToTheBit) {
  Surface ours(300, 200), sdl(300, 200);
  // The software renderer draws straight into the surface's pixels, which makes SDL's own result
  // readable through at().
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl.s);
  ASSERT_NE(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (int trial = 0; trial < 40; ++trial) {
    // Both start from the same noise, so a difference afterwards can only come from the fill.
    ours.noise(static_cast<uint32_t>(trial));
    sdl.noise(static_cast<uint32_t>(trial));
    // The colours wrap around at 256: trial 7 gives r = 259 - 256 = 3. The alpha is 1 + (trial *
    // 53) % 254, so it stays within 1 to 254 and is neither fully clear nor opaque; trial 5 gives
    // 1 + 265 % 254 = 12.
    const Uint8 r = static_cast<Uint8>(trial * 37), g = static_cast<Uint8>(trial * 91),
                b = static_cast<Uint8>(trial * 13), a = static_cast<Uint8>(1 + trial * 53 % 254);
    const SDL_Rect rect{trial % 7, trial % 5, 150 + trial, 101};  // odd widths reach the tail
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_RenderFillRect(renderer, &rect);
    // SDL may queue its drawing commands, so they are flushed before the pixels are read directly.
    SDL_RenderFlush(renderer);
    eng::blend_fill(ours.s, rect, r, g, b, a);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 300; ++x) ASSERT_EQ(ours.at(x, y), sdl.at(x, y)) << trial;
  }
  // The renderer goes before the surface it draws into, which is freed at the end of the scope.
  SDL_DestroyRenderer(renderer);
}

// An untinted picture call. The serial tells one picture from another, so each of the pictures
// below has its own.
DrawCall picture(uint64_t serial, float x, float y, float w = 100, float h = 100) {
  return {DrawCall::Kind::picture, serial, {x, y, w, h}, {1, 1, 1, 1}};
}

TEST(RenderParts, WhereTwoFramesDiffer) {
  constexpr SDL_Rect kScreen{0, 0, 1080, 1920};
  const DrawCall clear{DrawCall::Kind::clear, 0, {}, {0, 0, 0, 1}};
  DrawCall stretched = picture(9, 150, 120, 400, 60);
  stretched.stretched = true;
  // The changes below go by index: 0 is the clear, 1 the full-screen backdrop, 2 and 3 small
  // pictures, 4 the stretched one, which overlaps picture 2.
  const std::vector<DrawCall> before{clear, picture(1, 0, 0, 1080, 1920), picture(2, 100, 100),
                                     picture(3, 800, 1500), stretched};
  struct Case {
    const char* what;
    std::function<void(std::vector<DrawCall>&)> change;
    std::vector<SDL_Rect> parts;  // empty: the whole screen
    bool whole = false;
  };
  // A part covers both the old and the new place, with a pixel to spare on each side. Moving x
  // from 800 to 820 at width 100 touches 800 to 920, so the part starts at 799 and is 122 wide. In
  // the stretched case, picture 2 touches 99 to 221 across, which meets the stretched one at 149
  // to 551; the two join into one part from 99 to 551, 452 wide.
  const std::vector<Case> cases{
      {"a picture moved", [](auto& calls) { calls[3].rect[0] = 820; }, {{799, 1499, 122, 102}}},
      {"two far apart",
       [](auto& calls) {
         calls[3].rect[1] = 1510;
         calls[4].color.a = 0.5f;
       },
       {{799, 1499, 102, 112}, {149, 119, 402, 62}}},
      {"one came",
       [](auto& calls) { calls.push_back(picture(4, 500, 500)); },
       {{499, 499, 102, 102}}},
      {"one went", [](auto& calls) { calls.erase(calls.begin() + 3); }, {{799, 1499, 102, 102}}},
      {"a stretched one over it is drawn whole",
       [](auto& calls) { calls[2].rect[0] = 120; },
       {{99, 99, 452, 102}}},
      {"the background",
       [](auto& calls) {
         // A new clear colour reaches every pixel, so no smaller part would do.
         calls[0].color = {1, 0, 0, 1};
       },
       {},
       true},
      {"a clip",
       [](auto& calls) { calls.insert(calls.begin() + 1, DrawCall{DrawCall::Kind::clip}); },
       {},
       true},
      {"most of the screen", [](auto& calls) { calls[1].color.a = 0.5f; }, {}, true},
  };
  for (const Case& c : cases) {
    // Each case changes a fresh copy, so the cases do not build on one another.
    std::vector<DrawCall> after = before;
    c.change(after);
    const auto parts = eng::damage_between(before, after, kScreen);
    // No value means the whole screen must be redrawn. That is not the same as an empty list,
    // which means nothing changed.
    if (c.whole) {
      EXPECT_FALSE(parts) << c.what;
      continue;
    }
    ASSERT_TRUE(parts) << c.what;
    ASSERT_EQ(parts->size(), c.parts.size()) << c.what;
    // The parts are compared in order, so a case must list them as damage_between returns them.
    for (size_t i = 0; i < c.parts.size(); ++i) {
      const SDL_Rect& want = c.parts[i];
      const SDL_Rect& got = (*parts)[i];
      EXPECT_TRUE(SDL_RectEquals(&want, &got))
          << c.what << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
    }
  }
  // Identical frames give a list, and it is empty.
  EXPECT_TRUE(eng::damage_between(before, before, kScreen)->empty());
}

// Something of every kind the renderer draws: a backdrop, turned, flipped,
// stretched and tinted pictures, a see-through fill and a clipped panel.
struct Busy : Screen {
  // In the order they were added: 0 the backdrop, 1 turned, 2 flipped, 3 stretched, 4 tinted. The
  // test's steps pick their sprite by these indices.
  std::vector<eng::SpriteRenderer*> sprites;
  // The layer reads dim and panel_y anew each time it draws, so changing them between frames is
  // enough to change the picture.
  float dim = 0.4f;
  int panel_y = 1200;

  eng::SpriteRenderer& add(std::shared_ptr<eng::Picture> p, Vec2 at, int order) {
    auto& s = world.create("piece").add<eng::SpriteRenderer>();
    s.picture = std::move(p);
    s.object().set_position(at);
    s.sorting_order = order;
    sprites.push_back(&s);
    return s;
  }

  Busy() {
    // The channels wrap around at 256 at different rates, so neighbouring pixels differ and a
    // backdrop redrawn a pixel out of place is noticed.
    eng::Image stripes(1080, 1920);
    for (int y = 0; y < 1920; ++y)
      for (int x = 0; x < 1080; ++x)
        stripes.at(x, y) = {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 3),
                            static_cast<uint8_t>((x + y) * 5), 255};
    add(resources.picture_from_image(stripes, "backdrop"), {0, 0}, -10);
    // Where x * y divides by 3 the pixel is clear, elsewhere its alpha is 91 to 179. Partly clear
    // pixels matter: blended a second time over an area that was not redrawn from the bottom up,
    // they would come out different.
    eng::Image ring(90, 60);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 90; ++x)
        ring.at(x, y) = {static_cast<uint8_t>(x * 3), 200, static_cast<uint8_t>(y * 4),
                         static_cast<uint8_t>((x * y) % 3 == 0 ? 0 : 90 + x)};
    const auto piece = resources.picture_from_image(ring, "ring");
    add(piece, {-1.0f, 1.0f}, 0).object().set_rotation(17);
    add(piece, {1.2f, -0.5f}, 1).object().set_local_scale({-1.6f, 1.3f});
    add(piece, {0.3f, 0.2f}, 2).object().set_local_scale({2.5f, 0.7f});
    add(piece, {-0.4f, -1.2f}, 3).color = {1, 0.5f, 0.3f, 0.8f};
    // The layer keeps a pointer to this object, so a Busy must stay where it was built for as long
    // as frames are drawn.
    renderer.add_layer(10, [this](eng::Renderer& r) {
      // The edges lie between pixels on purpose: a partial redraw has to round them as a whole one
      // does.
      r.fill({40.5f, 1400.25f, 700, 300}, {0.1f, 0.2f, 0.9f, dim});
      // The clip spans 100 to 600 across and 1000 to 1300 down. It cuts the panel, 1200 to 1400,
      // at its lower edge and the picture, which starts at x = 80, on its left.
      const SDL_Rect clip{100, 1000, 500, 300};
      r.set_clip(&clip);
      r.fill({0, static_cast<float>(panel_y), 1080, 200}, {1, 0.8f, 0.1f, 0.7f});
      r.draw(*sprites[1]->picture, {80, static_cast<float>(panel_y) - 20, 90, 60}, {1, 1, 1, 1});
      r.set_clip(nullptr);
    });
  }
};

TEST(RenderParts, AFrameDrawnInPartsIsTheFrameDrawnWhole) {
  Busy t;
  ASSERT_TRUE(t.opened);
  t.frame();
  // The first frame has nothing earlier to build on, so its count of calls stands for a whole
  // redraw.
  const int whole_calls = t.renderer.draw_calls();
  // The steps add up: each one starts from the scene the one before it left.
  const std::vector<std::pair<const char*, std::function<void()>>> steps{
      {"the turned one turns", [&] { t.sprites[1]->object().set_rotation(31); }},
      {"the flipped one moves",
       [&] {
         t.sprites[2]->object().set_position({1.1f, -0.45f});
       }},
      {"the stretched one moves",
       [&] {
         t.sprites[3]->object().set_position({0.35f, 0.15f});
       }},
      {"the tinted one fades", [&] { t.sprites[4]->color.a = 0.3f; }},
      {"a piece moves under the stretched one",
       [&] {
         t.sprites[4]->object().set_position({0.3f, 0.2f});
       }},
      {"the fill dims", [&] { t.dim = 0.7f; }},
      {"the clipped panel slides", [&] { t.panel_y = 1150; }},
  };
  for (const auto& [what, change] : steps) {
    change();
    const eng::Image parts = t.frame();
    // Without this check, a renderer that redrew everything each time would pass the pixel
    // comparison too.
    EXPECT_LT(t.renderer.draw_calls(), whole_calls) << what << " drew everything";
    // Forgetting the last frame forces the same scene to be drawn whole, as the picture to compare
    // with.
    t.renderer.invalidate();
    const eng::Image whole = t.frame();
    // Counting the differing pixels gives one failure per step instead of thousands.
    int differing = 0;
    for (size_t i = 0; i < whole.pixels.size(); ++i)
      differing += whole.pixels[i] == parts.pixels[i] ? 0 : 1;
    EXPECT_EQ(differing, 0) << what;
  }
}

// A screen that has gone takes its pictures with it: the frame drawn last
// remembers what it drew by serial only.
TEST(RenderParts, TheLastFrameKeepsNoPictureAlive) {
  Screen t;
  auto& s = t.world.create("sprite").add<eng::SpriteRenderer>();
  s.picture = t.solid(64, 64, kGreen);
  const std::weak_ptr<eng::Picture> drawn = s.picture;
  t.frame();
  // This was the last reference the test held, so the picture expires at once only if neither the
  // renderer nor the resources kept one.
  s.picture.reset();
  EXPECT_TRUE(drawn.expired());
  // The place where the picture was must still be cleared, though the picture itself is gone.
  EXPECT_EQ(t.frame().at(540, 960), kBlack);
}

// A window of the screen's size is drawn into as it is, with no frame of our
// own beside it; at any other size the frame is drawn apart and scaled in.
TEST(RenderParts, AWindowOfTheScreensSizeIsDrawnInPlace) {
  Screen t(Mode::window, eng::Renderer::kWidth, eng::Renderer::kHeight,
           eng::Renderer::Path::software);
  ASSERT_TRUE(t.opened);
  SDL_Window* window = t.renderer.window();
  // Takes a position on the 1080x1920 screen and scales it to the window: x = 732 reads column 366
  // of a window 540 wide. The surface is fetched on every call because resizing the window makes
  // the earlier one invalid. The mask drops the top byte, leaving only the colour.
  const auto shown = [window](Vec2 at) -> Uint32 {
    const SDL_Surface* s = SDL_GetWindowSurface(window);
    const int x = static_cast<int>(at.x * s->w / eng::Renderer::kWidth);
    const int y = static_cast<int>(at.y * s->h / eng::Renderer::kHeight);
    return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF;
  };
  auto& s = t.world.create("sprite").add<eng::SpriteRenderer>();
  s.picture = t.solid(200, 200, kGreen);
  // The places are 192 pixels apart and the sprite reaches 100 to each side of its centre, so it
  // covers just one of them at a time.
  const Vec2 first = t.camera->world_to_screen({0, 0}), second = t.camera->world_to_screen({1, 0});

  t.renderer.render_frame(t.world);
  EXPECT_EQ(shown(first), 0x00FF00u) << "drawn, not yet shown, and already in the window";
  s.object().set_position({1, 0});
  t.renderer.render_frame(t.world);
  t.renderer.present();
  // The old place has to be wiped as well as the new one drawn.
  EXPECT_EQ(shown(first), 0u);
  EXPECT_EQ(shown(second), 0x00FF00u);

  // The window's pixels go with its old size: the unchanged frame is drawn
  // again, apart, and scaled in.
  SDL_SetWindowSize(window, 540, 960);
  // Nothing in the world has changed, so a true result here comes from the new window size alone.
  EXPECT_TRUE(t.renderer.render_frame(t.world));
  t.renderer.present();
  EXPECT_EQ(shown(second), 0x00FF00u);
  EXPECT_EQ(shown(first), 0u);
  // A capture still answers in full screen coordinates while the window is half that size.
  EXPECT_EQ(t.frame().at(static_cast<int>(second.x), static_cast<int>(second.y)), kGreen);

  SDL_SetWindowSize(window, eng::Renderer::kWidth, eng::Renderer::kHeight);
  EXPECT_TRUE(t.renderer.render_frame(t.world));
  EXPECT_EQ(shown(second), 0x00FF00u) << "in place again";
}

}  // namespace
