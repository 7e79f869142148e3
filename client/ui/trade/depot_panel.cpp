/*
 * Draws the depot window: the purse and the bank on top, gifts beneath, then backpack and depot
 * side by side. Presses change no item or amount here; they leave as messages through send, and
 * the window goes on showing what SetCurrent and the caller's arguments gave it. While the shop is
 * open it takes over the whole draw. Gifts and the warning about too many items eat into the
 * height of the lists.
 */
#include "client/ui/trade/depot_panel.h"

#include <utility>

#include "client/content/item_catalog.h"
#include "client/content/l10n.h"
#include "client/ui/common/item_cell.h"
#include "client/ui/common/rows.h"
#include "client/ui/common/window_text.h"
#include "client/ui/trade/plan_text.h"
#include "platform/gui/scopes.h"

namespace Tessaril::Client {
namespace {

// Further gifts are not drawn until one of the first two leaves Gifts.
constexpr std::size_t MaxGiftRows = 2;
// A row of 52 and a gap of 6.
constexpr float GiftPitch = 58;
constexpr std::int64_t SmallSum = 100;

/// The purse or the bank, with the two buttons that move gold out of it.
struct Account {
    float X;
    std::int64_t Gold;
    int Sign;  ///< Of the amounts that the server is sent.
    std::string_view LabelKey;
    std::string_view SomeKey;
    std::string_view AllKey;
};

}  // namespace

void DepotPanel::SetCurrent(std::optional<DepotView> depot) {
    _current = std::move(depot);
    // A new view of an open depot keeps the scroll positions, so the lists do not jump when its
    // contents change. The reset belongs to closing, so the next depot starts at the top without
    // old gifts.
    if (_current) return;
    _scrollBag = 0;
    _scrollDepot = 0;
    Gifts.clear();
    LumoShop.SetCurrent(std::nullopt);
}

void DepotPanel::Draw(float width, float height, const InventoryView* inventory, std::int64_t gold,
                      const Gui::Style& button, const SendFunction& send) {
    // Comes before the test of _current, so an open shop is drawn even without a depot.
    if (LumoShop.Open()) {
        LumoShop.Draw(width, height, button, send);
        return;
    }
    if (!_current) return;

    const Rect window = Window::Centered(width, height, {980, 680}, {30, 30});
    Window::DrawTradeFrame(window, L10n::T(_current->NameKey), 56);
    DrawBank(window, gold, button, send);

    // In a window 680 high the lists run from 156 to 596; two gifts move the top to 272, and the
    // warning moves the end to 568.
    float top = 156;
    top += DrawGifts(Inside(window, 24, top, window.Width - 48, 52), button, send);

    // The lists end above the warning while there is one.
    const bool overLimit = std::ssize(_current->Items) > _current->Slots;
    const float bottom = window.Height - (overLimit ? 112 : 84);
    DrawItems(Inside(window, 0, top, window.Width, bottom - top), inventory, button, send);
    if (overLimit) {
        UiSkin::FitLabel(Inside(window, 28, bottom, window.Width - 220, 40), L10n::T("ui.depot.over_limit"),
                         BoldText(17), WarningColor);
    }

    // Must stay last: it empties _current, which the drawing above reads.
    if (Window::TradeCloseButton(window, button)) SetCurrent(std::nullopt);
}

void DepotPanel::DrawBank(Rect window, std::int64_t gold, const Gui::Style& button, const SendFunction& send) {
    // Storing sends a positive amount and taking a negative one, so taking 100 sends -100.
    const Account accounts[] = {
        {28, gold, 1, "ui.depot.gold_hand", "ui.depot.store_100", "ui.depot.store_all"},
        {window.Width / 2 + 4, _current->BankGold, -1, "ui.depot.gold_bank", "ui.depot.take_100", "ui.depot.take_all"},
    };
    for (const Account& account : accounts) {
        UiSkin::FitLabel(Inside(window, account.X, 62, std::min(300.0f, window.Width / 2 - 28), 36),
                         _text.Fill(L10n::T(account.LabelKey), account.Gold), BoldText(19), UiSkin::Gold);

        // With no gold both buttons are off, so an amount of zero is not sent.
        const Gui::EnabledScope anyGold(account.Gold > 0);
        const auto transfer = [&](float offset, std::string_view key, std::int64_t amount) {
            if (UiSkin::FitButton(Inside(window, account.X + offset, 102, 118, 40), L10n::T(key), button)) {
                send(BankMessages::Gold(_current->NpcId, account.Sign * amount));
            }
        };
        transfer(0, account.SomeKey, SmallSum);
        transfer(126, account.AllKey, account.Gold);
    }
}

float DepotPanel::DrawGifts(Rect firstRow, const Gui::Style& button, const SendFunction& send) {
    const std::size_t count = std::min(Gifts.size(), MaxGiftRows);
    for (std::size_t i = 0; i < count; ++i) {
        const GiftView& gift = Gifts[i];
        const Rect row = firstRow.Moved(0, GiftPitch * i);
        DrawRowBackground(row, true);
        UiSkin::FitLabel(Inside(row, 14, 0, row.Width - 170, 26), gift.Title, BoldText(17), UiSkin::Gold);
        UiSkin::FitLabel(Inside(row, 14, 24, row.Width - 170, 26), PlanText::Rewards(_rewards, gift), PlainText(15),
                         UiSkin::TextLight);
        if (UiSkin::FitButton(Inside(row, row.Width - 150, 6, 140, 40), L10n::T("ui.gift.claim"), button)) {
            send(PlanMessages::Claim(_current->NpcId, gift.Id));
        }
    }
    // The height used, gaps included: 0 without gifts, 116 with two. Draw adds it to the top of
    // the lists.
    return GiftPitch * count;
}

void DepotPanel::DrawItems(Rect area, const InventoryView* inventory, const Gui::Style& button,
                           const SendFunction& send) {
    const DepotView& depot = *_current;
    // A full depot, say 30 items in 30 slots, blocks storing but not taking. The warning in Draw
    // needs one item more.
    const bool hasRoom = std::ssize(depot.Items) < depot.Slots;
    const float middle = area.Width / 2;
    const float width = middle - 36;

    UiSkin::FitLabel(Inside(area, 28, 0, width, 30), L10n::T("ui.depot.backpack"), BoldText(20), UiSkin::TextLight);
    ColumnContent backpack{.CaptionKey = "ui.depot.store", .Enabled = hasRoom, .EmptyKey = "ui.depot.empty_backpack"};
    // Without an inventory the column shows its text for an empty backpack.
    if (inventory) backpack.Items = inventory->Backpack;
    if (const ItemView* item = Column(Inside(area, 24, 36, width, area.Height - 36), backpack, button, _scrollBag)) {
        send(BankMessages::Deposit(depot.NpcId, item->Id));
    }

    UiSkin::FitLabel(Inside(area, middle + 4, 0, width, 30),
                     _text.Fill(L10n::T("ui.depot.depot"), depot.Items.size(), depot.Slots), BoldText(20),
                     hasRoom ? UiSkin::TextLight : WarningColor);
    const ColumnContent stored{.Items = depot.Items, .CaptionKey = "ui.depot.take", .EmptyKey = "ui.depot.empty_depot"};
    if (const ItemView* item =
            Column(Inside(area, middle, 36, width, area.Height - 36), stored, button, _scrollDepot)) {
        send(BankMessages::Withdraw(depot.NpcId, item->Id));
    }
}

const ItemView* DepotPanel::Column(Rect rect, const ColumnContent& content, const Gui::Style& button, float& scroll) {
    if (content.Items.empty()) {
        UiSkin::FitLabel(Inside(rect, 10, 10, rect.Width, 30), L10n::T(content.EmptyKey), BoldText(17),
                         UiSkin::TextLight);
    }

    // Kept until the rows are drawn, so the message goes out after the list has been walked. It
    // points into content.Items, so use it before these change.
    const ItemView* pressed = nullptr;
    const auto drawRow = [&](std::size_t i, Rect row) {
        const ItemView& item = content.Items[i];
        DrawRowBackground(row);
        // An item that the catalogue does not know gets no icon, but keeps its row and button.
        if (ItemCatalog::Get(item.DefId)) Gui::DrawTexture(Inside(row, 6, 6, 44, 44), UiSkin::ItemIcon(item.DefId));
        // The 186 is 58 for the icon, 118 for the button and a gap of 10.
        UiSkin::FitLabel(Inside(row, 58, 0, row.Width - 186, row.Height), StackName(_text, item.DefId, item.Quantity),
                         BoldText(17), ItemCatalog::RarityColor(item.Rarity));

        // Set up after the icon and name, so a full depot disables just the button.
        const Gui::EnabledScope enabled(content.Enabled);
        if (UiSkin::FitButton(Inside(row, row.Width - 118, 7, 112, 42), L10n::T(content.CaptionKey), button)) {
            pressed = &item;
        }
    };
    ScrollingRows(rect, scroll, content.Items.size(), {.Width = rect.Width - 24, .Height = 56, .Pitch = 62}, drawRow);
    return pressed;
}

}  // namespace Tessaril::Client
