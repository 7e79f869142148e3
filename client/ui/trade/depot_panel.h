#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_fill.h"
#include "client/ui/trade/lumo_shop_panel.h"
#include "shared/protocol/bank_messages.h"
#include "shared/protocol/plan_messages.h"

namespace Tessaril::Client {

/// The bank, the depot and the gifts of the player's plan. The server answers each request with a fresh view.
class DepotPanel {
public:
    const std::optional<DepotView>& Current() const { return _current; }
    /// A fresh view keeps the scroll positions. None also drops the gifts and closes `LumoShop`.
    void SetCurrent(std::optional<DepotView> depot);
    bool Open() const { return _current.has_value() || LumoShop.Open(); }

    /// `inventory` is null until the first one arrives.
    void Draw(float width, float height, const InventoryView* inventory, std::int64_t gold, const Gui::Style& button,
              const SendFunction& send);

    std::vector<GiftView> Gifts;
    /// Drawn in place of the depot while it is open.
    LumoShopPanel LumoShop;

private:
    struct ColumnContent {
        std::span<const ItemView> Items{};
        std::string_view CaptionKey;
        bool Enabled = true;
        std::string_view EmptyKey;
    };

    void DrawBank(Rect window, std::int64_t gold, const Gui::Style& button, const SendFunction& send);
    /// Returns the height they took.
    float DrawGifts(Rect firstRow, const Gui::Style& button, const SendFunction& send);
    void DrawItems(Rect area, const InventoryView* inventory, const Gui::Style& button, const SendFunction& send);
    /// Returns the item whose button was pressed, or null.
    const ItemView* Column(Rect rect, const ColumnContent& content, const Gui::Style& button, float& scroll);

    std::optional<DepotView> _current;
    float _scrollBag = 0;
    float _scrollDepot = 0;

    Text::Buffer _text;
    std::string _rewards;
};

}  // namespace Tessaril::Client
