#pragma once
// Puts the outside services into a world, from the checked settings: the
// settings themselves (the game reads its ids and keys there), analytics,
// push messaging, attribution (when its key is good) and the ads (when all
// of their values are). A service that is off is simply not there.
#include <filesystem>

#include "sdk/config/service_settings.h"

namespace eng {
class World;
}

namespace sdk {

void install_services(eng::World& world, const ServiceSettings& settings,
                      const std::filesystem::path& data_dir);

}  // namespace sdk
