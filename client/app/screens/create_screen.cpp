/*
 * Draws the form for a new character beside a turning, walking preview of the chosen class. The
 * name, class and sex are kept in the roster of _flows, which both the form and the preview read,
 * so a choice shows in the preview without being passed on. Create starts the flow; back just
 * clears the message and returns to the character list.
 */
#include "client/app/screens/create_screen.h"

#include <array>

#include "client/app/screens/class_figure.h"
#include "client/app/screens/screen_styles.h"
#include "client/kit/sound.h"
#include "client/kit/text_input.h"
#include "platform/app/time.h"
#include "platform/gui/gui.h"
#include "shared/rules/character_rules.h"

namespace Tessaril::Client {
namespace {

using namespace ScreenStyles;
namespace Layout = Gui::Layout;

constexpr std::size_t ClassesPerRow = 3;

// The space is reserved for a blank instead of the caption, so the length of a translation does
// not change the button's size.
bool Choice(std::string_view key, bool chosen, float width = 0) {
    const Gui::Style style = chosen ? ButtonOn() : Button();
    return UiSkin::FitButton(Layout::Reserve(" ", style, {.Width = width}), L10n::T(key), style);
}

}  // namespace

void CreateScreen::DrawCreate(Rect area) {
    DrawTitle(area, L10n::T("ui.create.title"));
    if (Gui::IsRepaint()) DrawFigure(Inside(area, 0, 52, 190, std::min(area.Height - 130, 270.0f)));
    DrawForm(Inside(area, 212, 46, area.Width - 212, area.Height - 110));

    if (Pressed(Column(Footer(area), 0, 2), "ui.create.create")) _flows.Start(_flows.DoCreate());
    if (Pressed(Column(Footer(area), 1, 2), "ui.common.back")) {
        _session.Message.clear();
        _session.Screen = AppScreen::Characters;
    }
}

void CreateScreen::DrawFigure(Rect box) const {
    // The values are rows of the sprite sheet, listed in the order in which the figure turns.
    constexpr std::array TurnRows{0, 2, 3, 1};  // South, east, north, west.
    constexpr float TurnSeconds = 1.5f;
    constexpr float StepsPerSecond = 5;
    constexpr int WalkFrames = 4;

    UiSkin::Draw9(box, UiSkin::StoneSlot(false), 8);
    const ClassRecord* chosen = _flows.Roster.ChosenClass();
    // With no class chosen the box stays empty.
    if (!chosen) return;

    // A facing lasts 1.5 seconds and a full turn 6. At 4 seconds the index is 2, which gives row
    // 3, north.
    const int row = TurnRows[FloorToInt<std::size_t>(Time::Now() / TurnSeconds) % TurnRows.size()];
    const int column = FloorToInt(Time::Now() * StepsPerSecond) % WalkFrames;
    UiSkin::DrawSprite(Inside(box, 14, 14, 162, box.Height - 30),
                       ClassFigure(chosen->Id, _flows.Roster.NewFemale, row, column));
}

void CreateScreen::DrawForm(Rect area) {
    CharacterRoster& roster = _flows.Roster;
    const Layout::Area layout(area);

    const std::string& nameCaption = L10n::T("ui.create.name");
    Layout::Label(nameCaption, Small());
    TextInput::Layout("create.name", roster.NewName, CharacterRules::NameMaxLength, Field(), {.Label = nameCaption});

    Layout::Label(L10n::T("ui.create.class"), Small());
    // Of a width of 624, three buttons get 200 each and 24 is left for the spaces between them.
    DrawClassChoice((area.Width - 24) / ClassesPerRow);

    Layout::Label(L10n::T("ui.create.sex"), Small());
    const Layout::Row row;
    // Both buttons write the same flag, so pressing the chosen one again changes nothing.
    if (Choice("ui.create.male", !roster.NewFemale)) roster.NewFemale = false;
    if (Choice("ui.create.female", roster.NewFemale)) roster.NewFemale = true;
}

void CreateScreen::DrawClassChoice(float buttonWidth) {
    CharacterRoster& roster = _flows.Roster;
    const std::size_t count = roster.Classes.size();
    for (std::size_t first = 0; first < count; first += ClassesPerRow) {
        const Layout::Row row;
        // The last row may be shorter: seven classes make rows of 3, 3 and 1.
        for (std::size_t i = first; i < std::min(first + ClassesPerRow, count); ++i) {
            const ClassRecord& offered = roster.Classes[i];
            // Compared by address, so ChosenClass has to point into roster.Classes; a copy would
            // not be highlighted. The choice itself is kept as an index.
            if (Choice(offered.NameKey, &offered == roster.ChosenClass(), buttonWidth)) roster.NewClass = i;
        }
    }
}

}  // namespace Tessaril::Client
