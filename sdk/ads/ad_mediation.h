#pragma once
// The ad mediation SDK, as a local stand-in: the calls and events of a real
// mediation SDK, with ads that are drawn over the game as panels and can be
// closed by a tap, and whose loads do what the fill mode says.
//
// Everything it reports arrives on a later frame than the call that caused
// it (see FrameQueue). Only one full-screen ad shows at a time.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "sdk/ads/ad_overlay.h"
#include "sdk/ads/ad_types.h"
#include "sdk/ads/fill_mode.h"
#include "sdk/ads/touch_shield.h"
#include "sdk/core/event.h"
#include "sdk/core/frame_queue.h"

namespace eng {
class Renderer;
class World;
}  // namespace eng

namespace sdk {

enum class FullScreenFormat { interstitial, rewarded };

// How the ad being shown is ended from outside (the console, tests).
enum class Finish {
  earned,  // a rewarded video runs to its reward, then closes; an interstitial closes
  early,   // closes without a reward
  fail,    // fails to display
};

class AdMediation : public eng::System {
 public:
  static constexpr long kInitFrames = 3;
  static constexpr double kLoadSeconds = 0.5;
  static constexpr double kRewardedSeconds = 15;
  // Over the game's interface layers.
  static constexpr int kLayerOrder = 1000;

  AdMediation(eng::World& world, FillMode fill);
  ~AdMediation() override;
  AdMediation(const AdMediation&) = delete;
  AdMediation& operator=(const AdMediation&) = delete;

  // Start-up. A malformed key is refused and the SDK stays uninitialised.
  void set_sdk_key(std::string key);
  void initialize();
  bool is_initialized() const { return initialized_; }
  void set_verbose_logging(bool on) { verbose_ = on; }
  Event<> initialized;

  // Banner and medium rectangle, each at the bottom centre, hidden until
  // shown. They fill once the SDK is initialised (unless loads never fill).
  void create_banner(const std::string& unit);
  void set_banner_background_color(const std::string& unit, eng::Color color);
  void show_banner(const std::string& unit);
  void hide_banner(const std::string& unit);
  void create_mrec(const std::string& unit);
  void show_mrec(const std::string& unit);
  void hide_mrec(const std::string& unit);
  bool view_visible(const std::string& unit) const;

  // Full-screen formats.
  void load_interstitial(const std::string& unit) { load(interstitial_, unit); }
  bool is_interstitial_ready(const std::string& unit) const { return ready(interstitial_, unit); }
  void show_interstitial(const std::string& unit) { show(interstitial_, unit); }
  void load_rewarded(const std::string& unit) { load(rewarded_, unit); }
  bool is_rewarded_ready(const std::string& unit) const { return ready(rewarded_, unit); }
  void show_rewarded(const std::string& unit) { show(rewarded_, unit); }
  FullScreenEvents interstitial_events;
  RewardedEvents rewarded_events;

  // The stand-in's own controls.
  FillMode fill() const { return fill_; }
  void set_fill(FillMode fill) { fill_ = fill; }
  // Every unit of the format the game has asked for gets one loaded (a
  // loaded event follows) or loses it; false when it asked for none yet.
  bool set_ready(FullScreenFormat format, bool ready);
  bool any_ready(FullScreenFormat format) const;
  // Ends the ad being shown; false when none is.
  bool finish(Finish how);
  // A test ad of the format, as a network's debugging tool shows one: drawn
  // and closable like any other, but it tells the game nothing. False while
  // another ad is shown.
  bool show_test_ad(FullScreenFormat format);
  std::optional<FullScreenFormat> showing() const;

  // What is on the screen now.
  AdScreen screen() const;

  // The frame's start: due events, the countdown, taps on a shown ad.
  void begin_frame(eng::World& world) override;
  // A full-screen ad counts down on the screen; else the queue says.
  double next_due(const eng::World& world) const override;

 private:
  struct Unit {
    bool loading = false;
    bool ready = false;
    int generation = 0;  // a newer load or a forced state outdates an older load
  };
  struct Format {
    FullScreenFormat kind;
    const char* name;
    FullScreenEvents* events;
    std::map<std::string, Unit> units;
  };
  struct View {
    std::string unit;
    bool banner;
    bool visible = false;
    eng::Color background{0, 0, 0, 0};
  };
  struct Shown {
    Format* format;
    AdInfo info;
    bool test;
    double started;
    bool rewarded = false;  // the reward event went out
    bool pressed = false;   // the pointer went down on the ad
  };

  void load(Format& f, const std::string& unit);
  void finish_load(Format& f, const std::string& unit, int generation);
  bool ready(const Format& f, const std::string& unit) const;
  void show(Format& f, const std::string& unit);
  void put_up(Shown shown);
  Shown take_down();
  void close();
  void give_reward();
  void take_taps(eng::World& world);
  View* view(const std::string& unit);
  void create_view(const std::string& unit, bool banner);
  void set_visible(const std::string& unit, bool visible);
  bool views_fill() const;
  void note(const std::string& line) const;
  void attach_to_renderer();

  eng::World& world_;
  FillMode fill_;
  FrameQueue queue_;
  std::string key_;
  bool initializing_ = false, initialized_ = false;
  bool verbose_ = false;
  Format interstitial_{FullScreenFormat::interstitial, "interstitial", &interstitial_events, {}};
  Format rewarded_{FullScreenFormat::rewarded, "rewarded", &rewarded_events, {}};
  std::vector<View> views_;
  std::optional<Shown> shown_;
  TouchShield shield_;
  eng::Renderer* renderer_ = nullptr;
  int layer_ = 0;
};

}  // namespace sdk
