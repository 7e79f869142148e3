#pragma once

#include <stdexcept>

namespace Tessaril::Shared {

/// The peer sent a malformed frame or body.
class PacketFormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tessaril::Shared
