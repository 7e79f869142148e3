/*
 * Draws the support window and turns presses into calls on the panel. Draw hands the current view
 * an area and a footer, then lays the category chooser or the question before closing over it. The
 * views read the panel's shared state: _error, _loading and _sending decide what is shown and
 * which buttons work. Sending, reloading and closing a ticket go through _requests, while typed
 * text and choices are written straight to members.
 */
#include <algorithm>

#include "base/text.h"
#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/sound.h"
#include "client/ui/common/rows.h"
#include "client/ui/common/window_text.h"
#include "client/ui/support/support_panel.h"
#include "client/ui/support/support_widgets.h"
#include "platform/gui/gui.h"
#include "shared/rules/support_rules.h"

namespace Tessaril::Client {
namespace {

using namespace SupportWidgets;

/// By view.
constexpr std::string_view TitleKeys[] = {"ui.support.my_tickets", "ui.support.new", "ui.support.ticket"};

constexpr float StatusWidth = 170;
constexpr float NewReplyWidth = 150;
constexpr Color NewReplyFill{0.85f, 0.62f, 0.15f, 0.95f};
constexpr Color Veil{0, 0, 0, 0.55f};

struct FooterButtons {
    Rect First;
    Rect Second;
    Rect Last;
};

// Two gaps of 10 come off before the division, and a button is at most 220 wide. A footer of 500
// with three buttons gives 160 each, at 0, 170 and 340. With a count of two, use First and Last,
// since Second can overlap Last in a narrow footer.
FooterButtons PlaceButtons(Rect footer, int count) {
    const float width = Clamp((footer.Width - 20) / count, 0, 220);
    const Rect first = Inside(footer, 0, 0, width, footer.Height);
    return {first, first.Moved(width + 10, 0), first.Moved(footer.Width - width, 0)};
}

bool KeyButton(Rect rect, std::string_view key, const Gui::Style& style, bool enabled = true) {
    const Gui::EnabledScope scope(enabled);
    return UiSkin::FitButton(rect, L10n::T(key), style);
}

Gui::Style OptionStyle(bool chosen = false) {
    return chosen ? UiSkin::ButtonOn(16) : UiSkin::Button(16);
}

void Title(Rect rect, std::string_view text, Color color = UiSkin::TextLight) {
    UiSkin::FitLabel(rect, text, BoldText(19), color);
}

/// What a view says while it has nothing to show.
void Placeholder(Rect area, std::string_view text, Color color = Muted) {
    FitParagraph(Inside(area, 0, 20, area.Width, 80), text, PlainText(17), color);
}

/// Dims the window, and gives the box in its middle.
Rect DrawOverlayBox(Rect window, float width, float height) {
    // A narrow window could make the width negative, hence the zero. The veil goes down before the
    // panel, so the box itself is not dimmed.
    const Rect box = Rect::Around(window.Center(), std::max(0.0f, width), height);
    Gui::Fill(window, Veil);
    Hud::Panel(box, true);
    return box;
}

}  // namespace

void SupportPanel::Draw(float width, float height, const Gui::Style& button) {
    if (!Open) return;

    const Rect window = Window::Centered(width, height, {940, 680}, {24, 16});
    const float innerWidth = window.Width - 60;
    UiSkin::DrawWoodPanel(window);
    UiSkin::FitLabel(Inside(window, 30, 14, innerWidth, 44), L10n::T(KeyOf(_view, TitleKeys)),
                     BoldText(30, Gui::Anchor::MiddleCenter), UiSkin::Gold);
    {
        // While a box lies on top, the view beneath is drawn but takes no presses. The scope ends
        // before the boxes are drawn, so their own buttons keep working.
        const Gui::EnabledScope uncovered(!_categoryOpen && !_confirmClose);
        const Rect area = Inside(window, 30, 66, innerWidth, window.Height - 150);
        // The area ends 84 above the window's bottom and the footer starts at 72, which leaves a
        // gap of 12.
        const Rect footer = Inside(window, 30, window.Height - 72, innerWidth, 52);
        switch (_view) {
            case View::List: DrawList(area, footer, button); break;
            case View::New: DrawNew(area, footer, button); break;
            case View::Ticket: DrawTicket(area, footer, button); break;
        }
    }
    // Tested after the view is drawn, so a box that a press has just opened appears in this same
    // pass.
    if (_categoryOpen) DrawCategoryChooser(window);
    if (_confirmClose) DrawConfirmClose(window, button);
}

void SupportPanel::DrawList(Rect area, Rect footer, const Gui::Style& button) {
    if (!_error.empty()) {
        ErrorLine(Inside(area, 0, area.Height - 30, area.Width, 30), _error);
        area = Inside(area, 0, 0, area.Width, area.Height - 34);
    }

    if (_tickets.empty()) {
        Placeholder(area, L10n::T(_loading ? "ui.support.loading" : "ui.support.none"));
    } else {
        ScrollingRows(area, _listScroll, _tickets.size(), {.Width = area.Width - 20, .Height = 74, .Pitch = 82},
                      [this](std::size_t i, Rect row) { DrawRow(row, _tickets[i]); });
    }

    const FooterButtons buttons = PlaceButtons(footer, 3);
    if (KeyButton(buttons.First, "ui.support.new_ticket", button)) StartNew();
    if (KeyButton(buttons.Second, "ui.support.refresh", button, !_loading)) ShowList();
    if (Window::CloseButton(buttons.Last, button)) Close();
}

void SupportPanel::DrawRow(Rect row, const SupportTicket& ticket) {
    // The whole row is one button, drawn first so the texts lie on top of it. A ticket whose id
    // could not be read is listed but does not open.
    if (Sound::Button(row, "", OptionStyle()) && ticket.Id) OpenTicket(*ticket.Id);

    const float textWidth = row.Width - 32 - StatusWidth - (ticket.Unread ? NewReplyWidth : 0);
    Title(Inside(row, 16, 8, textWidth, 30), ticket.Subject);
    DrawSummaryLine(Inside(row, 16, 38, textWidth, 28), ticket.Id, ticket.Category,
                    ticket.UpdatedAt ? ticket.UpdatedAt : ticket.CreatedAt);
    // The offset 186 is StatusWidth and a margin of 16; the 344 below adds NewReplyWidth and a gap
    // of 8. Change them together with the widths.
    DrawStatus(Inside(row, row.Width - 186, 21, StatusWidth, 32), ticket.Status);
    if (ticket.Unread) {
        Badge(Inside(row, row.Width - 344, 21, NewReplyWidth, 32), L10n::T("ui.support.new_reply"), NewReplyFill);
    }
}

void SupportPanel::DrawSummaryLine(Rect rect, std::optional<std::int64_t> id, std::string_view category,
                                   const std::optional<DateTime>& time) {
    // The line takes no input, so the lookup and the date formatting are spared in other passes.
    if (!Gui::IsRepaint()) return;
    Note(rect, _text.Fill(id ? "#{0}  ·  {1}  ·  {2}" : "#  ·  {1}  ·  {2}", id.value_or(0), CategoryLabel(category),
                          FormatDate(time)));
}

// Off while _sending is set, so a second press starts nothing.
bool SupportPanel::SendButton(Rect rect, const Gui::Style& button) const {
    return KeyButton(rect, _sending ? "ui.support.sending" : "ui.support.send", button, !_sending);
}

void SupportPanel::DrawNew(Rect area, Rect footer, const Gui::Style& button) {
    constexpr FieldSpec Subject{SubjectField, "ui.support.subject", "ui.support.subject_hint",
                                SupportRules::SubjectMaxLength, false};
    constexpr FieldSpec Body{BodyField, "ui.support.message", "ui.support.message_hint", SupportRules::MessageMaxLength,
                             true};
    // An area of 500 gives labels 120 wide, and from about 708 on they stay at 170.
    const float labelWidth = std::min(0.24f * area.Width, 170.0f);
    const auto left = [&](float y, float height) { return Inside(area, 0, y, labelWidth - 8, height); };
    const auto right = [&](float y, float height) {
        return Inside(area, labelWidth, y, area.Width - labelWidth, height);
    };

    Label(left(0, 48), L10n::T("ui.support.category"));
    const std::string_view category =
        _category ? CategoryLabel(SupportRules::Categories()[*_category]) : L10n::T("ui.support.choose_category");
    if (UiSkin::FitButton(right(0, 48), _text.Concat(category, "   ▼"), OptionStyle(_category.has_value()))) {
        _categoryOpen = true;
    }

    Label(left(56, 46), L10n::T(Subject.LabelKey));
    Field(right(56, 46), Subject, _subject);

    // The message field takes the spare height: an area of 530 gives 308, and one below 302 leaves
    // it at 80.
    const float bodyHeight = std::max(80.0f, area.Height - 222);
    Label(left(110, 30), L10n::T(Body.LabelKey));
    // Blanks at either end are left out of the count.
    Note(left(140, 24), _text.Concat(Text::Length(Text::Trim(_body)), "/", Body.MaxLength));
    Field(right(110, bodyHeight), Body, _body);

    const float below = 110 + bodyHeight + 8;
    // The result is stored on each draw, so without a screenshot the flag falls back to false.
    _attach = ShotToggle(right(below, 64), _shot, _attach, "ui.support.attach");
    Note(Inside(area, 0, below + 70, area.Width, 24), L10n::T("ui.support.auto_data"));
    ErrorLine(Inside(area, 0, below + 96, area.Width, 26), _error);

    const FooterButtons buttons = PlaceButtons(footer, 2);
    if (KeyButton(buttons.First, "ui.menu.back", button)) Back();
    if (SendButton(buttons.Last, button)) _requests.Start(SendNew());
}

void SupportPanel::DrawTicket(Rect area, Rect footer, const Gui::Style& button) {
    const FooterButtons buttons = PlaceButtons(footer, 3);
    // Comes before the test for a ticket, so the player can leave while it loads or after it has
    // failed. The return keeps a ticket just left from being drawn.
    if (KeyButton(buttons.First, "ui.menu.back", button)) {
        Back();
        return;
    }
    if (!_ticket) {
        Placeholder(area, _error.empty() ? L10n::T("ui.support.loading") : _error, _error.empty() ? Muted : ErrorColor);
        return;
    }

    const SupportTicket& ticket = *_ticket;
    const std::int64_t id = ticket.Id.value_or(0);
    Title(Inside(area, 0, 0, area.Width - 190, 30), ticket.Subject);
    DrawSummaryLine(Inside(area, 0, 30, area.Width - 190, 26), id, ticket.Category, ticket.CreatedAt);
    DrawStatus(Inside(area, area.Width - StatusWidth, 8, StatusWidth, 32), ticket.Status);

    // The reply box needs 126: a field of 76, a gap of 4 and a last row of 46. A ticket without
    // replies needs one line, and the messages get the rest.
    const float boxHeight = ticket.CanReply ? 128 : 36;
    _conversation.DrawMessages(Inside(area, 0, 64, area.Width, area.Height - 64 - boxHeight - 6), ticket.Messages);

    const Rect box = Inside(area, 0, area.Height - boxHeight, area.Width, boxHeight);
    if (ticket.CanReply) {
        DrawReplyBox(box, id, button);
    } else if (_error.empty()) {
        Note(box, L10n::T("ui.support.closed_hint"));
    } else {
        Note(box, _error, ErrorColor);
    }

    // Covers both buttons below, but not the reply box, which is already drawn.
    const Gui::EnabledScope idle(!_loading && !_sending);
    if (KeyButton(buttons.Second, "ui.support.refresh", button)) {
        _error.clear();
        _requests.Start(LoadTicket(id));
    }
    // The press just asks the question; the request starts in DrawConfirmClose.
    if (ticket.Status != "closed" && KeyButton(buttons.Last, "ui.support.close_ticket", button)) _confirmClose = true;
}

void SupportPanel::DrawReplyBox(Rect box, std::int64_t id, const Gui::Style& button) {
    constexpr FieldSpec Reply{ReplyField, "ui.support.reply", "ui.support.reply_hint", SupportRules::MessageMaxLength,
                              true};
    Field(Inside(box, 0, 0, box.Width - 180, 76), Reply, _reply);
    if (SendButton(Inside(box, box.Width - 170, 0, 170, 76), button)) _requests.Start(SendReply(id));

    const Rect below = Inside(box, 0, 80, box.Width, 46);
    // The error takes the toggle's place, and _replyAttach keeps its value meanwhile.
    if (_error.empty()) {
        _replyAttach = ShotToggle(below, _shot, _replyAttach, "ui.support.attach_new");
    } else {
        ErrorLine(below, _error);
    }
}

void SupportPanel::DrawCategoryChooser(Rect window) {
    const std::span<const std::string_view> categories = SupportRules::Categories();
    // Two columns, rounded up: nine categories need five rows.
    const std::size_t rows = (categories.size() + 1) / 2;
    // Options shrink to fit a low window. With five rows, a height of 300 gives options of 32 and
    // a box of 274; a height of 680 gives the full 48 and a box of 354.
    const float optionHeight = Clamp((window.Height - 110) / rows - 6, 0, 48);
    const float pitch = optionHeight + 6;
    const Rect box = DrawOverlayBox(window, window.Width - 40, rows * pitch + 84);

    Title(Inside(box, 20, 10, box.Width - 80, 44), L10n::T("ui.support.choose_category"), UiSkin::Gold);
    if (Sound::Button(Inside(box, box.Width - 56, 10, 44, 40), "x", OptionStyle())) _categoryOpen = false;

    const float optionWidth = (box.Width - 50) / 2;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const std::size_t row = i / 2;
        // Option 3 lands in row 1 of the right column, as both count from zero.
        const Rect option = Inside(box, 20 + (optionWidth + 10) * (i % 2), 62 + pitch * row, optionWidth, optionHeight);
        if (UiSkin::FitButton(option, CategoryLabel(categories[i]), OptionStyle(_category == i))) ChooseCategory(i);
    }
}

void SupportPanel::DrawConfirmClose(Rect window, const Gui::Style& button) {
    const Rect box = DrawOverlayBox(window, std::min(window.Width - 40, 560.0f), 220);
    Title(Inside(box, 24, 16, box.Width - 48, 40), L10n::T("ui.support.close_confirm_title"), UiSkin::Gold);
    Label(Inside(box, 24, 58, box.Width - 48, 70), L10n::T("ui.support.close_confirm_text"));

    const Gui::EnabledScope idle(!_sending);
    const Rect no = Inside(box, 24, 150, (box.Width - 64) / 2, 52);
    if (KeyButton(no, "ui.support.close_confirm_no", button)) _confirmClose = false;
    // This box depends on _confirmClose alone, so the ticket and its id are tested before they are
    // read.
    if (KeyButton(no.Moved(no.Width + 16, 0), "ui.support.close_confirm_yes", button) && _ticket && _ticket->Id) {
        _requests.Start(CloseTicket(*_ticket->Id));
    }
}

}  // namespace Tessaril::Client
