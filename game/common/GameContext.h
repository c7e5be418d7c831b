#pragma once
// The game reaches its running world, the save store and the device through
// these few statics, the way every screen's rules are written.
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace eng {
class World;
}

namespace game {

// The world the game was installed into.
eng::World& GameWorld();
bool HasGameWorld();
void SetGameWorld(eng::World* world);

// The save store: integers under text keys; an absent key reads the default.
namespace SaveData {
int32_t GetInt(std::string_view key, int32_t fallback = 0);
void SetInt(std::string_view key, int32_t value);
void DeleteAll();
}  // namespace SaveData

// Device facts.
namespace Platform {
int Code();  // 0 on the development host
int SystemLanguage();
int ScreenWidth();
int ScreenHeight();
// Where custom looks are kept, beside the save.
std::filesystem::path DataFolder();
}  // namespace Platform

}  // namespace game
