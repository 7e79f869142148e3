#pragma once

#include <string_view>

namespace Tessaril::StandIn {

// The loopback address, which other machines cannot reach.
inline constexpr const char* Host = "127.0.0.1";

inline constexpr int WorldId = 1;
inline constexpr std::string_view WorldName = "Lunaris";
inline constexpr std::string_view StartingMap = "lunaris";

/// The ready-made player.
inline constexpr std::string_view DemoEmail = "demo@example.test";
inline constexpr std::string_view DemoPassword = "moonlight";
inline constexpr std::string_view DemoName = "Aria";

}  // namespace Tessaril::StandIn
