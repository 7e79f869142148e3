#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_fill.h"
#include "client/content/item_info.h"
#include "platform/gui/style.h"
#include "shared/protocol/item_messages.h"
#include "shared/protocol/npc_messages.h"

namespace Tessaril::Client {

/// A trader's goods, and what the trader would buy of the backpack. The server decides every trade.
class ShopPanel {
public:
    const std::optional<ShopView>& Current() const { return _current; }
    /// Shows the goods unfiltered and from the top. A newly opened shop starts on its buy tab.
    void SetCurrent(std::optional<ShopView> shop);
    bool Open() const { return _current.has_value(); }

    /// `inventory` is null, and `classId` none, until the server has sent them.
    void Draw(float width, float height, const InventoryView* inventory, std::int64_t gold, int level,
              std::optional<std::string_view> classId, const Gui::Style& button, const SendFunction& send);

private:
    /// Lasts one pass: it points into the shop and the inventory.
    struct Row {
        std::string_view ItemId;
        const ItemInfo* Info = nullptr;
        int Quantity = 1;
        std::int64_t Price = 0;           ///< Of the whole row.
        const ItemView* Stack = nullptr;  ///< What a row of the sell tab sells.
        bool Allowed = true;              ///< The player's class may use it.
        std::size_t Category = 0;         ///< Its place among the catalogue's; after them all without `Info`.
        std::size_t Place = 0;            ///< In the trader's own order.
    };

    void DrawTabs(Rect window, const Gui::Style& button);
    void ListGoods(std::optional<std::string_view> classId);
    void ListBackpack(const InventoryView* inventory);
    /// False when the goods are too alike to need any.
    bool DrawChips(Rect area);
    void FilterAndSort();

    void DrawRow(Rect rect, const Row& row, int level);
    void DrawRequirements(Rect line, const Row& row, int level);
    void DrawAction(Rect rect, const Row& row, std::int64_t gold, const Gui::Style& button,
                    const SendFunction& send) const;

    std::optional<ShopView> _current;
    bool _selling = false;
    std::optional<std::size_t> _filter;  ///< A `Row::Category`; none shows all.
    float _scroll = 0;

    std::vector<Row> _rows;
    Text::Buffer _text;
    std::string _classNames;
};

}  // namespace Tessaril::Client
