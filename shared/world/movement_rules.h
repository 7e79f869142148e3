#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shared/rules/catalog.h"

namespace Tessaril::Shared::MovementRules {

inline constexpr double BasePlayerTilesPerSecond = 3.5;
inline constexpr double DiagonalFactor = 1.41421356;
/// Most steps that a mover may have sent and not yet had answered.
inline constexpr int MaxQueuedSteps = 3;
inline constexpr double MountSpeedBonus = 0.3;
inline constexpr int MountAfterCombatMs = 10000;

inline constexpr std::string_view DefaultMount = "mount_lobo_lunar";
inline constexpr std::string_view FullLumoMount = "mount_cervo_prata";
inline constexpr std::string_view MistBoarMount = "mount_javali_brumas";
inline constexpr std::string_view SunsetPantherMount = "mount_pantera_poente";
inline constexpr std::array QuestMounts{MistBoarMount, SunsetPantherMount};

/// 0.2 % per level above the first, at most 10 %.
double LevelSpeedBonus(int level);

/// Raises an argument-out-of-range error unless the speed is above 0.
int StepDurationMs(double tilesPerSecond, bool diagonal);

/// The catalogue's mount ids, valid until the catalogue is replaced.
const std::vector<std::string>& Mounts();

/// `requested` when the catalogue has that mount, else the default one.
std::string MountOrDefault(std::string_view requested);

bool MountAllowed(std::string_view mountId, PremiumPlan plan, const OwnedKeys& owned = {});

}  // namespace Tessaril::Shared::MovementRules
