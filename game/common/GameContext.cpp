/*
 * Holds one pointer to the running world and looks up the save store and the device through it on
 * each call. Before a world is set, saves read their fallback, writes are dropped and device facts
 * come from a default Device; only GameWorld() insists and aborts.
 */
#include "game/common/GameContext.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/store/save_store.h"

namespace game {
namespace {
// Borrowed, not owned: nothing here deletes it.
eng::World* g_world = nullptr;

eng::SaveStore* Store() {
  return g_world ? g_world->service<eng::SaveStore>() : nullptr;
}

const eng::Device& DeviceFacts() {
  // Static because a reference to it is returned and must outlive the call.
  static const eng::Device fallback;
  const eng::Device* d = g_world ? g_world->service<eng::Device>() : nullptr;
  return d ? *d : fallback;
}
}  // namespace

eng::World& GameWorld() {
  if (!g_world) {
    // Returning a reference leaves no way to say "none", so callers that can do without a world
    // ask HasGameWorld() first.
    eng::log::error("the game was used before it was installed into a world");
    std::abort();
  }
  return *g_world;
}
bool HasGameWorld() {
  return g_world != nullptr;
}
void SetGameWorld(eng::World* world) {
  g_world = world;
}

namespace SaveData {
int32_t GetInt(std::string_view key, int32_t fallback) {
  eng::SaveStore* s = Store();
  return s ? s->get(key, fallback) : fallback;
}
void SetInt(std::string_view key, int32_t value) {
  if (eng::SaveStore* s = Store()) s->set(key, value);
}
void DeleteAll() {
  if (eng::SaveStore* s = Store()) s->delete_all();
}
}  // namespace SaveData

namespace Platform {
int Code() {
  return DeviceFacts().platform_code;
}
int SystemLanguage() {
  return DeviceFacts().language_code;
}
int ScreenWidth() {
  return DeviceFacts().screen_width;
}
int ScreenHeight() {
  return DeviceFacts().screen_height;
}
std::filesystem::path DataFolder() {
  return DeviceFacts().data_folder;
}
}  // namespace Platform

}  // namespace game
