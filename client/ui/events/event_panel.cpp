/*
 * Keeps the list of events and shows it in the window, in a popup and around the login screen.
 * `SetEvents` replaces the list and drops the columns parsed from it; `DrawColumn` parses them
 * again when they are next shown. The selection is held as an id and looked up on each use, so it
 * survives a new list that still has the event. `PickPopup` chooses and `DrawPopup` shows, working
 * on a copy that does not depend on the list. Requests to the rest of the client leave through
 * `GoTo` and `OpenQuests`.
 */
#include "client/ui/events/event_panel.h"

#include "base/date_time.h"
#include "client/content/l10n.h"
#include "client/kit/touch_scroll.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"
#include "client/ui/events/event_look.h"
#include "platform/gui/event.h"
#include "platform/storage/preferences.h"

namespace Tessaril::Client {
namespace {

constexpr float BlockGap = 12;

/// The first running event that is `wanted`, else the first other one; null when there is none.
template <class Wanted>
const EventView* RunningFirst(const std::vector<EventView>& events, const Wanted& wanted) {
    const EventView* first = nullptr;
    for (const EventView& event : events) {
        if (!wanted(event)) continue;
        if (event.Open) return &event;
        // Remembered, but returned only if the whole list holds no wanted event that is running.
        // The order of the list decides between equals.
        if (!first) first = &event;
    }
    return first;
}

// The start is part of the key, so an event that returns under the same id at another time gets a
// popup of its own.
std::string PopupKey(const EventView& event) {
    return Text::Fill("event_popup_{0}_{1}", event.Id, event.Start);
}

/// Draws the picture beside the texts or, in a narrow popup, above them. Returns what is left for the texts.
Rect DrawPopupArt(Rect inner, const Texture& art) {
    if (!art) return inner;
    if (inner.Width > 620) {
        // Of 852 across, the picture takes 383.4 and the texts keep 448.6 after the gap of 20.
        const float width = 0.45f * inner.Width;
        Gui::DrawTextureCover(Inside(inner, 0, 0, width, inner.Height), art);
        return Inside(inner, width + 20, 0, inner.Width - width - 20, inner.Height);
    }
    const float height = 0.42f * inner.Height;
    Gui::DrawTextureCover(Inside(inner, 0, 0, inner.Width, height), art);
    return Inside(inner, 0, height + 12, inner.Width, inner.Height - height - 12);
}

void DrawPopupTexts(Rect column, const EventView& event) {
    using namespace EventLook;
    UiSkin::FitLabel(Inside(column, 0, 0, column.Width, 30), L10n::T("ui.event.title"), LineStyle(), UiSkin::TextLight);

    const std::string_view name = TextOf(event.NameKey);
    const Rect title = Inside(column, 0, 28, column.Width, Gui::MeasureHeight(name, TitleStyle(), column.Width));
    UiSkin::OutlinedLabel(title, name, TitleStyle(), UiSkin::Gold);

    const Rect countdown(column.X, title.Bottom() + 6, column.Width, 26);
    UiSkin::FitLabel(countdown, Countdown(event), LineStyle(), CountdownColor);

    // The last 70 of the column stay free for the buttons of `DrawPopup`. A long title pushes the
    // description down until no height is left; `Inside` then stops at 0 and the text is skipped.
    const Rect description = Inside(countdown, 0, 32, column.Width, column.Bottom() - 70 - (countdown.Y + 32));
    if (!description.Empty()) Gui::Label(description, TextOf(event.DescriptionKey), BodyStyle());
}

}  // namespace

void EventPanel::SetEvents(std::vector<EventView> events) {
    _events = std::move(events);
    // The columns are keyed by event id, and the same id may now come with another screen.
    _blocks.clear();
    // Has to follow the assignment, as `Selected` searches the new list.
    if (!Selected()) _selected.reset();
}

bool EventPanel::AnyOpen() const {
    return std::ranges::any_of(_events, &EventView::Open);
}

const EventView* EventPanel::Selected() const {
    // An unset `_selected` equals no id, so the result is then null.
    const auto found = std::ranges::find_if(_events, [this](const EventView& event) { return event.Id == _selected; });
    return found == _events.end() ? nullptr : &*found;
}

const EventView* EventPanel::LoginEvent() const {
    // An event without a picture is passed over here, which lets the drawing below use its art
    // directly.
    return RunningFirst(_events,
                        [](const EventView& event) { return event.AnnounceLogin && EventLook::ArtOf(event.Art); });
}

void EventPanel::PickPopup() {
    // The last test spares the date and the stored preferences when no event asks for a popup.
    if (_popup || Open || std::ranges::none_of(_events, &EventView::AnnouncePopup)) return;

    // The day is the player's local one, so the popup can come again after local midnight.
    const std::string today = DateTime::UtcNow().ToLocal().Format("yyyyMMdd");
    const EventView* due = RunningFirst(_events, [&](const EventView& event) {
        return event.AnnouncePopup && Preferences::GetString(PopupKey(event)) != today;
    });
    if (!due) return;

    // Noted when the popup is raised, not when it is closed, so quitting with it on screen still
    // counts as seen today.
    Preferences::SetString(PopupKey(*due), today);
    Preferences::Save();
    // Copied, because `due` points into `_events`, which `SetEvents` replaces.
    _popup = *due;
}

void EventPanel::Draw(float width, float height, const Gui::Style& button, const std::vector<QuestView>* quests) {
    if (!Open) return;

    const Rect window = Window::Centered(width, height, {900, 680}, {32, 32});
    const Rect body = Inside(window, 30, 0, window.Width - 60, window.Height - 84);
    Window::DrawFrame(window, Inside(body, 0, 16, body.Width, 42), L10n::T("ui.event.title"));
    if (UiSkin::FitButton({window.Right() - 166, window.Bottom() - 70, 136, 50}, L10n::T("ui.event.close"), button))
        Open = false;

    if (_events.empty()) {
        FitParagraph(Inside(body, 0, 80, body.Width, 40), L10n::T("ui.event.none"), EventLook::BodyStyle(),
                     UiSkin::TextLight);
        return;
    }

    // The list is not empty here and every event is accepted, so `RunningFirst` cannot return
    // null. This must stay below the test for an empty list.
    if (!Selected()) _selected = RunningFirst(_events, [](const EventView&) { return true; })->Id;
    const bool tabs = _events.size() > 1;
    if (tabs) DrawTabs(Inside(body, 0, 66, body.Width, 44));

    const float top = tabs ? 120 : 66;
    // Looks the selection up again, so a tab pressed just above shows its column in the same call.
    DrawColumn(Inside(body, 0, top, body.Width, body.Height - top), *Selected(), button, quests);
}

void EventPanel::DrawTabs(Rect row) {
    constexpr float Gap = 8;
    // Tabs share the row up to 260 each: in 840, five get 840 / 5 - 8 = 160, while three would get
    // 272 and are held at 260.
    Rect tab = Inside(row, 0, 0, std::min(row.Width / _events.size() - Gap, 260.0f), row.Height);
    for (const EventView& event : _events) {
        if (UiSkin::FitButton(tab, EventLook::TextOf(event.NameKey),
                              event.Id == _selected ? UiSkin::ButtonOn(17) : UiSkin::Button(17))) {
            _selected = event.Id;
            // The old offset belonged to another column, whose height may differ.
            _scroll = 0;
        }
        tab.X += tab.Width + Gap;
    }
}

void EventPanel::DrawColumn(Rect view, const EventView& event, const Gui::Style& button,
                            const std::vector<QuestView>* quests) {
    // Parses the screen the first time the event is shown and reuses the blocks until `SetEvents`
    // clears them.
    const auto [known, added] = _blocks.try_emplace(event.Id);
    if (added) known->second = BlocksOf(event);
    const std::vector<EventBlock>& blocks = known->second;

    Rect rect = Inside({}, 0, 0, view.Width - 18, 0);
    float contentHeight = 0;
    // The scroll view needs the total before anything is drawn. The gap is added even for a block
    // of height 0, here and in the loop below, so that total and positions agree.
    for (const EventBlock& block : blocks) contentHeight += BlockHeight(block, event, rect.Width) + BlockGap;

    const EventBlock* pressed = nullptr;
    {
        const TouchScroll::View column(view, _scroll, contentHeight);
        for (const EventBlock& block : blocks) {
            rect.Height = BlockHeight(block, event, rect.Width);
            if (!rect.Empty() && Gui::IsVisible(rect) && DrawBlock(block, event, rect, button, quests))
                pressed = &block;
            rect.Y += rect.Height + BlockGap;
        }
    }
    // Runs after the scroll view has ended and the loop is over. A handler may call `SetEvents`,
    // which would destroy `blocks` and `event`, so neither may be used after this.
    if (pressed) Follow(*pressed);
}

void EventPanel::Follow(const EventBlock& button) {
    if (button.Type == EventBlock::Kind::OpenQuests) {
        Open = false;
        OpenQuests.Raise();
    } else if (button.At) {
        // Closed before raising, so handlers find the window already gone. A button without a tile
        // leaves it open.
        Open = false;
        GoTo.Raise(button.At->X, button.At->Y);
    }
}

void EventPanel::DrawPopup(float width, float height, const Gui::Style& button) {
    if (!_popup) return;

    Gui::Fill({0, 0, width, height}, {0, 0, 0, 0.6f});
    const Rect box = Window::Centered(width, height, {900, 560}, {32, 32});
    UiSkin::DrawWoodPanel(box);
    const Rect column =
        DrawPopupArt(Inside(box, 24, 22, box.Width - 48, box.Height - 44), EventLook::ArtOf(_popup->Art));
    // Texts need only the repaint, whereas the buttons below must see each GUI event to notice a
    // press.
    if (Gui::IsRepaint()) DrawPopupTexts(column, *_popup);

    // Two buttons and a gap of 12 share the column: 300 gives 144 each, and from 412 on they stay
    // at 200.
    const float buttonWidth = Clamp((column.Width - 12) / 2, 0, 200);
    const Rect close(column.Right() - buttonWidth, column.Bottom() - 54, buttonWidth, 52);
    const bool details = UiSkin::FitButton(close.Moved(-buttonWidth - 12, 0), L10n::T("ui.event.details"), button);
    if (details) {
        // Read before the popup is reset below. Should the event have left the list by now, `Draw`
        // selects another.
        _selected = _popup->Id;
        Open = true;
    }
    // The button stands before `|| details` so that it is still drawn when the other was pressed.
    // Either press ends the popup.
    if (UiSkin::FitButton(close, L10n::T("ui.event.close"), button) || details) _popup.reset();
}

void EventPanel::DrawLoginBackdrop(float screenWidth, float screenHeight) const {
    const EventView* event = LoginEvent();
    if (!event) return;
    const Rect screen(0, 0, screenWidth, screenHeight);
    Gui::DrawTextureCover(screen, EventLook::ArtOf(event->Art));
    // Darkens the picture so that what is drawn over it stands out.
    Gui::Fill(screen, {0, 0, 0.05f, 0.45f});
}

void EventPanel::DrawLoginStrip(float width, float height) const {
    const EventView* event = LoginEvent();
    if (!event || !Gui::IsRepaint()) return;
    const Rect band(0, height - 44, width, 44);
    Gui::Fill(band, {0.05f, 0.03f, 0.12f, 0.8f});
    // Kept between frames so that its memory can be reused.
    static std::string text;
    text.clear();
    Text::AppendFilled(text, L10n::T("ui.event.banner"), {EventLook::TextOf(event->NameKey)});
    Text::AppendAll(text, {"  ·  ", EventLook::Countdown(*event)});
    UiSkin::FitLabel(band, text, BoldText(18, Gui::Anchor::MiddleCenter), UiSkin::Gold);
}

}  // namespace Tessaril::Client
