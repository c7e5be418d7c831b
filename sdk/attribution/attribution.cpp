/*
 * Accepts a well-formed key once per run and records the launch, plus the install when the marker
 * file is absent.
 */
#include "sdk/attribution/attribution.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "sdk/config/key_forms.h"

namespace sdk {

Attribution::Attribution(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {}

bool Attribution::connect(std::string_view key) {
  // Comes before the key check, so after a first success any key returns true.
  if (connected_) return true;
  if (!is_attribution_key(key)) {
    eng::log::error("attribution: the key " + masked(key) + " is malformed; not connected");
    return false;
  }
  connected_ = true;
  const std::filesystem::path marker = data_dir_ / kInstallMarker;
  std::error_code ec;
  if (!std::filesystem::exists(marker, ec)) {
    // Without the marker every launch would count as a new install.
    install_ = eng::write_file(marker, "1\n");
    // A failed write leaves install_ false, and the next launch that connects tries again.
    if (install_) eng::log::debug("attribution: install recorded");
  }
  eng::log::debug("attribution: connected with the key " + masked(key) + "; launch recorded");
  return true;
}

}  // namespace sdk
