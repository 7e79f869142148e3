/*
 * Draws an account's characters as a scrolling list of cards, and the dialog that confirms a
 * deletion. Each pass reads the roster held by _flows; a press changes the roster or the session,
 * or starts a flow, and the drawing follows from that state. Roster.DeleteTarget decides between
 * two modes: while it is set, the list stays visible but disabled, and the dialog takes the place
 * of the footer. The dialog's button is enabled by the name typed into the roster, so opening a
 * dialog has to clear that name first.
 */
#include "client/app/screens/characters_screen.h"

#include "client/app/screens/class_figure.h"
#include "client/app/screens/screen_styles.h"
#include "client/kit/text_input.h"
#include "client/ui/common/rows.h"
#include "client/ui/common/window_text.h"
#include "platform/gui/gui.h"
#include "shared/rules/character_rules.h"

namespace Tessaril::Client {
namespace {

using namespace ScreenStyles;

constexpr Color Caution{1, 0.55f, 0.45f};

Gui::Style CardName() {
    return BoldText(22);
}

}  // namespace

void CharactersScreen::DrawCharacters(Rect area) {
    const CharacterRoster& roster = _flows.Roster;
    // Without a world name the separator goes too, so the title does not end in a lone dot.
    const std::string_view separator = _session.WorldName.empty() ? "" : "  ·  ";
    {
        // The scope ends with this block: the list below the dialog is disabled, the dialog drawn
        // after it is not.
        const Gui::EnabledScope uncovered(!roster.DeleteTarget);
        DrawTitle(area, _text.Concat(L10n::T("ui.characters.title"), separator, _session.WorldName));
        DrawList(ListView(area));
    }
    // Read again after the list, since a delete button pressed there sets the target in this very
    // pass.
    if (roster.DeleteTarget) {
        DrawDeleteDialog(area, *roster.DeleteTarget);
    } else {
        DrawFooter(Footer(area));
    }
}

void CharactersScreen::DrawList(Rect view) {
    const std::vector<CharacterRecord>& characters = _flows.Roster.Characters;
    if (characters.empty()) UiSkin::OutlinedLabel(view, L10n::T("ui.characters.empty"), Label(), UiSkin::TextLight);
    // Pitch runs from one card's top to the next, so 106 against a height of 96 leaves 10 between
    // cards.
    const RowLayout layout{.Width = view.Width - 20, .Height = 96, .Pitch = 106};
    ScrollingRows(view, _scroll, characters.size(), layout, [&](std::size_t i, Rect row) {
        // The card is a mere picture and needs the repaint pass alone; its buttons must also run
        // in the passes that bring input.
        if (Gui::IsRepaint()) DrawCard(row, characters[i]);
        DrawCardButtons(row, characters[i]);
    });
}

const std::string& CharactersScreen::ClassName(const CharacterRecord& character) {
    // A class id of "mage" looks up "class.mage.name".
    return L10n::T(_text.Fill("class.{0}.name", character.ClassId));
}

void CharactersScreen::DrawCard(Rect row, const CharacterRecord& character) {
    // A locked character's card is drawn at half strength. The tint ends with this method, so the
    // buttons drawn afterwards keep their full colour.
    const Gui::TintScope faded(Colors::White.WithAlpha(character.Locked ? 0.5f : 1));
    DrawRowBackground(row);
    UiSkin::Draw9(Inside(row, 10, 8, 80, 80), UiSkin::StoneSlot(false), 8);
    UiSkin::DrawSprite(Inside(row, 16, 12, 68, 70), ClassFigure(character.ClassId, character.Female));

    // Texts start at 104 and end 12 before the delete button: in a row 1000 wide they run from 104
    // to 688, and the button starts at 700.
    const float width = row.Width - 416;
    UiSkin::FitLabel(Inside(row, 104, 14, width, 32), character.Name, CardName(), UiSkin::TextLight);
    const std::string_view info =
        _text.Fill("{0}  ·  {1} {2}", ClassName(character), L10n::T("ui.characters.level"), character.Level);
    UiSkin::FitLabel(Inside(row, 104, 48, width, 28), info, PlainText(17), UiSkin::Gold);
}

void CharactersScreen::DrawCardButtons(Rect row, const CharacterRecord& character) {
    if (Pressed(Inside(row, row.Width - 300, 20, 128, 56), "ui.characters.delete")) {
        _flows.Roster.DeleteTarget = character;
        // A name typed for an earlier deletion must not count towards this one.
        _flows.Roster.DeleteName.clear();
        _session.Message.clear();
    }

    const Rect play = Inside(row, row.Width - 160, 20, 146, 56);
    // A locked character shows a note where the play button would be, in a space 6 taller at the
    // top and bottom. Its delete button stays.
    if (character.Locked) {
        FitParagraph(play.Inset(0, -6), L10n::T("ui.characters.locked"), Small(), Caution);
    } else if (Pressed(play, "ui.characters.play")) {
        _flows.Start(_flows.DoPlay(character.Id));
    }
}

void CharactersScreen::DrawFooter(Rect row) {
    if (Pressed(Column(row, 0, 3), "ui.characters.new")) {
        _session.Message.clear();
        _session.Screen = AppScreen::Create;
    }
    if (Pressed(Column(row, 1, 3), "ui.worlds.back")) {
        _session.Message.clear();
        _flows.Start(_flows.LoadWorlds());
    }
    if (Pressed(Column(row, 2, 3), "ui.game.logout")) _flows.Logout();
}

// target is the record inside the roster's DeleteTarget, not a copy, so it is read before the
// buttons, which may change the roster.
void CharactersScreen::DrawDeleteDialog(Rect area, const CharacterRecord& target) {
    CharacterRoster& roster = _flows.Roster;
    const Rect box = Rect::Around(area.Center(), std::min(area.Width, 820.0f), std::min(area.Height, 600.0f));
    // Lines are placed by their distance from the top of the box, with a margin of 24 on both
    // sides.
    const auto line = [&box](float top, float height) { return Inside(box, 24, top, box.Width - 48, height); };

    Gui::Fill(box.Inset(1), InkColor);  // The stone is slightly transparent.
    DrawRowBackground(box);
    UiSkin::FitLabel(line(18, 40), L10n::T("ui.characters.delete_title"), Subtitle(), Caution);
    const std::string_view summary = _text.Fill("{0}  ·  {1}  ·  {2} {3}", target.Name, ClassName(target),
                                                L10n::T("ui.characters.level"), target.Level);
    UiSkin::FitLabel(line(64, 32), summary, CardName(), UiSkin::Gold);

    // Also measured from the top of the box. Warnings that take 150 give 256, which puts the
    // prompt at 264 and the field at 296; longer translations push both down, while the buttons
    // keep their place at the bottom.
    const float y = 106 + DrawDeleteWarnings({box.X + 24, box.Y + 106}, box.Width - 48);
    const std::string_view prompt = _text.Fill(L10n::T("ui.characters.delete_type"), UiSkin::Showable(target.Name));
    UiSkin::FitLabel(line(y + 8, 28), prompt, Small(), UiSkin::TextLight);
    TextInput::Field(line(y + 40, 52), "delete.name", roster.DeleteName, CharacterRules::NameMaxLength, Field(),
                     {.Label = prompt});

    const Rect buttons = line(box.Height - 72, 56);
    if (Pressed(Column(buttons, 0, 2), "ui.common.cancel")) {
        roster.CloseDeletion();
        _session.Message.clear();
    }
    // Cancel is drawn before this scope and so can be pressed whatever has been typed.
    const Gui::EnabledScope confirmed(roster.DeleteConfirmed());
    if (Pressed(Column(buttons, 1, 2), "ui.characters.delete_confirm")) _flows.Start(_flows.DoDelete());
}

float CharactersScreen::DrawDeleteWarnings(Vec2 origin, float width) {
    constexpr int Warnings = 5;
    const Gui::Style style = Small().WithAlign(Gui::Anchor::UpperLeft);
    float taken = 0;
    // Texts are numbered from 1, so Warnings has to match the number of texts. Each is measured at
    // the given width and placed below the last: heights of 20 and 40 put the second at 24. The
    // gap of 4 after the last one is part of the result.
    for (int number = 1; number <= Warnings; ++number) {
        const std::string& warning = L10n::T(_text.Fill("ui.characters.delete_warn{0}", number));
        const std::string_view bullet = _text.Concat("• ", warning);
        const float height = Gui::MeasureHeight(bullet, style, width);
        Gui::Label({origin.X, origin.Y + taken, width, height}, bullet, style);
        taken += height + 4;
    }
    return taken;
}

}  // namespace Tessaril::Client
