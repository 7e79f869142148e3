#pragma once

#include <array>

#include "base/fwd.h"

/// The player's settings, each a stored preference. A change takes effect at its next read; reading allocates nothing.
namespace Tessaril::Client::GameSettings {

// What the settings panel offers.
inline constexpr std::array FpsOptions = {30, 60};
inline constexpr std::array UiScaleOptions = {0.85f, 1.0f, 1.15f, 1.3f};
inline constexpr std::array ControlsScaleOptions = {1.0f, 1.15f, 1.3f};

/// Puts the frame-rate cap in force and the master volume at full: `Sound` applies the two volumes as it plays.
void Apply();

/// Stored within 0..1.
float MusicVolume();
void SetMusicVolume(float volume);
float SfxVolume();
void SetSfxVolume(float volume);

/// Stored within 0.7..1.5, but read as it is found.
float UiScale();
void SetUiScale(float scale);

/// Within 1..1.3.
float JoystickScale();
void SetJoystickScale(float scale);
float SpellsScale();
void SetSpellsScale(float scale);

/// Setting it applies it.
int FpsLimit();
void SetFpsLimit(int framesPerSecond);

/// Within 0..3 tiles.
int AreaLootRadius();
void SetAreaLootRadius(int tiles);

bool AutoTarget();
void SetAutoTarget(bool on);
bool ShowNames();
void SetShowNames(bool on);
bool ShowDebugLine();
void SetShowDebugLine(bool on);
bool ShowDamageNumbers();
void SetShowDamageNumbers(bool on);

}  // namespace Tessaril::Client::GameSettings
