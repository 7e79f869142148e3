/*
 * Draws the backpack and the nearby loot as two grids, read anew from the player's state in each
 * pass. Both load their window's place, size it to the number of cells, draw the frame and stop
 * there if it is folded. A tap then focuses an item in the inventory panel or sends a loot
 * message. The two share the title buffer, which each fills just before its own frame is drawn.
 */
#include "client/ui/hud/item_windows.h"

#include "base/number_format.h"
#include "client/content/l10n.h"
#include "client/kit/sound.h"
#include "client/ui/common/item_cell.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/controls/loot_reach.h"

namespace Tessaril::Client {
namespace {

struct Grid {
    static constexpr int Columns = 5;
    float Pitch;

    // For a pitch of 40 this is 212. Less the 16 that HudWindow::Content takes off, 196 remain:
    // five cells of 36 and four gaps of 4.
    float Width() const { return Columns * Pitch + 12; }

    float Height(int cells) const {
        // Rounds up, so 11 cells take (11 + 4) / 5 = 3 rows.
        const int rows = (cells + Columns - 1) / Columns;
        return rows * Pitch + 6;
    }

    Rect Cell(Rect content, int index) const {
        const int row = index / Columns;
        return {content.X + (index % Columns) * Pitch, content.Y + 2 + row * Pitch, Pitch - 4, Pitch - 4};
    }
};

constexpr Grid BagGrid{40};
constexpr Grid LootGrid{42};

template <class Item>
bool ItemButton(Rect cell, const Item& item) {
    DrawSmallItemCell(cell, item.DefId, item.Quantity, item.Rarity);
    return Sound::Button(cell);
}

}  // namespace

void ItemWindows::DrawBagWindow(const HudPass& hud) {
    if (!hud.Player.Inventory) return;
    const InventoryView& inventory = *hud.Player.Inventory;
    // At least one slot, so that the unfolded window keeps a row.
    const int slots = std::max(1, inventory.BackpackSlots);

    _bag.Load(hud, {8, 192});
    _bag.Resize(BagGrid.Width(), BagGrid.Height(slots));
    _bag.DrawFrame(hud, {.Title = _title.Concat(L10n::T("ui.inventory.title"), "  ",
                                                Number::Trimmed(inventory.WeightCenti / 100.0, 1), "/",
                                                Number::Fixed(inventory.CapacityCenti / 100.0, 0))});
    if (_bag.Collapsed()) return;

    for (int slot = 0; slot < slots; ++slot) {
        const Rect cell = BagGrid.Cell(_bag.Content(), slot);
        // Slots run row by row downwards, so once one starts below the screen all later ones do
        // too.
        if (cell.Y >= hud.Height) break;
        const ItemView* item = ItemInSlot(inventory.Backpack, slot);
        if (!item) {
            DrawEmptyCell(cell);
        } else if (ItemButton(cell, *item)) {
            hud.Panels.Inventory.Focus(item->Id);
        }
    }
}

void ItemWindows::DrawLootWindow(const HudPass& hud) {
    const std::vector<LootItem>& loot = hud.Player.NearbyLoot;
    if (loot.empty()) return;
    const auto count = static_cast<int>(loot.size());

    // Matters only for an axis with no stored place. A bag at y 192 with 20 slots is 30 + 166 high
    // and ends at 388, so the loot starts at 394.
    _loot.Load(hud, _bag.Loaded() ? Vec2(_bag.Bounds().X, _bag.Bounds().Bottom() + 6) : Vec2(8, 400));
    _loot.Resize(LootGrid.Width(), LootGrid.Height(count));
    if (_loot.DrawFrame(hud, {.Title = _title.Concat(L10n::T("loot.window_title"), " (", count, ")"),
                              .Action = L10n::T("loot.take_all_short")})) {
        hud.Send(LootMessages::LootArea(Loot::LootRange));
    }
    if (_loot.Collapsed()) return;

    for (int index = 0; const LootItem& item : loot) {
        if (ItemButton(LootGrid.Cell(_loot.Content(), index++), item)) {
            hud.Send(LootMessages::TakeLootItem(item.DefId, item.Rarity));
        }
    }
}

}  // namespace Tessaril::Client
