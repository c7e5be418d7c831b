/*
 * Acts out an ad SDK's start-up, loading, display and reward on timers, with fill_ deciding how a
 * load or show turns out. Initialisation comes first: views are refused before it starts, and
 * loads fail until it has finished. A full-screen unit goes from loading to ready to shown_, which
 * holds one ad at a time and keeps the shield raised until the ad is taken down. Events go out
 * through queue_, which begin_frame runs before it looks at the reward and the taps; the renderer
 * layer draws what screen() reports.
 */
#include "sdk/ads/ad_mediation.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "engine/render/text_raster.h"
#include "sdk/ads/ad_layout.h"
#include "sdk/config/key_forms.h"

namespace sdk {

AdMediation::AdMediation(eng::World& world, FillMode fill)
    : world_(world), fill_(fill), queue_(world), shield_(world) {}

AdMediation::~AdMediation() {
  // A renderer the world owned may already be gone; only a live one is told.
  if (renderer_ && world_.service<eng::Renderer>() == renderer_) renderer_->remove_layer(layer_);
}

// ---- start-up ---------------------------------------------------------------

void AdMediation::set_sdk_key(std::string key) {
  key_ = std::move(key);
}

void AdMediation::initialize() {
  if (initializing_ || initialized_) return;
  // A malformed key leaves both flags false, so initialize can be called again after set_sdk_key
  // has brought a good one.
  if (!is_sdk_key(key_)) {
    eng::log::error("ad SDK: the SDK key " + masked(key_) + " is malformed; the SDK stays off");
    return;
  }
  initializing_ = true;
  note("initialising with the SDK key " + masked(key_));
  queue_.later(
      [this] {
        initializing_ = false;
        // Set before the event is raised, so that a handler can start loading at once.
        initialized_ = true;
        note("initialised");
        initialized.raise();
      },
      0, kInitFrames);
}

void AdMediation::note(const std::string& line) const {
  if (verbose_) eng::log::debug("ad SDK: " + line);
}

// ---- banner and medium rectangle --------------------------------------------

AdMediation::View* AdMediation::view(const std::string& unit) {
  for (View& v : views_)
    if (v.unit == unit) return &v;
  return nullptr;
}

void AdMediation::create_view(const std::string& unit, bool banner) {
  if (!initializing_ && !initialized_) {
    eng::log::error("ad SDK: an ad view was created before initialisation; ignored");
    return;
  }
  // Creating the same unit again keeps the view it has.
  if (view(unit)) return;
  views_.push_back({unit, banner});
  note(banner ? "banner created" : "medium rectangle created");
}

void AdMediation::create_banner(const std::string& unit) {
  create_view(unit, true);
}

void AdMediation::create_mrec(const std::string& unit) {
  create_view(unit, false);
}

void AdMediation::set_banner_background_color(const std::string& unit, eng::Color color) {
  if (View* v = view(unit)) v->background = color;
}

void AdMediation::set_visible(const std::string& unit, bool visible) {
  if (View* v = view(unit)) v->visible = visible;
}

void AdMediation::show_banner(const std::string& unit) {
  set_visible(unit, true);
}
void AdMediation::hide_banner(const std::string& unit) {
  set_visible(unit, false);
}
void AdMediation::show_mrec(const std::string& unit) {
  set_visible(unit, true);
}
void AdMediation::hide_mrec(const std::string& unit) {
  set_visible(unit, false);
}

// Tells what was last asked for, not what is drawn: screen() also wants views_fill().
bool AdMediation::view_visible(const std::string& unit) const {
  for (const View& v : views_)
    if (v.unit == unit) return v.visible;
  return false;
}

// display_error still fills the views, because it only makes show() fail for full-screen ads.
bool AdMediation::views_fill() const {
  return initialized_ && fill_ != FillMode::never && fill_ != FillMode::load_error;
}

// ---- full-screen formats ----------------------------------------------------

void AdMediation::load(Format& f, const std::string& unit) {
  // The entry is made even when the load then fails for want of initialisation, and set_ready acts
  // on the entries found here.
  Unit& u = f.units[unit];
  if (u.loading || u.ready) return;
  if (!initialized_) {
    queue_.later([&f, unit] {
      f.events->load_failed.raise(unit, {kErrorNotInitialized, "the SDK is not initialised"});
    });
    return;
  }
  u.loading = true;
  // Ties the timer to this load. Say it takes generation 4, set_ready(false) moves the unit to 5
  // and a new load to 6: the first timer arrives with 4 and is dropped, though loading is true
  // again.
  const int generation = ++u.generation;
  note(std::string("loading ") + f.name);
  queue_.later([this, &f, unit, generation] { finish_load(f, unit, generation); }, kLoadSeconds);
}

void AdMediation::finish_load(Format& f, const std::string& unit, int generation) {
  Unit& u = f.units[unit];
  if (!u.loading || u.generation != generation) return;
  // Cleared before the event, so that a load_failed handler can call load again; while it is set,
  // load returns without doing anything.
  u.loading = false;
  switch (fill_) {
    case FillMode::always:
    // A display_error ad loads normally, as show() must find it ready to reach that failure.
    case FillMode::display_error:
      u.ready = true;
      note(std::string(f.name) + " loaded");
      f.events->loaded.raise(AdInfo{unit, f.name});
      return;
    case FillMode::never:
      note(std::string(f.name) + " found no fill");
      f.events->load_failed.raise(unit, {kErrorNoFill, "no fill"});
      return;
    case FillMode::load_error:
      note(std::string(f.name) + " failed to load");
      f.events->load_failed.raise(unit, {kErrorNetwork, "the network could not be reached"});
      return;
  }
}

bool AdMediation::ready(const Format& f, const std::string& unit) const {
  auto it = f.units.find(unit);
  return it != f.units.end() && it->second.ready;
}

void AdMediation::show(Format& f, const std::string& unit) {
  const AdInfo info{unit, f.name};
  // Takes info by copy, because the queued event outlives this call.
  const auto fail = [this, &f, info](AdError error) {
    note(std::string(f.name) + " failed to display: " + error.message);
    queue_.later([&f, info, error] { f.events->display_failed.raise(info, error); });
  };
  if (shown_) return fail({kErrorAlreadyShowing, "another ad is showing"});
  if (!ready(f, unit)) return fail({kErrorNotReady, "no ad is ready"});
  // The ad is spent before the display_error check, so a failed display needs a new load too. The
  // two refusals above leave the units as they were.
  f.units[unit].ready = false;
  if (fill_ == FillMode::display_error)
    return fail({kErrorDisplayFailed, "the ad could not be displayed"});
  put_up(Shown{&f, info, false, world_.time()});
  note(std::string(f.name) + " shown");
  queue_.later([&f, info] { f.events->displayed.raise(info); });
}

bool AdMediation::set_ready(FullScreenFormat format, bool ready) {
  Format& f = format == FullScreenFormat::rewarded ? rewarded_ : interstitial_;
  if (f.units.empty()) return false;
  for (auto& [unit, u] : f.units) {
    const bool was = u.ready;
    u.loading = false;
    // Makes a load still under way stale; its timer then ends without loaded or load_failed.
    ++u.generation;
    u.ready = ready;
    // Only a change from not ready to ready is announced; taking an ad away raises no event.
    if (ready && !was)
      queue_.later([&f, unit = unit] { f.events->loaded.raise(AdInfo{unit, f.name}); });
  }
  return true;
}

bool AdMediation::any_ready(FullScreenFormat format) const {
  const Format& f = format == FullScreenFormat::rewarded ? rewarded_ : interstitial_;
  return std::any_of(f.units.begin(), f.units.end(), [](const auto& u) { return u.second.ready; });
}

std::optional<FullScreenFormat> AdMediation::showing() const {
  if (!shown_) return std::nullopt;
  return shown_->format->kind;
}

// Needs no loaded unit and spends none. The test flag keeps the displayed, reward, clicked, hidden
// and failure events from being raised for it.
bool AdMediation::show_test_ad(FullScreenFormat format) {
  if (shown_) return false;
  Format& f = format == FullScreenFormat::rewarded ? rewarded_ : interstitial_;
  put_up(Shown{&f, AdInfo{"test", f.name}, true, world_.time()});
  return true;
}

void AdMediation::give_reward() {
  if (!shown_ || shown_->rewarded || shown_->format != &rewarded_) return;
  // Set for a test ad as well, since take_taps lets a rewarded ad close only once this is true. It
  // also limits the reward to one per ad, though begin_frame keeps calling.
  shown_->rewarded = true;
  if (shown_->test) return;
  note("reward earned");
  queue_.later([this, info = shown_->info] { rewarded_events.received_reward.raise(info, {}); });
}

void AdMediation::put_up(Shown shown) {
  shown_ = std::move(shown);
  shield_.raise();
}

// Requires an ad in shown_. Returns a copy because callers still need its format and info after
// the reset, and lowers the shield that put_up raised.
AdMediation::Shown AdMediation::take_down() {
  Shown s = *shown_;
  shown_.reset();
  shield_.lower();
  return s;
}

void AdMediation::close() {
  if (!shown_) return;
  const Shown s = take_down();
  if (s.test) return;
  note(std::string(s.format->name) + " closed");
  queue_.later([f = s.format, info = s.info] { f->events->hidden.raise(info); });
}

bool AdMediation::finish(Finish how) {
  if (!shown_) return false;
  switch (how) {
    // For an interstitial give_reward does nothing, so this is a plain close.
    case Finish::earned:
      give_reward();
      close();
      break;
    case Finish::early:
      close();
      break;
    // Ends in display_failed instead of hidden, so a listener waiting for the ad to go away must
    // handle both.
    case Finish::fail: {
      const Shown s = take_down();
      if (s.test) break;
      note(std::string(s.format->name) + " failed while shown");
      queue_.later([f = s.format, info = s.info] {
        f->events->display_failed.raise(info, {kErrorDisplayFailed, "the ad stopped playing"});
      });
      break;
    }
  }
  return true;
}

// ---- the frame --------------------------------------------------------------

AdScreen AdMediation::screen() const {
  AdScreen s;
  if (views_fill())
    for (const View& v : views_)
      if (v.visible) s.views.push_back({v.banner, v.background});
  if (shown_) {
    const bool rewarded = shown_->format == &rewarded_;
    // Drives the countdown and progress of a rewarded ad: if kRewardedSeconds were 30, 12 seconds
    // played would give 18 left and 0.4 done. Interstitials report 0 left, 1 done and closable
    // from the start.
    const double played = world_.time() - shown_->started;
    s.full_screen = AdScreen::FullScreen{
        rewarded,
        shown_->test,
        rewarded ? std::max(0.0, kRewardedSeconds - played) : 0.0,
        rewarded ? std::min(1.0, played / kRewardedSeconds) : 1.0,
        !rewarded || shown_->rewarded,
    };
  }
  return s;
}

void AdMediation::take_taps(eng::World& world) {
  eng::Input* input = world.service<eng::Input>();
  if (!input || !shown_) return;
  input->begin_frame(world);
  if (input->pressed_this_frame()) shown_->pressed = true;
  // A press from before the ad came up (the button that asked for it) is not the ad's.
  if (!input->released_this_frame() || !std::exchange(shown_->pressed, false)) return;
  const eng::Vec2 at = input->position(), from = input->press_position();
  // Press and release must agree. The button spans y 60 to 170, so a press at y 100 let go at y
  // 200 neither closes the ad nor counts as a click.
  const bool on_close = layout::contains(layout::kCloseButton, from),
             off_close = !layout::contains(layout::kCloseButton, at);
  if (on_close && !off_close) {
    // A video can be closed once it has paid out.
    if (shown_->format != &rewarded_ || shown_->rewarded) close();
  } else if (!on_close && off_close && !shown_->test) {
    queue_.later([f = shown_->format, info = shown_->info] { f->events->clicked.raise(info); });
  }
}

// Tried again on later frames until the world has a renderer; after that the layer is not added
// twice.
void AdMediation::attach_to_renderer() {
  if (renderer_) return;
  renderer_ = world_.service<eng::Renderer>();
  if (renderer_)
    layer_ = renderer_->add_layer(kLayerOrder, [this](eng::Renderer& r) {
      draw_ads(r, world_.service<eng::TextRaster>(), screen());
    });
}

double AdMediation::next_due(const eng::World& world) const {
  // An ad on screen wants a frame right away, for its countdown and taps; otherwise the next
  // queued event decides.
  return shown_ ? world.time() : queue_.next_due();
}

void AdMediation::begin_frame(eng::World& world) {
  attach_to_renderer();
  queue_.run_due();
  // Checked after the queue, whose handlers may have changed shown_, and before the taps, so that
  // a tap on the close button in the very frame the video ends already works. The small tolerance
  // keeps rounding in the time from delaying the reward by a frame.
  if (shown_ && shown_->format == &rewarded_ &&
      world.time() - shown_->started >= kRewardedSeconds - 1e-6)
    give_reward();
  take_taps(world);
}

}  // namespace sdk
