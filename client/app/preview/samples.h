#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "client/app/preview/stage.h"
#include "shared/protocol/frame.h"

namespace Tessaril::Client::Preview {

// Who and what is in the sample world.
inline constexpr std::int64_t SelfId = 1;
inline constexpr std::int64_t RatId = 2;
inline constexpr std::int64_t WolfId = 3;
inline constexpr std::int64_t OtherId = 4;
inline constexpr std::int64_t RatCorpseId = 10;

/// With "-previewLongNames", as long as a name can be.
std::string SelfName();
std::string OtherName();

/// A signed-in account with three characters.
void FillAccount(const Stage& stage);
/// False when `mode` is not a screen before play.
bool ShowAccountScreen(const Stage& stage, std::string_view mode);

/// Raises for a malformed offset, and for a map that does not load.
void ShowWorld(const Stage& stage);
/// Hands a message to the sample world as if the server had sent it.
void Replay(const Stage& stage, const Frame& frame);

/// Adds to the sample world whatever `mode` shows.
void OpenWindows(const Stage& stage, std::string_view mode);

/// A row of a table of modes.
struct Mode {
    std::string_view Name;
    void (*SetUp)(const Stage&);
};

/// False when the table has no such mode.
inline bool SetUpMode(std::span<const Mode> modes, const Stage& stage, std::string_view name) {
    const auto mode = std::ranges::find(modes, name, &Mode::Name);
    if (mode == modes.end()) return false;
    mode->SetUp(stage);
    return true;
}

}  // namespace Tessaril::Client::Preview
