/*
 * Finds the assets folder through `/proc/self/exe`, whatever the working directory is.
 */
#include "tools/standin/options.h"

#include <filesystem>

namespace Tessaril::StandIn {

std::string ShippedAssetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace Tessaril::StandIn
