#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/string_map.h"
#include "client/ui/events/event_blocks.h"

namespace Tessaril::Client {

/// The game's timed events: their window, the popup of the day, and their announcement around the login screen.
class EventPanel {
public:
    bool Open = false;

    /// A button asks to see a tile on the map, or the quest journal. The window has closed by then.
    Event<int, int> GoTo;
    Event<> OpenQuests;

    const std::vector<EventView>& Events() const { return _events; }
    void SetEvents(std::vector<EventView> events);

    /// Whether any event is running.
    bool AnyOpen() const;

    /// The event whose picture lies behind the login screen, or null.
    const EventView* LoginEvent() const;

    const std::optional<EventView>& Popup() const { return _popup; }

    /// Raises the popup of an event that has not had it today, unless a popup or the window is up.
    void PickPopup();

    /// `quests` is the player's log, or null before play.
    void Draw(float width, float height, const Gui::Style& button, const std::vector<QuestView>* quests);
    void DrawPopup(float width, float height, const Gui::Style& button);

    /// In screen pixels.
    void DrawLoginBackdrop(float screenWidth, float screenHeight) const;
    void DrawLoginStrip(float width, float height) const;

private:
    const EventView* Selected() const;
    void DrawTabs(Rect row);
    void DrawColumn(Rect view, const EventView& event, const Gui::Style& button, const std::vector<QuestView>* quests);
    void Follow(const EventBlock& button);

    std::vector<EventView> _events;
    std::optional<EventView> _popup;
    std::optional<std::string> _selected;
    float _scroll = 0;
    StringMap<std::vector<EventBlock>> _blocks;
};

}  // namespace Tessaril::Client
