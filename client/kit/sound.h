#pragma once

#include <optional>
#include <string_view>

#include "base/geometry.h"
#include "platform/gui/layout.h"
#include "platform/gui/style.h"
#include "shared/world/position.h"

/// Effect cues, music, and the buttons that click. Nothing is heard before `Ensure`.
namespace Tessaril::Client::Sound {

/// Cues at this distance in tiles, or farther, are not heard.
inline constexpr int HearingRange = 12;

/// Makes the scene object that plays the sound, once.
void Ensure();

/// Forgets the loaded clips and reads the music table again. What is playing goes on.
void Reload();

/// Plays "Audio/Sfx/" + `id`, at most once in 50 ms.
void Play(std::string_view id, float volume = 1, float pitchJitter = 0.04f);

/// Quieter with the distance from the listener; silent on another floor or without a listener.
void PlayAt(std::string_view id, Position where, float volume = 1);

/// The tile of the player's own character; none outside the game.
void SetListener(std::optional<Position> tile);

/// Wishes, meant to be repeated every frame: a new one must stand for a moment before its track fades in.
void TitleMusic();
void WorldMusic(std::string_view mapId, std::optional<std::string_view> areaId);

/// Plays the click cue when `clicked`, which it returns.
bool Clicked(bool clicked);

// Buttons that click when they are pressed. Those with a rectangle also take a second finger's press.

bool Button(Rect rect, std::string_view text, const Gui::Style& style);
bool Button(Rect rect, const Texture& image, const Gui::Style& style);
/// Invisible: to be laid over a widget that draws itself.
bool Button(Rect rect);
bool LayoutButton(std::string_view text, const Gui::Style& style, Gui::Layout::Size size = {});

}  // namespace Tessaril::Client::Sound
