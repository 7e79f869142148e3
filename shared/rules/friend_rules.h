#pragma once

namespace Tessaril::Shared::FriendRules {

inline constexpr int MaxFriends = 50;
inline constexpr int MaxBlocked = 100;
/// How long a friend request waits for its answer.
inline constexpr int RequestMs = 60000;

}  // namespace Tessaril::Shared::FriendRules
