/*
 * Draws item cells in two sizes and answers small questions about item lists. The cells only paint
 * and take no input, so callers handle presses themselves. Each is layered from the slot up:
 * rarity tint, icon, then the count, which is left out for single items.
 */
#include "client/ui/common/item_cell.h"

#include "client/content/item_catalog.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "platform/gui/event.h"

namespace Tessaril::Client {
namespace {

void DrawRarity(Rect area, Rarity rarity) {
    if (rarity != Rarity::Common) Gui::Fill(area, ItemCatalog::RarityColor(rarity).WithAlpha(0.35f));
}

void DrawCount(Rect rect, std::string_view count, const Gui::Style& style) {
    UiSkin::FitLabel(rect, count, style, UiSkin::TextLight);
}

Gui::Style CountText(int fontSize) {
    return BoldText(fontSize, Gui::Anchor::MiddleRight);
}

}  // namespace

// Index 7 falls in column 2 of row 1, so it sits 176 right and 88 down from the origin, with 10
// between cells.
Rect ItemGridCell(Vec2 origin, int index) {
    constexpr int Columns = 5;
    constexpr float Pitch = 88;
    const int column = index % Columns;
    const int row = index / Columns;
    return {origin.X + Pitch * column, origin.Y + Pitch * row, 78, 78};
}

void DrawEmptyCell(Rect cell, bool selected) {
    UiSkin::Draw9(cell, UiSkin::StoneSlot(selected), 8);
}

void DrawItemCell(Rect cell, std::string_view defId, int quantity, Rarity rarity, bool selected) {
    DrawItemCell(cell, defId, quantity, rarity, selected, CountText(15));
}

void DrawItemCell(Rect cell, std::string_view defId, int quantity, Rarity rarity, bool selected,
                  const Gui::Style& countStyle) {
    // Nothing here reacts to input, so other events can skip the work.
    if (!Gui::IsRepaint()) return;
    DrawEmptyCell(cell, selected);
    DrawRarity(cell.Inset(6), rarity);
    Gui::DrawTexture(Inside(cell, 14, 12, 50, 50), UiSkin::ItemIcon(defId));
    if (quantity > 1) DrawCount(Inside(cell, 0, 52, 70, 22), Text::Concat("×", quantity), countStyle);
}

void DrawSmallItemCell(Rect cell, std::string_view defId, int quantity, Rarity rarity, bool selected) {
    if (!Gui::IsRepaint()) return;
    DrawEmptyCell(cell, selected);
    DrawRarity(cell.Inset(4), rarity);
    const float margin = 0.18f * cell.Width;
    // The icon moves up a little to make room for the count: a cell 50 wide has a margin of 9 and
    // a shift of 1.8.
    Gui::DrawTexture(cell.Inset(margin).Moved(0, -0.2f * margin), UiSkin::ItemIcon(defId));
    if (quantity <= 1) return;
    // Thousands are rounded down to fit the small cell, so 1999 shows as "1k".
    const std::string count = quantity < 1000 ? Text::Concat(quantity) : Text::Concat(quantity / 1000, "k");
    DrawCount(Inside(cell, 0, cell.Height - 16, cell.Width - 3, 14), count, CountText(11));
}

const ItemView* ItemInSlot(std::span<const ItemView> items, int slot) {
    // Searches from the back, so the last item wins if two share a slot. The pointer leads into
    // the caller's items and lasts no longer than they do.
    const auto found = std::ranges::find(items.rbegin(), items.rend(), slot, &ItemView::Slot);
    return found != items.rend() ? &*found : nullptr;
}

std::string_view StackName(Text::Buffer& buffer, std::string_view defId, int quantity) {
    const std::string& name = ItemCatalog::Name(defId);
    // For a stack the result lies in the caller's buffer and holds only until that is filled
    // again.
    return quantity > 1 ? buffer.Concat(name, " ×", quantity) : name;
}

}  // namespace Tessaril::Client
