#pragma once

#include <limits>
#include <optional>

#include "platform/gui/style.h"
#include "shared/protocol/npc_messages.h"

namespace Tessaril::Client {

/// The conversation with a character of the world. The server leads it: choosing an answer changes nothing here until
/// the next page arrives.
class DialogPanel {
public:
    static constexpr float CharsPerSecond = 55;

    const std::optional<NpcDialog>& Current() const { return _current; }
    /// Starts typing the page out. None closes the window without telling the server.
    void SetCurrent(std::optional<NpcDialog> dialog);
    bool Open() const { return _current.has_value(); }

    /// The upper edge of what was last drawn; below everything while closed.
    float Top() const { return Open() ? _top : Nowhere; }

    void Draw(float width, float height, const SendFunction& send);

    /// Ends the conversation, if there is one, and tells the server.
    void Close(const SendFunction& send);

private:
    static constexpr float Nowhere = std::numeric_limits<float>::max();

    void DrawTyping(Rect panel, Rect rect, std::string_view text);

    std::optional<NpcDialog> _current;
    float _shownAt = 0;
    float _top = Nowhere;
};

}  // namespace Tessaril::Client
