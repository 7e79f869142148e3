/*
 * Shows one page of a conversation with an NPC and sends back the number of the option chosen.
 * SetCurrent puts up a page and restarts its typing; Draw lays it out from the bottom of the
 * screen upwards and handles the answers in the same pass. Choosing an option only sends it: the
 * page stays until SetCurrent replaces it. Close both tells the server and takes the page down.
 */
#include "client/ui/quests/dialog_panel.h"

#include <utility>

#include "base/text.h"
#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "client/world/entities/entity_view.h"
#include "platform/app/time.h"
#include "platform/gui/event.h"
#include "platform/input/input.h"

namespace Tessaril::Client {
namespace {

constexpr float RingSize = 112;
constexpr float GlowSpread = 14;
// Rows are 44 high, which leaves a gap of 6 between them.
constexpr float OptionPitch = 50;
constexpr int KeyedOptions = 9;
constexpr Color Ink = InkColor.WithAlpha(0.82f);

/// Before the run began, by so much that any page is typed out.
constexpr float LongAgo = -999;

Gui::Style TextStyle() {
    return PlainText(19, Gui::Anchor::UpperLeft);
}

void DrawPortrait(Rect ring, std::string_view spriteId) {
    if (!Gui::IsRepaint()) return;
    Gui::DrawTexture(ring.Inset(-GlowSpread), UiSkin::Circle(), {1, 0.82f, 0.4f, 0.22f});
    Hud::Ring(ring, true);

    const Sprite portrait = EntityView::Frame(spriteId);
    // Without a usable sprite the ring stays empty. The check also keeps a zero height out of the
    // division below.
    if (!portrait || portrait.Area.Empty()) return;
    constexpr float Height = 0.78f * RingSize;
    // Keeps the sprite's proportions: one of 32 by 64 is drawn about 44 wide and 87 high.
    const float width = portrait.Area.Width * Height / portrait.Area.Height;
    UiSkin::DrawSprite(Rect::Around(ring.Center(), width, Height).Moved(0, 2), portrait);
}

void DrawNamePlate(Rect plate, std::string_view name) {
    Gui::Fill(plate, Ink);
    Gui::Fill(Inside(plate, 0, plate.Height - 2, plate.Width, 2), GoldLineColor);
    Gui::Fill(Inside(plate, 0, 0, 3, plate.Height), GoldLineColor);
    UiSkin::FitLabel(Inside(plate, 14, 0, plate.Width - 20, plate.Height), name, BoldText(24), UiSkin::Gold);
}

bool Option(Rect row, int number, std::string_view label) {
    const bool hovered = Gui::IsHovered(row);
    Gui::Fill(row, hovered ? Color(0.16f, 0.17f, 0.3f, 0.95f) : Ink);

    const Color edge = hovered ? GoldLineColor : Color(0.45f, 0.5f, 0.66f, 0.6f);
    Gui::Fill(Inside(row, 0, 0, row.Width, 1), edge);
    Gui::Fill(Inside(row, 0, row.Height - 1, row.Width, 1), edge);
    Gui::Fill(Inside(row, 0, 0, hovered ? 4 : 2, row.Height), edge);

    const Rect disc = Inside(row, 12, row.Height / 2 - 13, 26, 26);
    Gui::DrawTexture(disc, UiSkin::Circle(), edge);
    UiSkin::FitLabel(disc, Text::Concat(number), BoldText(15, Gui::Anchor::MiddleCenter), Colors::White);

    UiSkin::FitLabel(Inside(row, 52, 0, row.Width - 70, row.Height), label, BoldText(18),
                     hovered ? UiSkin::Gold : UiSkin::TextLight);
    return Sound::Button(row);
}

/// Takes a press of the option's digit, on the main row or the keypad. The repeats of a held key would answer page
/// after page unread, so they do not count.
bool KeyPressed(int index) {
    // The order matters: a repeat fails the first test, so its event is not taken.
    const auto struck = [](Key key) { return Input::KeyDown(key) && Gui::TakeKey(key); };
    // Index 0 answers to digit 1 and index 8 to digit 9; later options have no key.
    return index < KeyedOptions && (struck(KeyAfter(Key::Digit1, index)) || struck(KeyAfter(Key::Keypad1, index)));
}

}  // namespace

void DialogPanel::SetCurrent(std::optional<NpcDialog> dialog) {
    _current = std::move(dialog);
    // Each page starts typing from nothing, even if its text is the same as the last one's.
    _shownAt = Time::Now();
}

void DialogPanel::Draw(float width, float height, const SendFunction& send) {
    if (!_current) return;
    const NpcDialog& dialog = *_current;
    const std::string_view text = UiSkin::Showable(L10n::T(dialog.TextKey));

    const float panelWidth = Clamp(width - 40, 0, 860);
    // Measures the whole text, not the part typed so far, so the panel does not grow while typing.
    // The width is 8 less than the one drawn in, which leaves some slack for wrapping.
    const float textHeight = std::max(70.0f, Gui::MeasureHeight(text, TextStyle(), panelWidth - 190));
    // The options start 74 below the text height and 28 is left under them: a text of 70 with
    // three options makes 322.
    const float panelHeight = textHeight + 102 + OptionPitch * dialog.Options.size();
    const Rect panel{(width - panelWidth) / 2, height - panelHeight - 24, panelWidth, panelHeight};
    Hud::Panel(panel);

    const Rect ring = Inside(panel, 22, -38, RingSize, RingSize);
    // The highest point of the dialogue is the glow around the portrait, 52 above the panel.
    _top = ring.Y - GlowSpread;
    DrawPortrait(ring, dialog.Sprite);
    DrawNamePlate(Inside(panel, 146, 12, std::min(420.0f, panelWidth - 172), 36), L10n::T(dialog.NameKey));
    // Must come before the options and the cross, so that it gets the first claim on a press while
    // the text is still typing.
    DrawTyping(panel, Inside(panel, 150, 60, panelWidth - 182, textHeight), text);

    const float optionsTop = textHeight + 74;
    Gui::Fill(Inside(panel, 30, optionsTop - 7, panelWidth - 60, 1), GoldLineColor.WithAlpha(0.45f));
    for (int i = 0; i < std::ssize(dialog.Options); ++i) {
        const Rect row = Inside(panel, 26, optionsTop + OptionPitch * i, panelWidth - 52, 44);
        if (Option(row, i + 1, L10n::T(dialog.Options[i])) || KeyPressed(i)) {
            send(NpcMessages::Choose(dialog.NpcId, static_cast<std::uint8_t>(i)));
            // Ends the pass, so that at most one answer is sent in it.
            return;
        }
    }

    // Comes last because Close empties _current, which dialog refers to.
    if (Window::CloseCross(Inside(panel, panelWidth - 40, 10, 28, 28), 15, {0.7f, 0.72f, 0.8f})) Close(send);
}

void DialogPanel::Close(const SendFunction& send) {
    // With no page up nothing is sent, so it can be called whether or not a conversation is open.
    if (_current) send(NpcMessages::Choose(_current->NpcId, NpcMessages::Close));
    SetCurrent(std::nullopt);
}

void DialogPanel::DrawTyping(Rect panel, Rect rect, std::string_view text) {
    const std::string_view typed = Text::Left(text, FloorToInt((Time::Now() - _shownAt) * CharsPerSecond));
    UiSkin::OutlinedLabel(rect, typed, TextStyle(), UiSkin::TextLight);
    // The press that skips the typing is used up, so that it cannot also answer a question not yet read.
    if (typed.size() < text.size() && Gui::TakePress(panel)) _shownAt = LongAgo;
}

}  // namespace Tessaril::Client
