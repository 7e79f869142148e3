#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tessaril::Shared {

enum class GuildRank : std::uint8_t { Member, Vice, Leader };

namespace GuildRules {

inline constexpr int CreateLevel = 20;
inline constexpr int CreateCost = 10000;
inline constexpr int MaxMembers = 50;
inline constexpr int InviteMs = 60000;
inline constexpr int NameMin = 3;
inline constexpr int NameMax = 24;
inline constexpr int TagMin = 2;
inline constexpr int TagMax = 4;
inline constexpr int MotdMax = 160;

constexpr bool CanInvite(GuildRank rank) {
    return rank != GuildRank::Member;
}

constexpr bool CanSetMotd(GuildRank rank) {
    return rank != GuildRank::Member;
}

constexpr bool CanKick(GuildRank actor, GuildRank target) {
    return target < actor;
}

/// "leader", "vice" or "member". In both directions anything unknown is a member.
std::string_view RankKey(GuildRank rank);
GuildRank ParseRank(std::string_view key);

/// The name with its spaces tidied; none unless it is all letters and spaces, and of a legal length.
std::optional<std::string> CleanName(std::string_view raw);

/// The tag trimmed and in capitals; none unless it is all A-Z, and of a legal length.
std::optional<std::string> CleanTag(std::string_view raw);

}  // namespace GuildRules
}  // namespace Tessaril::Shared
