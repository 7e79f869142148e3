/*
 * Draws the dialogues for an opened corpse, for switching to aggressive combat and for choosing a
 * subclass. Each function runs on every interface pass, so the same code both paints and reads
 * presses. Whether a dialogue is up is held in the panels and the player info, which GameHud and
 * other windows also read. Presses leave as messages through hud.Send, and the lists shown here
 * are not changed by sending one.
 */
#include "client/ui/hud/dialogs.h"

#include "base/text_fill.h"
#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/item_cell.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/controls/loot_reach.h"
#include "client/world/world_view.h"
#include "platform/gui/gui.h"

namespace Tessaril::Client {
namespace {

Gui::Style Heading(int fontSize) {
    return BoldText(fontSize, Gui::Anchor::MiddleCenter);
}

bool IsAtHand(const WorldView& world, std::int64_t corpseId) {
    const CorpseView* corpse = world.Corpses().Find(corpseId);
    // A corpse that is no longer in the view counts as out of reach, so DrawLoot closes the window
    // in both cases.
    return corpse != nullptr && corpse->Tile.DistanceTo(world.Self().Tile) <= Loot::LootRange;
}

void DrawCorpseItems(const HudPass& hud, Rect window, const CorpseContentsPayload& corpse) {
    if (corpse.Items.empty()) {
        FitParagraph(Inside(window, 30, 74, 430, 78), L10n::T("loot.empty_corpse"), PlainText(15), HintColor);
    }
    for (std::uint8_t index = 0; const LootItem& item : corpse.Items) {
        const Rect cell = ItemGridCell(window.Origin() + Vec2(30, 74), index);
        // Only a count that is drawn may make the style that the counts share.
        if (Gui::IsRepaint() && item.Quantity > 1) {
            DrawItemCell(cell, item.DefId, item.Quantity, item.Rarity, false,
                         CountStyle(hud, 13, Gui::Anchor::MiddleRight));
        } else {
            DrawItemCell(cell, item.DefId, item.Quantity, item.Rarity);
        }
        // The index sent is the item's place in corpse.Items, so sorting the list for display
        // would ask the server for another item.
        if (Sound::Button(cell)) hud.Send(LootMessages::TakeLoot(corpse.CorpseId, index));
        ++index;
    }
}

/// The pause menu, or a window that is drawn after it.
bool IsMenuLayerOpen(const Panels& panels) {
    // Keep this in step with the layers that GameHud::DrawWindows places after DrawSubclassChoice:
    // a window missing here would leave the subclass cards enabled beneath it.
    return panels.MenuOpen || panels.DevOpen || panels.Settings.Open || panels.Support.Open || panels.Collection.Open ||
           panels.Friends.Open || panels.Guild.Open;
}

bool SubclassCard(Rect card, std::string_view classId) {
    // The button has no label of its own and runs in every pass, since presses arrive outside the
    // repaint. The texts come after it so that they are painted on top.
    const bool pressed = Sound::Button(card, "", UiSkin::Button(18));
    if (Gui::IsRepaint()) {
        UiSkin::FitLabel(Inside(card, 0, 16, card.Width, 34), L10n::T(Text::Concat("class.", classId, ".name")),
                         Heading(36).WithPadding({.Left = 10, .Right = 10}), UiSkin::Gold, 0.5f);
        FitParagraph(Inside(card, 14, 60, card.Width - 28, 80), L10n::T(Text::Concat("subclass.desc.", classId)),
                     PlainText(15), UiSkin::TextLight);
    }
    return pressed;
}

}  // namespace

void DrawLoot(const HudPass& hud) {
    // A reference into the panels, so a reset here closes the window for everyone who looks at it.
    std::optional<CorpseContentsPayload>& corpse = hud.Panels.Loot;
    if (corpse && !IsAtHand(hud.World, corpse->CorpseId)) corpse.reset();
    if (!corpse) return;

    // Five cells to a row, rounded up: 5 items give 9 / 5 = 1 row, 6 give 10 / 5 = 2 and a height
    // of 346. An empty corpse still gets one row, which holds the hint.
    const std::size_t rows = std::max<std::size_t>(1, (corpse->Items.size() + 4) / 5);
    const float height = 88.0f * rows + 170;
    const Window::FitScope fit(hud.Width, hud.Height, {490, height});
    // Raises the window by at most 40 and not past 10 from the top: a Y of 30 becomes 10, 100
    // becomes 60, and 5 stays as it is.
    const Rect window = fit.Bounds().Moved(0, -Clamp(fit.Bounds().Y - 10, 0, 40));
    UiSkin::DrawWoodPanel(window);
    if (Gui::IsRepaint()) {
        static Text::Buffer title;
        UiSkin::FitLabel(Inside(window, 24, 20, 442, 36), title.Fill(L10n::T("loot.title"), L10n::T(corpse->NameKey)),
                         Heading(24), UiSkin::Gold);
    }
    DrawCorpseItems(hud, window, *corpse);

    {
        // The scope ends before the close button, which must keep working on an empty corpse.
        const Gui::EnabledScope anyLeft(!corpse->Items.empty());
        if (UiSkin::FitButton(Inside(window, 30, height - 72, 220, 50), L10n::T("loot.take_all"), hud.Button)) {
            hud.Send(LootMessages::TakeLoot(corpse->CorpseId, LootMessages::TakeAll));
        }
    }
    // Closing comes last because everything above reads through the optional.
    if (Window::CloseButton(Inside(window, 300, height - 72, 160, 50), hud.Button)) corpse.reset();
}

void DrawConfirmAggressive(const HudPass& hud) {
    bool& open = hud.Panels.ConfirmAggressive;
    if (!open) return;

    const Rect window(hud.Width / 2 - 270, hud.Height / 2 - 150, 540, 270);
    Hud::Panel(window, true);
    Gui::DrawTexture(Inside(window, 250, 16, 40, 40), UiSkin::IconSkull(), {1, 0.35f, 0.3f});
    UiSkin::FitLabel(Inside(window, 0, 58, 540, 32), L10n::T("ui.pvp.confirm_title"), Heading(24), {1, 0.45f, 0.4f});
    FitParagraph(Inside(window, 34, 92, 472, 96), L10n::T("ui.pvp.confirm_text"), PlainText(15), UiSkin::TextLight);

    if (UiSkin::FitButton(Inside(window, 34, 200, 220, 48), L10n::T("ui.pvp.confirm"), hud.Button)) {
        // The mode is only requested here; the dialogue closes at once, without waiting for an
        // answer.
        hud.Send(PvpMessages::SetCombatMode(CombatMode::Aggressive));
        open = false;
    }
    if (UiSkin::FitButton(Inside(window, 326, 200, 180, 48), L10n::T("ui.common.cancel"), hud.Button)) open = false;
}

bool SubclassChoicePending(const HudPass& hud) {
    return hud.Player.Info && !hud.Player.Info->SubclassOptions.empty() && !hud.Panels.SubclassLater;
}

void DrawSubclassChoice(const HudPass& hud) {
    // This also guarantees that Info is set, which the options below rely on.
    if (!SubclassChoicePending(hud)) return;

    // The choice is for good, and its cards would take the presses meant for a window that lies over them.
    const Gui::EnabledScope uncovered(!IsMenuLayerOpen(hud.Panels));
    const Rect window(hud.Width / 2 - 330, 120, 660, 360);
    UiSkin::DrawWoodPanel(window);
    UiSkin::FitLabel(Inside(window, 0, 20, 660, 40), L10n::T("subclass.title"), Heading(36), UiSkin::Gold);
    if (Gui::IsRepaint()) {
        static Text::Buffer subtitle;
        UiSkin::FitLabel(Inside(window, 30, 64, 600, 30),
                         subtitle.Fill(L10n::T("subclass.subtitle"), hud.Player.Stats.Level), PlainText(15),
                         UiSkin::TextLight);
    }

    const std::vector<std::string>& options = hud.Player.Info->SubclassOptions;
    // The 570 is the window's 660 less two margins and one gap of 30. Two options get 285 each, at
    // 30 and 345, and end at 630.
    Rect card = Inside(window, 30, 110, 570.0f / options.size(), 150);
    for (const std::string& classId : options) {
        // Choosing does not close the dialogue; it stays until the player info offers no options
        // or the choice is put off.
        if (SubclassCard(card, classId)) hud.Send(SpellMessages::ChooseSubclass(classId));
        card.X += card.Width + 30;
    }

    if (UiSkin::FitButton(Inside(window, 440, 284, 190, 50), L10n::T("subclass.later"), hud.Button)) {
        // Nothing is sent: the options stay in the player info, and only this flag hides the
        // dialogue.
        hud.Panels.SubclassLater = true;
    }
}

}  // namespace Tessaril::Client
