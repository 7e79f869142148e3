#pragma once

#include <optional>
#include <string>

#include "base/guid.h"
#include "base/text_fill.h"
#include "client/content/item_info.h"
#include "client/ui/common/confirmation.h"
#include "shared/protocol/item_messages.h"

namespace Tessaril::Client {

/// The equipment, the backpack, and the details of the selected item. It changes nothing itself: the server's next
/// inventory shows what a use or a discard did.
class InventoryPanel {
public:
    /// `inventory` is null until the first one arrives.
    void Draw(const InventoryView* inventory, float width, float height, const Gui::Style& button,
              const SendFunction& send);

    /// Opens the window on that item.
    void Focus(const Guid& itemId);

    /// The rarity and the stats that an item of that rarity has, and on a second line who may use it and its weight.
    static std::string Describe(const ItemInfo& info, Rarity rarity);

    bool Open = false;

private:
    /// The description, built again only when one of the things it is made of changes.
    struct Description {
        const ItemInfo* Info = nullptr;
        Shared::Rarity Rarity{};
        std::string Locale;
        std::string Text;
    };

    void Select(const ItemView* item);
    bool IsSelected(const ItemView* item) const { return item != nullptr && item->Id == _selected; }

    void DrawEquipment(Rect window, const InventoryView& inventory);
    void DrawBackpack(Rect window, const InventoryView& inventory);
    void DrawDetails(Rect window, const InventoryView& inventory, const Gui::Style& button, const SendFunction& send);
    bool EquipmentRow(Rect row, std::string_view nameKey, EquipmentSlotIcon icon, const ItemView* item) const;
    bool BackpackCell(Rect cell, const ItemView* item) const;
    const std::string& DescriptionOf(const ItemInfo& info, Rarity rarity);

    std::optional<Guid> _selected;
    Confirmation _confirmDiscard;
    float _scroll = 0;
    Description _description;
    Text::Buffer _text;
};

}  // namespace Tessaril::Client
