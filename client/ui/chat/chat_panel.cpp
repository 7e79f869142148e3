/*
 * Keeps the chat history and draws it in one of two forms: the newest lines fading out while
 * closed, or a panel with history and input while typing. Incoming lines pass through Add, which
 * fixes their text and colour on arrival. OpenInput and CloseInput only set flags for the focus,
 * and the next draws carry them out, since the field must be on screen first. Both forms record in
 * _top how far up the chat reaches. A finished message goes through Submit, which picks the
 * receiver and closes the input.
 */
#include "client/ui/chat/chat_panel.h"

#include <array>

#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/sound.h"
#include "client/kit/text_input.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "platform/app/time.h"
#include "platform/gui/gui.h"
#include "shared/protocol/friend_messages.h"
#include "shared/protocol/guild_messages.h"

namespace Tessaril::Client {
namespace {

constexpr std::size_t LinesClosed = 2;
constexpr int LinesOpen = 7;
constexpr float FadeAfter = 10;
constexpr float FadeTime = 2;

constexpr float LineH = 21;
constexpr float InputH = 40;
constexpr float Pad = 10;
constexpr float HistoryH = LinesOpen * LineH;
// The open panel is 10 + 7 * 21 + 10 + 40 + 10 = 217 high.
constexpr float PanelH = Pad + HistoryH + Pad + InputH + Pad;
constexpr float LeadGap = 6;

constexpr std::string_view FieldName = "tessaril.chat";

constexpr Color WhisperColor{1, 0.62f, 0.9f};
constexpr Color GuildColor{0.55f, 1, 0.55f};

Gui::Style LineStyle() {
    return PlainText(15);
}

// Long text wraps and takes more than one line's height; short text never takes less, so that
// lines keep an even spacing.
float LineHeight(std::string_view text, float width) {
    return std::max(LineH, Gui::MeasureHeight(text, LineStyle(), width));
}

std::string Format(const ChatLine& line) {
    return Text::Concat(UiSkin::Showable(line.Speaker), ": ", UiSkin::Showable(line.Text));
}

// The channel outranks the speaker, so the player's own whispers and guild lines keep the
// channel's colour. A negative speaker id has a colour of its own, and self matters only for what
// remains.
Color ColorOf(const ChatLine& line, bool self) {
    if (line.Channel == ChatChannel::Private) return WhisperColor;
    if (line.Channel == ChatChannel::Guild) return GuildColor;
    if (line.SpeakerId < 0) return {0.55f, 1, 0.85f};
    return self ? Color(0.62f, 0.85f, 1) : Color(1, 0.93f, 0.7f);
}

}  // namespace

void ChatPanel::Add(const ChatLine& line, bool self) {
    const auto partner = line.Channel == ChatChannel::Private ? std::optional(line.SpeakerId) : std::nullopt;
    // The partner is kept for private lines alone. It is what makes a line in the open history
    // answer to a tap.
    _history.push_back({Format(line), ColorOf(line, self), Time::Now(), partner});
    if (_history.size() > MaxHistory) _history.pop_front();
    // Lines count as unread only while the input is closed and only if others wrote them. The
    // count stops at MaxUnread.
    if (!_typing && !self) _unread = std::min(_unread + 1, MaxUnread);
}

void ChatPanel::AddWhisper(bool outgoing, std::int64_t otherCharacterId, std::string_view otherName,
                           std::string_view text) {
    // The latest name replaces an older one, so a tap on an old line also addresses the partner by
    // the current name.
    _whisperNames[otherCharacterId] = otherName;
    const std::string speaker = outgoing ? L10n::T("ui.chat.whisper_to", otherName) : std::string(otherName);
    // The other character's id stands as the speaker even for an outgoing whisper, so that a tap
    // on either side of the talk answers the same person.
    Add({ChatChannel::Private, otherCharacterId, speaker, std::string(text)}, outgoing);
}

void ChatPanel::AddGuild(std::string_view speaker, std::string_view text, bool self) {
    // The id 0 is a filler: the colour comes from the channel, and guild lines have no partner.
    Add({ChatChannel::Guild, 0, Text::Concat("[", L10n::T("ui.chat.guild"), "] ", speaker), std::string(text)}, self);
}

void ChatPanel::Clear() {
    _history.clear();
    _whisperNames.clear();
    WhisperTo.reset();
    _draft.clear();
    _typing = false;
    _unread = 0;
    // Or the on-screen keyboard would stay up over the screens before play.
    TextInput::Release(FieldName);
}

void ChatPanel::StartWhisper(std::int64_t characterId, std::string_view name) {
    WhisperTo = {characterId, std::string(name)};
    // If the input is open already, this changes nothing there: the receiver is new, but the draft
    // stays.
    OpenInput();
}

void ChatPanel::OpenInput() {
    if (_typing) return;
    _unread = 0;
    _typing = true;
    _focusPending = true;
    // Remembered so that DrawInput can ignore an Enter within the same frame.
    _openedFrame = Time::Frame();
}

void ChatPanel::CloseInput() {
    _typing = false;
    _focusPending = false;
    // The focus is given up at the start of the next Draw, not here. The draft and the whisper's
    // receiver are kept for the next opening.
    _unfocusPending = true;
    TextInput::Release(FieldName);
}

void ChatPanel::Toggle() {
    if (_typing) {
        CloseInput();
    } else {
        OpenInput();
    }
}

void ChatPanel::Draw(float left, float right, float bottom, const Gui::Style& button, const UiFunction& ui,
                     const SendFunction& send) {
    // The exchange clears the request even when the field has no focus, so it cannot take the
    // focus away later.
    if (std::exchange(_unfocusPending, false) && Gui::HasFocus(FieldName)) Gui::ClearFocus();

    // The panel is centred between the two edges. From 100 to 900 while typing, the width is 560
    // and x is (1000 - 560) / 2 = 220.
    const float width = Clamp(right - left, 0, _typing ? 560 : 500);
    const float x = (left + right - width) / 2;
    if (_typing) {
        DrawOpen({x, bottom - PanelH, width, PanelH}, button, ui, send);
    } else {
        DrawClosed(x, bottom, width, ui);
    }
}

void ChatPanel::DrawClosed(float x, float bottom, float width, const UiFunction& ui) {
    struct Shown {
        const Entry* Line = nullptr;
        Rect Area;
        float Opacity = 0;
    };
    // Lines are measured first and drawn later, because the background lies beneath them and its
    // height is known only once they are measured.
    std::array<Shown, LinesClosed> newestFirst;
    std::size_t count = 0;
    Rect area = Inside({}, x + Pad, bottom - Pad / 2, width - 2 * Pad, 0);
    for (auto entry = _history.rbegin(); entry != _history.rend() && count < LinesClosed; ++entry) {
        const float age = Time::Now() - entry->ArrivedAt;
        // Entries are in order of arrival, so behind the first one that has faded out there are
        // only older ones.
        if (age > FadeAfter + FadeTime) break;
        area.Height = LineHeight(entry->Text, area.Width);
        area.Y -= area.Height;
        // At an age of 11 the opacity is 1 - (11 - 10) / 2 = 0.5. Below 10 the result exceeds 1
        // and is clamped.
        newestFirst[count++] = {&*entry, area, Clamp01(1 - (age - FadeAfter) / FadeTime)};
    }
    // With the bottom at 600, two single lines start at 553 and the top is 548. If all lines have
    // faded, NothingShown replaces the position.
    _top = count > 0 ? area.Y - Pad / 2 : NothingShown;
    if (count == 0) return;

    const Rect overlay(x, _top, width, bottom - _top);
    // The newest line is the last to fade, so the background follows its opacity.
    Gui::Fill(overlay, {0.04f, 0.05f, 0.08f, 0.55f * newestFirst.front().Opacity});
    for (const auto& [line, lineArea, opacity] : std::span(newestFirst).first(count)) {
        UiSkin::OutlinedLabel(lineArea, line->Text, LineStyle(), line->Color.WithAlpha(opacity));
    }
    if (Sound::Button(ui(overlay))) OpenInput();
}

void ChatPanel::DrawOpen(Rect panel, const Gui::Style& button, const UiFunction& ui, const SendFunction& send) {
    _top = panel.Y;
    Hud::Panel(ui(panel), true);
    const Gui::Style close = BoldText(16, Gui::Anchor::MiddleCenter).WithColor(UiSkin::Gold);
    if (Sound::Button(Inside(panel, panel.Width - 32, 6, 26, 24), "x", close)) {
        CloseInput();
        return;
    }
    // The width leaves the corner free for the close button: in a panel of 560 the lines end at
    // 516 and the button starts at 528.
    DrawHistory(Inside(panel, Pad, Pad, panel.Width - 54, HistoryH));
    DrawInput(Inside(panel, Pad, panel.Height - Pad - InputH, panel.Width - 2 * Pad, InputH), button, send);
}

void ChatPanel::DrawHistory(Rect area) {
    Rect line(area.X, area.Bottom(), area.Width, 0);
    // Counted apart from the line's position, whose rounding could cost the last line that fits exactly.
    float used = 0;
    for (auto entry = _history.rbegin(); entry != _history.rend(); ++entry) {
        line.Height = LineHeight(entry->Text, area.Width);
        // Lines are stacked upwards from the newest, and the first that does not fit whole ends
        // the list. Seven single lines fill the area exactly and still pass.
        if (used + line.Height > area.Height) break;
        used += line.Height;
        line.Y = area.Bottom() - used;

        UiSkin::OutlinedLabel(line, entry->Text, LineStyle(), entry->Color);
        const auto partner = entry->PartnerId ? _whisperNames.find(*entry->PartnerId) : _whisperNames.end();
        // A tap on a whisper makes its partner the receiver of the next message. Lines without a
        // partner, or whose partner has no stored name, are no buttons.
        if (partner != _whisperNames.end() && Sound::Button(line)) WhisperTo = {partner->first, partner->second};
    }
    if (used == 0) {
        UiSkin::FitLabel(Inside(area, 0, area.Height - LineH, area.Width, LineH), L10n::T("ui.chat.empty"), LineStyle(),
                         {1, 1, 1, 0.6f});
    }
}

void ChatPanel::DrawInput(Rect row, const Gui::Style& button, const SendFunction& send) {
    // The Enter that opened the input must not also send.
    if (Time::Frame() != _openedFrame && Gui::TakeEnter()) {
        Submit(send);
        return;
    }
    // Escape closes the input without sending, and the draft is still there on reopening.
    if (Gui::TakeKey(Key::Escape)) {
        CloseInput();
        return;
    }

    // Guild mode does not outlast the guild: if it becomes available again, the switch starts from
    // local.
    if (!GuildAvailable) _guildMode = false;
    float lead = 0;
    // A whisper's receiver takes the place of the channel switch, just as it takes precedence in
    // Submit.
    if (WhisperTo) {
        lead = DrawWhisperTarget(row);
    } else if (GuildAvailable) {
        lead = DrawChannelSwitch(row);
    }

    constexpr float SendWidth = 96;
    // The field gets what the pill and the send button leave. In a row of 540 with the channel
    // switch that is 540 - 96 - 8 - 102 = 334.
    const Rect field = Inside(row, lead, 0, row.Width - SendWidth - 8 - lead, row.Height);
    const std::string_view placeholder = L10n::T("ui.chat.placeholder");
    const bool done =
        TextInput::Field(field, FieldName, _draft, ChatMessages::MaxLength, UiSkin::Field(17), {.Label = placeholder});
    if (_draft.empty() && !Gui::HasFocus(FieldName) && !TextInput::IsEditing(FieldName)) {
        Gui::Label(Inside(field, 12, 0, field.Width - 24, field.Height), placeholder, LineStyle(), {1, 1, 1, 0.55f});
    }

    const Rect sendButton = Inside(row, row.Width - SendWidth, 0, SendWidth, row.Height);
    if (UiSkin::FitButton(sendButton, L10n::T("ui.chat.send"), button) || done) {
        // The request stays pending until a repaint, by which time the field has been drawn above.
        // A message sent in this pass takes precedence, or the closing input would grab the focus
        // again.
        Submit(send);
    } else if (_focusPending && Gui::IsRepaint()) {
        _focusPending = false;
        Gui::Focus(FieldName);
        TextInput::Focus(FieldName, _draft, ChatMessages::MaxLength);
    }
}

// Needs a receiver to be set. A long name is held to 40 percent of the row so that the field keeps
// its room, and a tap on the pill ends the whisper.
float ChatPanel::DrawWhisperTarget(Rect row) {
    _pill.clear();
    Text::AppendFilled(_pill, L10n::T("ui.chat.whisper_to"), {UiSkin::Showable(WhisperTo->Name)});
    _pill += "  ×";

    const float width = std::min(Gui::MeasureWidth(_pill, LineStyle()) + 20, 0.4f * row.Width);
    const Rect pill = Inside(row, 0, 0, width, row.Height);
    Gui::Fill(pill, {0.55f, 0.25f, 0.5f, 0.85f});
    UiSkin::FitLabel(Inside(pill, 10, 0, width - 14, row.Height), _pill, LineStyle(), WhisperColor);
    if (Sound::Button(pill)) WhisperTo.reset();
    return width + LeadGap;
}

float ChatPanel::DrawChannelSwitch(Rect row) {
    _pill = "⇄ ";
    _pill += L10n::T(_guildMode ? "ui.chat.guild" : "ui.chat.local");

    const Rect pill = Inside(row, 0, 0, 96, row.Height);
    Gui::Fill(pill, _guildMode ? Color(0.2f, 0.45f, 0.25f, 0.9f) : Color(0.15f, 0.17f, 0.22f, 0.9f));
    UiSkin::FitLabel(Inside(pill, 8, 0, 84, row.Height), _pill, LineStyle(),
                     _guildMode ? GuildColor : UiSkin::TextLight);
    if (Sound::Button(pill)) _guildMode = !_guildMode;
    // The pill is 96 wide for either channel, so the field does not move when the channel changes.
    return pill.Width + LeadGap;
}

void ChatPanel::Submit(const SendFunction& send) {
    // The text is taken before the draft is cleared. The input closes even if nothing is left
    // after sanitizing, so Enter in an empty field just closes the chat.
    const std::string text = ChatMessages::Sanitize(_draft);
    _draft.clear();
    CloseInput();
    if (text.empty()) return;

    // The receiver stays set after sending, so the next message goes to the same person until the
    // pill is tapped or the chat is cleared.
    if (WhisperTo) {
        send(FriendMessages::Whisper(WhisperTo->CharacterId, text));
    } else if (_guildMode && GuildAvailable) {
        send(GuildMessages::Say(text));
    } else {
        send(ChatMessages::Say(ChatChannel::Local, text));
    }
}

}  // namespace Tessaril::Client
