/*
 * Paints the current ads from an AdScreen snapshot and keeps nothing between frames. draw_ads
 * makes a Painter, draws the views in list order and then the full-screen ad, so that one lies on
 * top of them. The ad routines work from back to front, because a later fill covers an earlier
 * one. Places and sizes are fixed numbers or come from the layout header. The buttons are paint
 * only: no tap is read here.
 */
#include "sdk/ads/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text_raster.h"
#include "sdk/ads/ad_layout.h"

namespace sdk {
namespace {

// A network's test creative: neutral white cards, a blue call to action and
// the yellow "Ad" badge every store asks for, so nobody mistakes it for the game.
constexpr eng::Color kCard{1, 1, 1, 1};
constexpr eng::Color kEdge{0.80f, 0.82f, 0.86f, 1};
constexpr eng::Color kInk{0.13f, 0.15f, 0.20f, 1};
constexpr eng::Color kInkSoft{0.42f, 0.45f, 0.52f, 1};
constexpr eng::Color kAction{0.10f, 0.45f, 0.91f, 1};
constexpr eng::Color kBadge{0.99f, 0.80f, 0.20f, 1};
constexpr eng::Color kSkyTop{0.55f, 0.78f, 0.98f, 1};
constexpr eng::Color kSkyBottom{0.16f, 0.42f, 0.80f, 1};
constexpr eng::Color kDim{0.05f, 0.06f, 0.09f, 0.94f};
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr const char* kFromConsole = "shown from the console: the game hears nothing";

// Borrows the renderer and the text raster, so it must not outlive the draw_ads call that made it.
class Painter {
 public:
  Painter(eng::Renderer& r, eng::TextRaster* text) : r_(r), text_(text) {}

  void fill(const SDL_FRect& rect, const eng::Color& c) { r_.fill(rect, c); }

  // A card with a one-pixel-ish edge.
  void card(const SDL_FRect& rect, const eng::Color& c = kCard) {
    // The edge is a larger rectangle painted first; the card then covers all but 3 units of it on
    // every side.
    fill({rect.x - 3, rect.y - 3, rect.w + 6, rect.h + 6}, kEdge);
    fill(rect, c);
  }

  // A vertical blend in bands: a picture's worth of colour without a picture.
  void gradient(const SDL_FRect& rect, const eng::Color& top, const eng::Color& bottom) {
    constexpr int kBands = 24;
    const float h = rect.h / kBands;
    for (int i = 0; i < kBands; ++i) {
      // Dividing by 23, not 24, lets t run from 0 to exactly 1, so the last band has the full
      // bottom colour.
      const float t = static_cast<float>(i) / (kBands - 1);
      const eng::Color c{eng::lerp(top.r, bottom.r, t), eng::lerp(top.g, bottom.g, t),
                         eng::lerp(top.b, bottom.b, t), 1};
      // Rounding the height up closes hairline gaps: in a 114-high picture the bands lie 4.75
      // apart and are 5 high, and the next band covers the overlap. The last one may reach past
      // the rectangle by less than one unit, here 0.25.
      fill({rect.x, rect.y + h * i, rect.w, std::ceil(h)}, c);
    }
  }

  // Text centred on a point, or starting at its x; nothing without a text raster.
  void text(const std::string& s, eng::Vec2 at, int size, const eng::Color& c, bool bold = false,
            bool from_left = false) {
    if (!text_) return;
    eng::TextStyle style;
    style.size = size;
    style.color = c;
    style.bold = bold;
    auto picture = text_->render(s, style);
    if (!picture) return;
    const float w = static_cast<float>(picture->width), h = static_cast<float>(picture->height);
    const float x = from_left ? at.x : at.x - w / 2;
    // The glyphs got their colour through the style, so the draw itself passes plain white. The
    // picture keeps its own size, with its corner on whole coordinates.
    r_.draw(*picture, {std::round(x), std::round(at.y - h / 2), w, h}, kWhite);
  }

  void badge(float x, float y, float scale = 1) {
    const SDL_FRect b{x, y, 66 * scale, 40 * scale};
    fill(b, kBadge);
    // The text size is cut to a whole number: a scale of 0.8 gives a badge of 52.8 by 32 with text
    // of size 20.
    text("Ad", {b.x + b.w / 2, b.y + b.h / 2}, static_cast<int>(26 * scale), kInk, true);
  }

  void button(const SDL_FRect& b, const std::string& label, int size) {
    fill(b, kAction);
    text(label, {b.x + b.w / 2, b.y + b.h / 2}, size, kWhite, true);
  }

 private:
  eng::Renderer& r_;
  eng::TextRaster* text_;
};

eng::Vec2 centre_of(const SDL_FRect& r) {
  return {r.x + r.w / 2, r.y + r.h / 2};
}

void draw_banner(Painter& p, const eng::Color& background) {
  p.fill(layout::kBannerStrip, background);
  const SDL_FRect b = layout::kBanner;
  p.card(b);
  p.gradient({b.x + 18, b.y + 18, 114, 114}, kSkyTop, kSkyBottom);
  p.badge(b.x + 146, b.y + 14, 0.8f);
  p.text("Test banner", {b.x + 230, b.y + 34}, 38, kInk, true, true);
  p.text("Nicely done! This is a 320x50 test ad.", {b.x + 150, b.y + 106}, 28, kInkSoft, false,
         true);
  // Placed from the right edge: 190 back with a width of 166 leaves a margin of 24.
  p.button({b.x + b.w - 190, b.y + 38, 166, 74}, "OPEN", 30);
}

void draw_mrec(Painter& p) {
  const SDL_FRect m = layout::kMrec;
  p.card(m);
  p.gradient({m.x, m.y, m.w, 470}, kSkyTop, kSkyBottom);
  p.badge(m.x + 16, m.y + 16);
  p.text("Test medium rectangle", {m.x + m.w / 2, m.y + 235}, 52, kWhite, true);
  p.text("Nicely done! This is a 300x250 test ad.", {m.x + m.w / 2, m.y + 540}, 34, kInkSoft);
  p.button({m.x + 250, m.y + 610, 400, 100}, "LEARN MORE", 38);
}

void draw_close(Painter& p, bool enabled) {
  const SDL_FRect c = layout::kCloseButton;
  // Only the ground fades while closing is off; the cross is drawn in full ink either way.
  p.fill(c, enabled ? eng::Color{1, 1, 1, 0.92f} : eng::Color{1, 1, 1, 0.25f});
  p.text("\u00D7", centre_of(c), 90, kInk, true);
}

void draw_interstitial(Painter& p, const AdScreen::FullScreen& ad) {
  p.fill(layout::kFullScreen, kDim);
  const SDL_FRect card{90, 300, 900, 1320};
  p.card(card);
  p.gradient({card.x, card.y, card.w, 760}, kSkyTop, kSkyBottom);
  p.badge(card.x + 20, card.y + 20, 1.3f);
  p.text("Interstitial test ad", {card.x + card.w / 2, card.y + 380}, 60, kWhite, true);
  if (ad.test) p.text(kFromConsole, {card.x + card.w / 2, card.y + 460}, 34, kWhite);
  p.text("Nicely done! Close this ad to go on.", {card.x + card.w / 2, card.y + 880}, 40, kInkSoft);
  p.button({card.x + 200, card.y + 1040, 500, 130}, "INSTALL", 50);
  // The button is bright whatever ad.closable says, since only the rewarded video makes the player
  // wait.
  draw_close(p, true);
}

void draw_rewarded(Painter& p, const AdScreen::FullScreen& ad) {
  p.fill(layout::kFullScreen, kDim);
  // The "video": a 16:9 frame whose sky brightens as it plays.
  const SDL_FRect video{0, 560, 1080, 608};
  // Clamped so that a progress outside 0 to 1 cannot push the bar past the frame's width or the
  // colours past their ends.
  const float t = static_cast<float>(std::clamp(ad.progress, 0.0, 1.0));
  const eng::Color top{eng::lerp(kSkyBottom.r, kSkyTop.r, t), eng::lerp(kSkyBottom.g, kSkyTop.g, t),
                       eng::lerp(kSkyBottom.b, kSkyTop.b, t), 1};
  p.gradient(video, top, kSkyBottom);
  p.badge(24, 580, 1.3f);
  p.text("Rewarded test video", centre_of(video), 60, kWhite, true);
  if (ad.test) p.text(kFromConsole, {540, video.y + video.h / 2 + 80}, 34, kWhite);
  // The progress bar under the video fills as the countdown runs down.
  p.fill({0, video.y + video.h, 1080, 16}, {1, 1, 1, 0.25f});
  // At a progress of 0.4 the bar covers 432 of the 1080 units.
  p.fill({0, video.y + video.h, 1080 * t, 16}, kBadge);

  // The switch follows closable alone, not the progress, so the caller decides when the countdown
  // gives way to the message.
  if (ad.closable) {
    p.text("Reward earned!", {540, 1360}, 72, kBadge, true);
    p.text("Close the video to collect it.", {540, 1460}, 40, kWhite);
  } else {
    // Rounds up, so 4.2 seconds show as 5 and the count reaches 0 only when the time is over. The
    // tiny subtraction absorbs floating-point residue: 5.0000000001 shows as 5, not 6.
    const int left = static_cast<int>(std::ceil(ad.seconds_left - 1e-9));
    p.fill({60, 60, 420, 110}, {0, 0, 0, 0.55f});
    p.text("Reward in " + std::to_string(left) + " s", {270, 115}, 52, kWhite, true);
    p.text(std::to_string(left), {540, 1400}, 180, kWhite, true);
  }
  draw_close(p, ad.closable);
}

}  // namespace

void draw_ads(eng::Renderer& renderer, eng::TextRaster* text, const AdScreen& screen) {
  Painter p(renderer, text);
  for (const AdScreen::View& v : screen.views) {
    if (v.banner)
      draw_banner(p, v.background);
    else
      draw_mrec(p);
  }
  if (const auto& ad = screen.full_screen) {
    if (ad->rewarded)
      draw_rewarded(p, *ad);
    else
      draw_interstitial(p, *ad);
  }
}

}  // namespace sdk
