/*
 * Lays a ticket's messages out as bubbles, one below the other, and draws those in sight.
 * `DrawMessages` has `Measure` find the heights first, since the scroll range and the bubbles'
 * places depend on them. The heights are cached by message count and width alone, so `ScrollToEnd`
 * has to announce changed messages.
 */
#include "client/ui/support/support_conversation.h"

#include <algorithm>

#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/touch_scroll.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "client/ui/support/support_widgets.h"
#include "platform/gui/gui.h"

namespace Tessaril::Client {
namespace {

using Author = TicketMessage::Author;

constexpr float BubbleGap = 10;
constexpr float TextInset = 12;
/// What a bubble needs beside its body.
constexpr float HeadAndFoot = 42;
// With body height B the bubble is B + 64 high: the body begins at 28, and the note spans B + 36
// to B + 58.
constexpr float ScreenshotNoteHeight = 22;

/// The service signs with this when the member of staff stays anonymous.
constexpr std::string_view AnonymousStaff = "Suporte";

struct BubbleLook {
    std::string_view WhoKey;
    float Side;  ///< 0 is left, 1 right.
    Color Fill;
    Color Head;
};

constexpr Color NeutralFill{0.22f, 0.22f, 0.25f, 0.85f};

/// By author.
constexpr BubbleLook Looks[] = {
    {"ui.support.you", 1, {0.16f, 0.26f, 0.45f, 0.92f}, Hud::LumoBlue},
    {"ui.support.staff", 0, {0.36f, 0.27f, 0.10f, 0.92f}, UiSkin::Gold},
    {"ui.support.system", 0.5f, NeutralFill, SupportWidgets::Muted},
    {"ui.support.system", 0, NeutralFill, SupportWidgets::Muted},
};

const BubbleLook& LookOf(const TicketMessage& message) {
    // The author's number is the index, so the entries must keep the order of the enum, and a new
    // author needs an entry of its own.
    return Looks[static_cast<std::size_t>(message.From)];
}

// Measuring and drawing must share this style, or the text would not fit the height reserved for
// it.
Gui::Style BodyStyle() {
    return PlainText(16, Gui::Anchor::UpperLeft);
}

float RoomBesideBody(const TicketMessage& message) {
    return HeadAndFoot + (message.HasScreenshot ? ScreenshotNoteHeight : 0);
}

}  // namespace

void SupportConversation::ScrollToEnd() {
    _scrollToEnd = true;
    // Emptying the cache forces a new measurement even when the number of messages is unchanged.
    _heights.clear();
}

void SupportConversation::DrawMessages(Rect rect, std::span<const TicketMessage> messages) {
    Hud::Panel(rect);
    const Rect view = Inside(rect, 8, 8, rect.Width - 16, rect.Height - 16);
    const float contentWidth = rect.Width - 36;
    // A panel 636 wide has 600 for content and bubbles of 468; in wide panels they stop growing at
    // 640.
    const float bubbleWidth = std::min(0.78f * contentWidth, 640.0f);
    // A pending jump to the end is not used up here; it waits until there is something to show.
    if (messages.empty() || view.Empty() || bubbleWidth <= 2 * TextInset) return;

    Measure(messages, bubbleWidth);
    if (_scrollToEnd && Gui::IsRepaint()) {
        _scrollToEnd = false;
        // Needs the content height that `Measure` has just settled. Content shorter than the view
        // gives 0: 300 in a view of 400 does not scroll.
        _scroll = std::max(0.0f, _contentHeight - view.Height);
    }

    // Stands before the repaint test so that scrolling also gets the other events.
    const TouchScroll::View list(view, _scroll, _contentHeight);
    if (!Gui::IsRepaint()) return;
    float top = 0;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        // With 600 for content and bubbles of 468, the sides 0, 0.5 and 1 put a bubble at 0, 66
        // and 132.
        const Rect bubble{(contentWidth - bubbleWidth) * LookOf(messages[i]).Side, top, bubbleWidth, _heights[i]};
        if (Gui::IsVisible(bubble)) DrawBubble(bubble, messages[i]);
        top += bubble.Height + BubbleGap;
    }
}

void SupportConversation::Measure(std::span<const TicketMessage> messages, float bubbleWidth) {
    if (_heights.size() == messages.size() && _measuredWidth == bubbleWidth) return;

    _measuredWidth = bubbleWidth;
    _heights.clear();
    _contentHeight = 0;
    for (const TicketMessage& message : messages) {
        const float body = Gui::MeasureHeight(message.Body, BodyStyle(), bubbleWidth - 2 * TextInset);
        // `emplace_back` returns the stored height, so it is kept and summed in one step. Bubbles
        // of 82 and 62 make 92 + 72 = 164, the gap after the last one included.
        _contentHeight += _heights.emplace_back(body + RoomBesideBody(message)) + BubbleGap;
    }
}

void SupportConversation::DrawBubble(Rect bubble, const TicketMessage& message) {
    const auto line = [bubble](float y, float height) {
        return Inside(bubble, TextInset, y, bubble.Width - 2 * TextInset, height);
    };
    Gui::Fill(bubble, LookOf(message).Fill);
    UiSkin::FitLabel(line(4, 24), HeadLine(message), BoldText(14), LookOf(message).Head);
    // Taking off what `Measure` added gives back the height of the body.
    UiSkin::OutlinedLabel(line(28, bubble.Height - RoomBesideBody(message)), message.Body, BodyStyle(),
                          UiSkin::TextLight);
    if (message.HasScreenshot) {
        SupportWidgets::Note(line(bubble.Height - 28, ScreenshotNoteHeight), L10n::T("ui.support.has_screenshot"));
    }
}

std::string_view SupportConversation::HeadLine(const TicketMessage& message) {
    // A name is shown for staff alone, and not when it is missing or merely the service's own
    // signature.
    const bool named = message.From == Author::Admin && !message.Name.empty() && message.Name != AnonymousStaff;
    return _text.Fill(named ? "{0} ({2})  ·  {1}" : "{0}  ·  {1}", L10n::T(LookOf(message).WhoKey),
                      FormatDate(message.CreatedAt), message.Name);
}

}  // namespace Tessaril::Client
