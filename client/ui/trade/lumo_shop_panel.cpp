/*
 * Draws the lumo shop window from the view last given to `SetCurrent` and sends a request when a
 * buy button is pressed. Each row is handled in two parts, a painted one and a button. A purchase
 * changes nothing here: the balance, the owned marks and the limits stay as they are until a new
 * view is set.
 */
#include "client/ui/trade/lumo_shop_panel.h"

#include <utility>

#include "base/text.h"
#include "client/content/item_catalog.h"
#include "client/content/l10n_numbers.h"
#include "client/ui/collection/collection_panel.h"
#include "client/ui/common/item_cell.h"
#include "client/ui/common/rows.h"
#include "client/ui/common/window_text.h"
#include "client/world/entities/entity_view.h"
#include "platform/gui/event.h"
#include "platform/gui/scopes.h"
#include "shared/rules/catalog.h"

namespace Tessaril::Client {
namespace {

bool IsItem(const LumoOfferView& offer) {
    return offer.Kind == "item";
}

bool IsMount(const LumoOfferView& offer) {
    return offer.Kind == CatalogEntry::MountKind;
}

// Items show their icon, found by `Ref`. The other kinds show a frame of `Sprite`: row 2 for a
// mount, row 0 for the rest.
void DrawPicture(Rect rect, const LumoOfferView& offer) {
    constexpr int FrontRow = 0;
    constexpr int SideRow = 2;
    if (IsItem(offer)) {
        Gui::DrawTexture(rect, UiSkin::ItemIcon(offer.Ref));
    } else {
        UiSkin::DrawSprite(rect, EntityView::Frame(offer.Sprite, IsMount(offer) ? SideRow : FrontRow));
    }
}

}  // namespace

void LumoShopPanel::SetCurrent(std::optional<LumoShopView> shop) {
    _current = std::move(shop);
    // Only closing rewinds the list, so a shop opened after that starts at the top.
    if (!_current) _scroll = 0;
}

void LumoShopPanel::Draw(float width, float height, const Gui::Style& button, const SendFunction& send) {
    if (!_current) return;
    const LumoShopView& shop = *_current;
    const Rect window = Window::Centered(width, height, {900, 680}, {30, 30});
    Window::DrawTradeFrame(window, L10n::T(shop.NameKey), 300);
    DrawLumos(Inside(window, window.Width - 280, 18, 252, 36), shop.Balance);

    const Rect list = Inside(window, 24, 70, window.Width - 48, window.Height - 160);
    if (shop.Offers.empty()) {
        UiSkin::FitLabel(Inside(list, 10, 10, list.Width, 30), L10n::T("ui.lumoshop.empty"), BoldText(19),
                         UiSkin::TextLight);
    }
    ScrollingRows(list, _scroll, shop.Offers.size(), {.Width = list.Width - 24, .Height = 76, .Pitch = 82},
                  [&](std::size_t i, Rect row) {
                      DrawOffer(row, shop.Offers[i]);
                      DrawPurchase(Inside(row, row.Width - 130, 14, 120, 48), shop.Offers[i], button, send);
                  });

    // This has to stay last: `shop` refers into `_current`, which closing destroys.
    if (Window::TradeCloseButton(window, button)) SetCurrent(std::nullopt);
}

Rarity LumoShopPanel::ParseRarity(std::string_view text) {
    return ItemCatalog::ParseRarity(Text::ToLower(text));
}

void LumoShopPanel::DrawOffer(Rect row, const LumoOfferView& offer) {
    // Only painting may be skipped on other events. The buy button is drawn outside this method
    // because it has to see them.
    if (!Gui::IsRepaint()) return;
    DrawRowBackground(row);
    DrawPicture(Inside(row, 8, 6, 64, 64), offer);
    // In a row 828 wide the name and note run from 82 to 538, the price from 548 to 688, and the
    // button starts at 698.
    UiSkin::FitLabel(Inside(row, 82, 4, row.Width - 372, 36), Name(offer), BoldText(19),
                     IsItem(offer) ? ItemCatalog::RarityColor(ParseRarity(offer.Rarity)) : UiSkin::TextLight);
    UiSkin::FitLabel(Inside(row, 82, 38, row.Width - 372, 30), Note(offer), PlainText(15), {0.75f, 0.73f, 0.68f});
    DrawLumos(Inside(row, row.Width - 280, 0, 140, row.Height), offer.Price);
}

void LumoShopPanel::DrawPurchase(Rect rect, const LumoOfferView& offer, const Gui::Style& button,
                                 const SendFunction& send) const {
    if (offer.Owned) {
        UiSkin::FitLabel(rect, L10n::T("ui.lumoshop.owned"), PlainText(15), UiSkin::Gold);
        return;
    }
    // A limit of 0 means no limit. With a limit of 3, the third purchase makes `Bought` reach it
    // and disables the button, whatever the balance.
    const bool soldOut = offer.Limit > 0 && offer.Bought >= offer.Limit;
    const Gui::EnabledScope possible(!soldOut && _current->Balance >= offer.Price);
    if (UiSkin::FitButton(rect, L10n::T("ui.lumoshop.buy"), button)) send(LumoMessages::Buy(_current->NpcId, offer.Id));
}

void LumoShopPanel::DrawLumos(Rect rect, std::int64_t amount) {
    UiSkin::FitLabel(rect, _text.Fill(L10n::T("ui.lumoshop.balance"), L10n::Grouped(amount)),
                     BoldText(20, Gui::Anchor::MiddleRight), {0.75f, 0.85f, 1});
}

// The text may lie in `_text`, which `DrawLumos` fills again, so a name has to be drawn before the
// price. An entry that the catalogue lacks shows its bare `Ref`.
std::string_view LumoShopPanel::Name(const LumoOfferView& offer) {
    if (IsItem(offer)) return StackName(_text, offer.Ref, offer.Quantity);
    const Catalog::EntryRef entry = Catalog::Find(offer.Kind, offer.Ref);
    return entry ? _text.Concat(CollectionPanel::EntryName(*entry)) : offer.Ref;
}

std::string_view LumoShopPanel::Note(const LumoOfferView& offer) {
    constexpr std::string_view Separator = " · ";
    _note.clear();
    if (IsMount(offer)) {
        Text::AppendAll(_note, {L10n::T("ui.lumoshop.mount"), Separator, L10n::T("ui.lumoshop.needs_plan")});
    } else if (!IsItem(offer)) {
        _note = L10n::T("ui.lumoshop.outfit");
    }
    if (offer.Limit > 0) {
        // An item has no text before its limit, so it gets no leading separator. An item without a
        // limit has an empty note.
        if (!_note.empty()) _note += Separator;
        Text::AppendFilled(_note, L10n::T("ui.lumoshop.limit"), {offer.Bought, offer.Limit});
    }
    return _note;
}

}  // namespace Tessaril::Client
