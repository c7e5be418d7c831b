/*
 * Runs folder checks in the background and hands their results, the token and the messages to the
 * game from begin_frame. A check that finds the folder usable creates the app; from then on the
 * token goes out once and messages flow, each waiting until its event has a listener. The
 * background work gets a copied path and answers through its future, so it shares no members with
 * the main thread.
 */
#include "sdk/analytics/push_messaging.h"

#include <chrono>
#include <fstream>
#include <random>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace sdk {
namespace {

// Runs on the background thread: it sees only its own copy of the path.
DependencyStatus check_folder(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) return DependencyStatus::unavailable_missing;
  const std::filesystem::path probe = dir / ".push-check";
  // The temporary stream closes at the end of this statement, so the probe file is shut before it
  // is removed.
  const bool writable = static_cast<bool>(std::ofstream(probe) << "ok");
  std::filesystem::remove(probe, ec);
  return writable ? DependencyStatus::available : DependencyStatus::unavailable_permission;
}

std::string new_token() {
  // Not the game's generator: a token must not shift the game's random draws.
  std::random_device device;
  std::string token;
  for (int i = 0; i < 64; ++i) token += "0123456789abcdef"[device() % 16];
  return token;
}

}  // namespace

std::string dependency_status_name(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::available:
      return "Available";
    case DependencyStatus::unavailable_missing:
      return "UnavailableMissing";
    case DependencyStatus::unavailable_permission:
      return "UnavailablePermission";
  }
  return "UnavailableOther";
}

PushMessaging::PushMessaging(eng::World& world, std::filesystem::path data_dir)
    : data_dir_(std::move(data_dir)), queue_(world) {}

PushMessaging::~PushMessaging() {
  wait_for_check();
}

void PushMessaging::check_and_fix_dependencies(const eng::Lifetime& owner,
                                               std::function<void(DependencyStatus)> done) {
  checks_.push_back(
      {std::async(std::launch::async, check_folder, data_dir_), owner.watch(), std::move(done)});
}

void PushMessaging::wait_for_check() {
  // Waits without taking the result, which begin_frame still has to read with get().
  for (Check& c : checks_) c.result.wait();
}

PushApp* PushMessaging::default_app() {
  return app_ ? &*app_ : nullptr;
}

void PushMessaging::receive(PushMessage message) {
  queue_.later([this, m = std::move(message)] { inbox_.push_back(m); });
}

double PushMessaging::next_due(const eng::World& world) const {
  // Nothing announces a finished check, so while one is pending every answer is "now" and
  // begin_frame keeps polling it.
  const bool waiting = !checks_.empty() || (app_ && !token_sent_ && !token_received.empty()) ||
                       (app_ && !inbox_.empty() && !message_received.empty());
  return waiting ? world.time() : queue_.next_due();
}

void PushMessaging::begin_frame(eng::World&) {
  queue_.run_due();
  // Before the checks: whoever subscribes in a continuation hears next frame.
  if (app_ && !token_sent_ && !token_received.empty()) {
    // Set before raising, so a handler that leads back here cannot send a second token.
    token_sent_ = true;
    token_received.raise(new_token());
  }
  if (app_ && !message_received.empty())
    for (const PushMessage& m : std::exchange(inbox_, {})) message_received.raise(m);
  // Finished checks hand their result over here, on the main thread.
  std::vector<Check> finished;
  // Finished checks leave the list before any continuation runs, so a continuation may start
  // another check without disturbing this loop.
  std::erase_if(checks_, [&](Check& c) {
    if (c.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    finished.push_back(std::move(c));
    return true;
  });
  for (Check& c : finished) {
    const DependencyStatus status = c.result.get();
    // Created before done runs, so the continuation can already use default_app(); later checks
    // leave an existing app alone.
    if (status == DependencyStatus::available && !app_) app_.emplace();
    if (!c.owner.expired()) c.done(status);
  }
}

}  // namespace sdk
