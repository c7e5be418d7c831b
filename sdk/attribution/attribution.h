#pragma once
// The install-attribution SDK, as a local stand-in. Connecting tells it about
// this launch, and about the install on the first launch ever (remembered by a
// marker in the data folder). Both are recorded in the debug log, with the key
// masked.
#include <filesystem>
#include <string_view>

namespace sdk {

class Attribution {
 public:
  static constexpr const char* kInstallMarker = "attribution-installed";

  explicit Attribution(std::filesystem::path data_dir);

  // False (with an error) for a malformed key; a second connect is ignored.
  bool connect(std::string_view key);
  bool connected() const { return connected_; }
  // Whether this launch was the install.
  bool install_recorded() const { return install_; }

 private:
  std::filesystem::path data_dir_;
  bool connected_ = false;
  bool install_ = false;
};

}  // namespace sdk
