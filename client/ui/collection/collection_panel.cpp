/*
 * Draws the collection window and turns presses on its cards into requests. Each pass first
 * settles a pending outfit, then draws the tabs and one page of cards from offers that are rebuilt
 * only when their sources change. A locked card opens an explanation on top, which blocks the rest
 * until it is dismissed. The two choices travel differently: an outfit waits for the server, while
 * a mount is stored at once and sent only if the player is riding.
 */
#include "client/ui/collection/collection_panel.h"

#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "platform/app/application.h"
#include "platform/gui/scopes.h"
#include "shared/protocol/world_messages.h"

namespace Tessaril::Client {
namespace {

constexpr float CardGap = 16;
// The narrowest width decides how many cards fit in a row; the widest keeps a few cards from
// stretching across it.
constexpr float NarrowestCard = 170;
constexpr float WidestCard = 230;
constexpr float CardHeight = 250;
constexpr float CardButtonTop = 192;

Gui::Style NameStyle() {
    return BoldText(19, Gui::Anchor::MiddleCenter);
}

void DrawLockMarks(Rect card, Rect spriteArea, std::string_view tag) {
    Gui::DrawTexture({spriteArea.Center().X - 20, spriteArea.Center().Y - 10, 40, 40}, UiSkin::IconLock());
    const Rect plate = Inside(card, 10, 10, std::min(card.Width - 20, 130.0f), 26);
    Gui::Fill(plate, {0.55f, 0.4f, 0.1f, 0.95f});
    UiSkin::FitLabel(plate, tag, BoldText(14, Gui::Anchor::MiddleCenter), Colors::White);
}

}  // namespace

void CollectionPanel::Draw(float width, float height, const Gui::Style& button, std::string_view spriteId, bool mounted,
                           PremiumPlan plan, const SendFunction& send) {
    // Comes before the early return because the new sprite may arrive after the player has closed
    // the window.
    ConfirmOutfit(spriteId);
    if (!Open) {
        _explain.reset();
        _shelf.reset();  // So that the window opens on what is true then.
        return;
    }

    const Rect window = Window::Centered(width, height, {960, 600}, {24, 16});
    Window::DrawMenuFrame(window, L10n::T("ui.collection.title"));
    {
        // While an explanation is up, the window is still drawn but takes no presses. The scope
        // must end before DrawExplain, whose own buttons have to work.
        const Gui::EnabledScope uncovered(!_explain);
        Window::MenuTabs(window, L10n::T("ui.collection.mounts"), L10n::T("ui.collection.outfits"), Tab);

        // Leaves 130 above for title and tabs and 84 below for hint and close button. A window 600
        // high keeps 386, enough for the cards and the page buttons, which end at 306.
        const Rect body =
            Inside(window, Window::MenuInset, 130, window.Width - 2 * Window::MenuInset, window.Height - 130 - 84);
        DrawOffers(body, button, spriteId, mounted, plan, send);

        FitParagraph(Inside(window, Window::MenuInset, window.Height - 70, window.Width - 260, 44),
                     L10n::T("ui.collection.premium_hint"), PlainText(16), HintColor);
        if (Window::MenuCloseButton(window, button)) Open = false;
    }
    if (_explain) DrawExplain(window, button, send);
}

Rect CollectionPanel::Page::CardAt(int index) const {
    // Positions count from the page's first card: on a page that starts at 4, card 5 sits one step
    // to the right.
    return FirstCard.Moved((FirstCard.Width + CardGap) * (index - First), 0);
}

CollectionPanel::Page CollectionPanel::Paging(Rect body, int count, const Gui::Style& button) {
    // One gap is added to the body because n cards have only n - 1 gaps. A body 900 wide gives 916
    // / 186, so 4 cards, each (900 - 48) / 4 = 213 wide.
    const int perPage = Clamp(FloorToInt((body.Width + CardGap) / (NarrowestCard + CardGap)), 1, count);
    const int pages = std::max(1, (count + perPage - 1) / perPage);
    // Both tabs share the page number, so a switch to a shorter list may leave it past the end.
    _page = Clamp(_page, 0, pages - 1);

    if (pages > 1) {
        const Rect middle(body.Center().X - 60, body.Y + 262, 120, 44);
        // Adding the page count first keeps the result from going negative: from page 0 of 3 it
        // wraps to 2.
        if (UiSkin::FitButton(Inside(middle, -70, 0, 60, 44), "<", button)) _page = (_page + pages - 1) % pages;
        UiSkin::OutlinedLabel(middle, _pageText.Concat(_page + 1, "/", pages), NameStyle(), UiSkin::TextLight);
        if (UiSkin::FitButton(Inside(middle, 130, 0, 60, 44), ">", button)) _page = (_page + 1) % pages;
    }

    // Computed after the buttons, so a press already changes the cards in this pass.
    const int first = perPage * _page;
    const float cardWidth = std::min(WidestCard, (body.Width - (perPage - 1) * CardGap) / perPage);
    return {first, std::min(count, first + perPage), Inside(body, 0, 0, cardWidth, CardHeight)};
}

void CollectionPanel::DrawOffers(Rect body, const Gui::Style& button, std::string_view spriteId, bool mounted,
                                 PremiumPlan plan, const SendFunction& send) {
    if (!Stocked(plan, spriteId)) Restock(plan, spriteId);

    const Page page = Paging(body, static_cast<int>(_offers.size()), button);
    for (int index = page.First; index < page.End; ++index) {
        const Rect card = page.CardAt(index);
        // Outfits get wider side margins: a card 200 wide leaves 132 for an outfit but 176 for a
        // mount.
        const float margin = Tab == OutfitsTab ? std::min(40.0f, card.Width * 0.17f) : 12;
        const Rect spriteArea = Inside(card, margin, Tab == OutfitsTab ? 14 : 10, card.Width - 2 * margin, 140);
        // Choose may drop the shelf but leaves _offers alone, so the reference and the rest of the
        // loop stay valid; restocking waits for the next pass.
        if (Card(card, spriteArea, _offers[index], button)) Choose(_offers[index], mounted, send);
    }
}

bool CollectionPanel::Card(Rect card, Rect spriteArea, const Offer& offer, const Gui::Style& button) {
    UiSkin::Draw9(card, UiSkin::StoneSlot(offer.Chosen && !offer.Locked), 8);
    UiSkin::DrawSprite(spriteArea, offer.Picture, offer.Locked ? Color(0.05f, 0.05f, 0.08f, 0.92f) : Colors::White);
    UiSkin::FitLabel(Inside(card, 10, 156, card.Width - 20, 30), offer.Name, NameStyle(),
                     offer.Locked ? Color(0.72f, 0.7f, 0.66f) : UiSkin::TextLight);

    const Rect action = Inside(card, 20, CardButtonTop, card.Width - 40, 46);
    if (offer.Locked) {
        DrawLockMarks(card, spriteArea, offer.Locked->Tag);
        // Called on its own line so that the button is drawn even when the press hits the card
        // above it. The two areas meet at CardButtonTop without overlapping.
        const bool asked = UiSkin::FitButton(action, L10n::T("ui.collection.how_to_unlock"), button);
        if (Sound::Button(Inside(card, 0, 0, card.Width, CardButtonTop)) || asked) {
            // Copied, because the offers may be restocked while the explanation is open.
            _explain = offer.Locked;
            _explainName = offer.Name;
        }
        return false;
    }
    if (!offer.Chosen) return UiSkin::FitButton(action, L10n::T("ui.collection.choose"), button);

    UiSkin::FitLabel(Inside(card, 10, CardButtonTop, card.Width - 20, 44), L10n::T("ui.collection.selected"),
                     NameStyle(), UiSkin::Gold);
    return false;
}

void CollectionPanel::Choose(const Offer& offer, bool mounted, const SendFunction& send) {
    // The class's own look has no entry, so the pointer is tested before its id is read.
    const std::string_view id = offer.Entry ? std::string_view(offer.Entry->Id) : "";
    if (Tab == OutfitsTab) {
        // Only remembered here; ConfirmOutfit stores it once the sprite has changed.
        _pendingOutfit = id;
        send(WorldMessages::SetOutfit(id));
        return;
    }
    SetSelectedMount(id);
    // Stocked does not compare the selected mount, so without this the old card would stay marked.
    _shelf.reset();
    // On foot the stored choice is enough; sending this would ask to mount.
    if (mounted) send(WorldMessages::SetMount(true, id));
}

void CollectionPanel::DrawExplain(Rect window, const Gui::Style& button, const SendFunction& send) {
    Gui::Fill(window, {0, 0, 0, 0.55f});
    const Rect box = Rect::Around(window.Center(), Clamp(window.Width - 40, 0, 600), 250);
    Hud::Panel(box, true);

    Gui::DrawTexture(Inside(box, 22, 20, 34, 34), UiSkin::IconLock());
    UiSkin::FitLabel(Inside(box, 64, 18, box.Width - 88, 40), _explainName, NameStyle(), UiSkin::Gold);
    FitParagraph(Inside(box, 24, 66, box.Width - 48, 100), _explain->Text, PlainText(16), UiSkin::TextLight);

    const bool mayTry = (Application::Info().IsEditor || Application::Info().IsDebug) && _explain->DevRequest;
    // In a box 600 wide two buttons get 270 each, the second starting at 306, which leaves 12
    // between them.
    const float width = mayTry ? (box.Width - 60) / 2 : 170;
    const auto pressed = [&](float x, std::string_view key) {
        return UiSkin::FitButton(Inside(box, x, 182, width, 50), L10n::T(key), button);
    };
    const bool tried = mayTry && pressed(24, "ui.collection.dev_try");
    if (tried) send(*_explain->DevRequest);
    // The button stands first in the condition so that it is drawn even when the other was
    // pressed. The reset comes last, as the request sent above lives in _explain.
    if (pressed(box.Width - 24 - width, "ui.collection.ok") || tried) _explain.reset();
}

}  // namespace Tessaril::Client
