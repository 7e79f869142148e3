#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/ui/common/ui_function.h"
#include "client/ui/common/window_text.h"
#include "platform/gui/style.h"
#include "shared/protocol/frame.h"

namespace Tessaril::Client {

class PlayerState;
class WorldView;
struct Panels;

/// Of the small print on the display.
inline constexpr Color NoteColor{0.75f, 0.78f, 0.86f};

/// The text of a badge that shows only while there is something to count.
inline std::string BadgeCount(std::int64_t count) {
    return count > 0 ? std::to_string(count) : std::string();
}

/// What the pieces of the heads-up display draw from in one interface pass.
struct HudPass {
    WorldView& World;
    const PlayerState& Player;
    Client::Panels& Panels;
    const SendFunction& Send;
    /// Every piece passes its rectangle through this, so that presses on it do not reach the world.
    const UiFunction& Ui;
    const Gui::Style& Button;
    /// Of the small counts on the hotbar's mana plates and the corpse's stacks: one style, made to its own liking by
    /// whichever of them is drawn first.
    std::optional<Gui::Style>& Counts;
    // The virtual screen.
    float Width;
    float Height;
};

/// `HudPass::Counts`, which the first count to be drawn makes in its own size and alignment.
inline const Gui::Style& CountStyle(const HudPass& hud, int fontSize, Gui::Anchor align) {
    if (!hud.Counts) hud.Counts = BoldText(fontSize, align).WithColor({0.6f, 0.75f, 1});
    return *hud.Counts;
}

}  // namespace Tessaril::Client
