/*
 * Registers the services in a world, with the settings first and the two optional services last.
 */
#include "sdk/services.h"

#include "engine/core/world.h"
#include "sdk/ads/ad_mediation.h"
#include "sdk/analytics/analytics.h"
#include "sdk/analytics/push_messaging.h"
#include "sdk/attribution/attribution.h"

namespace sdk {

void install_services(eng::World& world, const ServiceSettings& settings,
                      const std::filesystem::path& data_dir) {
  world.add_service<ServiceSettings>(settings);
  world.add_service<Analytics>(data_dir);
  world.add_service<PushMessaging>(world, data_dir);
  if (settings.attribution) world.add_service<Attribution>(data_dir);
  // Only the fill mode is passed on; the unit ids stay in the ServiceSettings registered above.
  if (settings.ads) world.add_service<AdMediation>(world, settings.fill);
}

}  // namespace sdk
