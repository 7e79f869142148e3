#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"
#include "base/text_fill.h"
#include "client/ui/support/support_ticket.h"

namespace Tessaril::Client {

/// The messages of a ticket, as a scrolling column of bubbles.
class SupportConversation {
public:
    /// To be called whenever the messages change: they are measured again, and the last one comes into sight.
    void ScrollToEnd();

    void DrawMessages(Rect rect, std::span<const TicketMessage> messages);

private:
    void Measure(std::span<const TicketMessage> messages, float bubbleWidth);
    void DrawBubble(Rect bubble, const TicketMessage& message);
    std::string_view HeadLine(const TicketMessage& message);

    float _scroll = 0;
    bool _scrollToEnd = false;

    std::vector<float> _heights;  // Of the bubbles, when they are `_measuredWidth` wide.
    float _measuredWidth = 0;
    float _contentHeight = 0;
    Text::Buffer _text;
};

}  // namespace Tessaril::Client
