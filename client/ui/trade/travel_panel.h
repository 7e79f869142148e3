#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "base/text_fill.h"
#include "platform/gui/style.h"
#include "shared/protocol/bank_messages.h"

namespace Tessaril::Client {

/// Where a carrier goes, and for how much. Choosing a route closes the window without waiting for the server.
class TravelPanel {
public:
    const std::optional<TravelView>& Current() const { return _current; }
    void SetCurrent(std::optional<TravelView> travel) {
        _current = std::move(travel);
        _scroll = 0;
    }
    bool Open() const { return _current.has_value(); }

    void Draw(float width, float height, std::int64_t gold, const Gui::Style& button, const SendFunction& send);

private:
    /// True when the player sets out on it.
    bool Route(Rect row, const TravelRoute& route, std::int64_t gold, const Gui::Style& button);

    std::optional<TravelView> _current;
    float _scroll = 0;
    Text::Buffer _text;
};

}  // namespace Tessaril::Client
