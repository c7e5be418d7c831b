#pragma once
// The push-messaging service, as a local stand-in. Its dependency check runs
// on a background thread, as the real one does, and only its result crosses
// over: the continuation runs on the main thread at the start of the first
// frame after the check finished. Token and message events arrive on the main
// thread too, once the default app has been obtained and someone listens.
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "sdk/core/event.h"
#include "sdk/core/frame_queue.h"

namespace eng {
class World;
}

namespace sdk {

enum class DependencyStatus {
  available = 0,
  unavailable_missing = 1,     // the service's folder is missing and cannot be made
  unavailable_permission = 2,  // the service may not write there
};
std::string dependency_status_name(DependencyStatus status);

struct PushMessage {
  std::string title, body, from, link;
  std::map<std::string, std::string> data;
};

// The service's app instance; events flow once it exists.
struct PushApp {
  std::string name = "[DEFAULT]";
};

class PushMessaging : public eng::System {
 public:
  PushMessaging(eng::World& world, std::filesystem::path data_dir);
  ~PushMessaging() override;
  PushMessaging(const PushMessaging&) = delete;
  PushMessaging& operator=(const PushMessaging&) = delete;

  // Checks that the service can keep its state in the data folder, making the
  // folder if it has to. `done` is dropped if its owner is gone by then.
  void check_and_fix_dependencies(const eng::Lifetime& owner,
                                  std::function<void(DependencyStatus)> done);
  // Blocks until the running checks have finished (tests and shutdown);
  // their continuations still wait for the next frame.
  void wait_for_check();

  // The app instance, once a check found everything available; else nothing.
  PushApp* default_app();

  Event<std::string> token_received;
  Event<PushMessage> message_received;
  // A message comes in from outside; it is delivered on a later frame.
  void receive(PushMessage message);

  void begin_frame(eng::World& world) override;
  // A running check may finish at any moment; events wait for listeners.
  double next_due(const eng::World& world) const override;

 private:
  struct Check {
    std::future<DependencyStatus> result;
    std::weak_ptr<char> owner;
    std::function<void(DependencyStatus)> done;
  };

  std::filesystem::path data_dir_;
  FrameQueue queue_;
  std::vector<Check> checks_;
  std::optional<PushApp> app_;
  bool token_sent_ = false;
  std::vector<PushMessage> inbox_;
};

}  // namespace sdk
