#pragma once

#include <array>
#include <map>
#include <span>
#include <string_view>

namespace Tessaril::Shared::SupportRules {

// Lengths are counted after trimming.
inline constexpr int SubjectMinLength = 4;
inline constexpr int SubjectMaxLength = 80;
inline constexpr int MessageMinLength = 10;
inline constexpr int MessageMaxLength = 2000;

inline constexpr int ScreenshotMaxBytes = 2 * 1024 * 1024;
inline constexpr int MaxOpenTicketsPerAccount = 5;
inline constexpr int MaxNewTicketsPerDay = 10;

inline constexpr std::array<std::string_view, 5> Statuses{"open", "in_progress", "answered", "resolved", "closed"};
inline constexpr std::array<std::string_view, 4> Priorities{"low", "normal", "high", "urgent"};

/// In the order in which they are offered.
std::span<const std::string_view> Categories();
/// The Portuguese label of each category.
const std::map<std::string_view, std::string_view>& LabelsPtBr();

bool IsValidCategory(std::string_view category);
/// "normal" for an unknown category.
std::string_view DefaultPriority(std::string_view category);

bool IsValidSubject(std::string_view subject);
bool IsValidMessage(std::string_view message);
bool PlayerCanReply(std::string_view status);

}  // namespace Tessaril::Shared::SupportRules
