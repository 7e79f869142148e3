#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"

/// How the friends list and the guild's member list show a player.
namespace Tessaril::Client::Roster {

/// Where the texts of a row begin, right of the dot.
inline constexpr float TextLeft = 40;

/// The dot at the left of a row.
void DrawOnlineDot(Rect row, bool online);

void DrawName(Rect rect, std::string_view name, bool online);

/// Appends "Level 12 · Mage · offline".
void AppendSummary(std::string& text, int level, std::string_view classId, bool online);

}  // namespace Tessaril::Client::Roster
