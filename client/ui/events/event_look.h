#pragma once

#include <cstdint>
#include <string_view>

#include "client/ui/common/window_text.h"
#include "shared/protocol/event_messages.h"

/// The picture, wordings and styles of an event, wherever it is shown.
namespace Tessaril::Client::EventLook {

inline constexpr Color CountdownColor{1, 0.85f, 0.55f};

/// None when there is no such picture. Each name is looked for once a run.
const Texture& ArtOf(std::string_view name);

/// The text of a key from the server, cut to what can be laid out.
std::string_view TextOf(std::string_view key);

// The texts below are built in memory of their own, as they are drawn on every frame: each is valid until the next
// call of its function.

/// "3 d 5 h", "5 h 12 min", "12 min"; never under a minute.
std::string_view Duration(std::int64_t seconds);

/// To the end of a running event, else to its start. `now` is in Unix seconds.
std::string_view Countdown(const EventView& event, std::int64_t now);
std::string_view Countdown(const EventView& event);

bool HasBonus(const EventView& event);
std::string_view Bonus(const EventView& event);

inline Gui::Style TitleStyle() {
    return BoldText(30, Gui::Anchor::UpperLeft);
}

inline Gui::Style BodyStyle() {
    return PlainText(18, Gui::Anchor::UpperLeft);
}

inline Gui::Style LineStyle() {
    return BoldText(17);
}

}  // namespace Tessaril::Client::EventLook
