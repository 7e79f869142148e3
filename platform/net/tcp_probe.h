#pragma once

#include <optional>
#include <string>

#include "base/task.h"

namespace Tessaril::Platform::TcpProbe {

/// Opens a TCP connection and closes it again without sending anything. Gives the whole milliseconds that opening took;
/// none when it failed in any way or took longer than `timeoutSeconds` of real time.
Task<std::optional<int>> TimeConnect(std::string host, int port, double timeoutSeconds);

}  // namespace Tessaril::Platform::TcpProbe
