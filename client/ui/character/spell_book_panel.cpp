/*
 * Shows the spells of a class beside the details of the selected one, with the hotbar below, and
 * lets the player arrange the bar in two taps. A tap on a learned spell selects it, and the next
 * tap on an open slot hands it to the Hotbar, which saves it. The selection and the hint are the
 * state that the drawing steps share. Rows come before the details, so a pick shows at once, while
 * a tap on a slot shows in the details on the next draw.
 */
#include "client/ui/character/spell_book_panel.h"

#include "base/number_format.h"
#include "base/text.h"
#include "client/content/l10n.h"
#include "client/content/spell_catalog.h"
#include "client/kit/hud.h"
#include "client/kit/sound.h"
#include "client/ui/common/rows.h"
#include "client/ui/common/window_text.h"

namespace Tessaril::Client {
namespace {

// The sixth row ends at 70 + 5 * 70 + 62 = 482. A seventh would reach 552 and cover the hotbar's
// slots, which begin at 510.
constexpr std::size_t MaxRows = 6;

Gui::Style AbbreviationStyle() {
    return BoldText(24, Gui::Anchor::MiddleCenter);
}

// Null stands for no id as well as for one without a catalog entry, so callers need a single
// check.
const SpellInfo* SpellOf(std::optional<std::string_view> id) {
    return id ? SpellCatalog::Get(*id) : nullptr;
}

// Returns whether the slot was pressed and leaves the meaning of the press to DrawHotbar. A locked
// slot shows the lock in place of a spell that may still be stored in it, and carries no number.
bool DrawSlot(Rect rect, int index, const SpellInfo* spell, bool locked) {
    Hud::Ring(rect, false, locked || spell == nullptr);
    if (locked) {
        Gui::DrawTexture(Inside(rect, rect.Width / 2 - 15, 14, 30, 30), UiSkin::IconLock(), {1, 1, 1, 0.85f});
        UiSkin::FitLabel(Inside(rect, 0, rect.Height - 26, rect.Width, 16), "Premium",
                         BoldText(12, Gui::Anchor::MiddleCenter), UiSkin::Gold);
        return Sound::Button(rect);
    }

    if (spell != nullptr) {
        SpellBookPanel::DrawRune(rect.Inset(0.13f * rect.Width), *spell, false, AbbreviationStyle());
    } else {
        UiSkin::OutlinedLabel(rect, "+", AbbreviationStyle(), {1, 1, 1, 0.35f});
    }
    Hud::Badge(Inside(rect, -4, -4, 22, 22), Text::Concat(index + 1));
    return Sound::Button(rect);
}

}  // namespace

void SpellBookPanel::Draw(float width, float height, std::string_view classId, int level,
                          std::span<const std::string> known, Hotbar& hotbar, bool premium, const Gui::Style& button) {
    if (!Open) return;

    // The selection outlives a change of character, and must not put another's spell on this one's bar.
    const auto learned = [known](const std::string& id) { return std::ranges::find(known, id) != known.end(); };
    // Runs before anything is drawn, so that neither the details nor the slots see a spell this
    // character has not learned.
    if (_selected && !learned(*_selected)) Deselect();

    const Window::FitScope fit(width, height, {900, 620});
    const Rect window = fit.Bounds();
    Window::DrawFrame(window, Inside(window, 30, 18, 400, 40), L10n::T("ui.spells.title"));

    const std::vector<const SpellInfo*>& spells = SpellCatalog::ForClass(classId);
    if (spells.empty()) {
        UiSkin::FitLabel(Inside(window, 26, 70, 480, 40), L10n::T("ui.spells.none"), BoldText(19), UiSkin::TextLight);
    }
    Rect row = Inside(window, 26, 70, 480, 62);
    // Classes with fewer spells than MaxRows show them all; the minimum keeps first() within the
    // list.
    for (const SpellInfo* spell : std::span(spells).first(std::min(spells.size(), MaxRows))) {
        // Whether a row is locked depends on the known spells alone. The level only sets the mana
        // cost shown.
        DrawRow(row, *spell, learned(spell->Id), level, hotbar);
        row.Y += 70;
    }

    DrawDetails(Inside(window, 530, 0, 344, window.Height));
    DrawHotbar(window, hotbar, premium);
    if (Window::CloseButton(Inside(window, 710, 546, 164, 50), button)) {
        Open = false;
        Deselect();
    }
}

void SpellBookPanel::DrawRow(Rect row, const SpellInfo& spell, bool learned, int level, const Hotbar& hotbar) {
    DrawRowBackground(row, _selected == spell.Id);
    DrawRune(Inside(row, 6, 6, 50, 50), spell, !learned, AbbreviationStyle());
    UiSkin::FitLabel(Inside(row, 68, 4, 358, 28), L10n::T(spell.NameKey), BoldText(19),
                     learned ? UiSkin::TextLight : Color(0.65f, 0.65f, 0.65f));

    const Rect info = Inside(row, 68, 32, 358, 24);
    if (learned) {
        UiSkin::FitLabel(info,
                         _text.Fill("{0} {1}  ·  {2} {3}s", L10n::T("ui.spells.mana"), spell.CostAt(level),
                                    L10n::T("ui.spells.cooldown"), Number::Trimmed(spell.CooldownMs / 1000.0, 1)),
                         PlainText(14), {0.6f, 0.75f, 1});
        // Slots count from 0 but are shown from 1, as on their badges: slot 0 reads "1".
        if (const int slot = hotbar.IndexOf(spell.Id); slot >= 0) {
            UiSkin::OutlinedLabel(Inside(row, 428, 12, 40, 38), Text::Concat(slot + 1), AbbreviationStyle(),
                                  UiSkin::Gold);
        }
    } else {
        UiSkin::FitLabel(info, _text.Fill(L10n::T("ui.spells.unlocks_at"), spell.MinLevel), PlainText(14),
                         {1, 0.7f, 0.45f});
        Gui::DrawTexture(Inside(row, 434, 15, 32, 32), UiSkin::IconLock());
    }

    if (!Sound::Button(row)) return;
    // A tap on a locked spell also drops the earlier selection. Otherwise the next tap on a slot
    // would place that one while the hint speaks of the locked spell.
    _selected = learned ? std::optional(spell.Id) : std::nullopt;
    _hint = {learned ? "ui.spells.pick_slot" : "ui.spells.locked", spell.MinLevel};
}

void SpellBookPanel::DrawDetails(Rect column) {
    const Gui::Style paragraph = PlainText(16, Gui::Anchor::UpperLeft);
    if (const SpellInfo* spell = SpellOf(_selected)) {
        DrawRune(Inside(column, 132, 70, 80, 80), *spell, false, AbbreviationStyle());
        UiSkin::FitLabel(Inside(column, 0, 158, column.Width, 30), L10n::T(spell->NameKey), BoldText(19), UiSkin::Gold);
        FitParagraph(Inside(column, 0, 190, column.Width, 150), L10n::T(spell->DescriptionKey), paragraph,
                     UiSkin::TextLight);
    } else {
        FitParagraph(Inside(column, 0, 70, column.Width, 200), L10n::T("ui.spells.help"), paragraph,
                     {0.85f, 0.82f, 0.74f});
    }

    // The hint stays until Deselect clears it or another tap replaces it.
    if (_hint.Key.empty()) return;
    FitParagraph(Inside(column, 0, 386, column.Width, 84), _text.Fill(L10n::T(_hint.Key), _hint.Level), paragraph,
                 {1, 0.93f, 0.65f});
}

// What a tap does depends on the state, checked in this order: a locked slot only explains itself
// and keeps both its spell and the selection, a selected spell is placed, and with nothing
// selected a filled slot is emptied.
void SpellBookPanel::DrawHotbar(Rect window, Hotbar& hotbar, bool premium) {
    UiSkin::FitLabel(Inside(window, 30, 476, 400, 28), L10n::T("ui.spells.hotbar"), BoldText(19), UiSkin::Gold);
    for (int slot = 0; slot < Hotbar::Slots; ++slot) {
        const bool locked = Hotbar::IsPremiumSlot(slot) && !premium;
        if (!DrawSlot(Inside(window, 30 + 88 * slot, 510, 76, 76), slot, SpellOf(hotbar.Item(slot)), locked)) continue;

        if (locked) {
            _hint = {"ui.spells.premium_slot"};
        } else if (_selected) {
            // Set receives a view of the selected id, so the selection may be cleared only
            // afterwards. Clearing it makes the next tap on a filled slot remove a spell again.
            hotbar.Set(slot, _selected);
            Deselect();
        } else if (hotbar.Item(slot)) {
            hotbar.Set(slot, std::nullopt);
        }
    }
}

void SpellBookPanel::Deselect() {
    _selected.reset();
    _hint = {};
}

void SpellBookPanel::DrawRune(Rect rect, const SpellInfo& spell, bool dim, const Gui::Style& style) {
    Gui::DrawTexture(rect, UiSkin::Circle(), spell.Color().Shaded(dim ? 0.45f : 1));
    // The darker disc is inset by a tenth of the width, 5 for a rune of 50, and leaves a rim in
    // the spell's full colour.
    Gui::DrawTexture(rect.Inset(0.1f * rect.Width), UiSkin::Circle(), {0, 0, 0, 0.35f});
    UiSkin::FitLabel(rect, Text::Left(L10n::T(spell.NameKey), 2), style, dim ? Color(0.5f, 0.5f, 0.5f) : Colors::White);
}

}  // namespace Tessaril::Client
