/*
 * Draws the inventory window afresh from the latest inventory on each call and turns presses into
 * messages for the server. The equipment rows and the backpack cells only report a press, and
 * Select then stores the item's id. The details look that id up again in the current inventory, so
 * the selection survives a new inventory and follows an item from the backpack to an equipment
 * slot. Whatever changes the selection also disarms the discard confirmation, so a first press
 * made for one item cannot count for another.
 */
#include "client/ui/character/inventory_panel.h"

#include "base/number_format.h"
#include "base/text.h"
#include "client/content/item_catalog.h"
#include "client/content/l10n.h"
#include "client/kit/sound.h"
#include "client/ui/common/item_cell.h"
#include "client/ui/common/rows.h"
#include "client/ui/common/window_text.h"
#include "shared/rules/item_rarity.h"

namespace Tessaril::Client {
namespace {

struct SlotRow {
    EquipmentSlot Slot;
    EquipmentSlotIcon Icon;
    std::string_view NameKey;
};

// The rows appear in this order, 52 apart. Nine of them starting at 66 end at 66 + 8 * 52 + 46 =
// 528, inside the window's 600.
constexpr SlotRow SlotOrder[] = {
    {EquipmentSlot::Head, EquipmentSlotIcon::Head, "ui.slot.head"},
    {EquipmentSlot::Amulet, EquipmentSlotIcon::Amulet, "ui.slot.amulet"},
    {EquipmentSlot::Body, EquipmentSlotIcon::Body, "ui.slot.body"},
    {EquipmentSlot::MainHand, EquipmentSlotIcon::Weapon, "ui.slot.main_hand"},
    {EquipmentSlot::OffHand, EquipmentSlotIcon::Shield, "ui.slot.off_hand"},
    {EquipmentSlot::Legs, EquipmentSlotIcon::Legs, "ui.slot.legs"},
    {EquipmentSlot::Ring, EquipmentSlotIcon::Ring, "ui.slot.ring"},
    {EquipmentSlot::Feet, EquipmentSlotIcon::Feet, "ui.slot.feet"},
    {EquipmentSlot::Ammo, EquipmentSlotIcon::Ammo, "ui.slot.ammo"},
};

// Looked up by rarity in Describe, so the order has to match that of the Rarity values.
constexpr std::string_view RarityKeys[] = {"rarity.common", "rarity.uncommon",  "rarity.rare",
                                           "rarity.epic",   "rarity.legendary", "rarity.mythic"};

constexpr int HeaderSize = 28;
constexpr Confirmation::Action Discard{"discard"};

// The result points into the given items and is good only as long as they are. Null means that the
// id is not among them.
const ItemView* FindItem(std::span<const ItemView> items, const Guid& id) {
    const auto found = std::ranges::find(items, id, &ItemView::Id);
    return found != items.end() ? &*found : nullptr;
}

// The stat's name decides the format: a regen of 2.5 reads "+2.5%", a duration is saturated to an
// int before it is formatted, and other stats are plain numbers.
std::string StatValue(std::string_view name, double value) {
    if (name == "regen") return Text::Concat("+", Number::Shortest(value), "%");
    if (name == "duration") return FormatDuration(Saturate<int>(value));
    return Number::Shortest(value);
}

std::string ClassNames(const ItemInfo& info) {
    // An empty list means that the item is open to every class, not to none.
    if (info.Classes.empty()) return L10n::T("ui.inventory.all_classes");
    std::vector<std::string_view> names;
    names.reserve(info.Classes.size());
    for (const std::string& id : info.Classes) names.emplace_back(L10n::T("class." + id + ".name"));
    return Text::Join(names, ", ");
}

// Being worn is checked first, because a worn item also has a slot and would otherwise offer to be
// equipped again. Only the label differs: DrawDetails sends the same UseItem message in each case.
std::string_view UseKey(const ItemInfo& info, bool equipped) {
    if (equipped) return "ui.inventory.unequip";
    if (info.Slot != "none") return "ui.inventory.equip";
    return info.IsFood() ? "ui.inventory.eat" : "ui.inventory.use";
}

}  // namespace

void InventoryPanel::Draw(const InventoryView* inventory, float width, float height, const Gui::Style& button,
                          const SendFunction& send) {
    if (!Open) return;

    // The positions below are written for a window of 820 by 600, which the scope fits to the
    // given size. It has to live until the last control is drawn.
    const Window::FitScope fit(width, height, {820, 600});
    const Rect window = fit.Bounds();
    if (inventory == nullptr) {
        Window::DrawFrame(window, Inside(window, 30, 24, 400, 30), L10n::T("ui.common.wait"), HeaderSize);
        return;
    }

    Window::DrawFrame(window, Inside(window, 26, 22, 300, 34), L10n::T("ui.inventory.equipment"), HeaderSize);
    DrawEquipment(window, *inventory);
    DrawBackpack(window, *inventory);
    DrawDetails(window, *inventory, button, send);
    if (Window::CloseCross(Inside(window, 774, 14, 32, 32), 22, {0.75f, 0.77f, 0.85f})) Open = false;
}

void InventoryPanel::Focus(const Guid& itemId) {
    _selected = itemId;
    // Focus sets the id without an item at hand, so it cannot go through Select and has to disarm
    // the discard itself.
    _confirmDiscard.Disarm();
    Open = true;
}

void InventoryPanel::Select(const ItemView* item) {
    // A press on an empty row or cell arrives here as null and clears the selection, which hides
    // the details.
    _selected = item != nullptr ? std::optional(item->Id) : std::nullopt;
    _confirmDiscard.Disarm();
}

void InventoryPanel::DrawEquipment(Rect window, const InventoryView& inventory) {
    Rect row = Inside(window, 26, 66, 300, 46);
    for (const auto& [slot, icon, nameKey] : SlotOrder) {
        const ItemView* item = ItemInSlot(inventory.Equipment, static_cast<int>(slot));
        if (EquipmentRow(row, nameKey, icon, item)) Select(item);
        row.Y += 52;
    }
}

bool InventoryPanel::EquipmentRow(Rect row, std::string_view nameKey, EquipmentSlotIcon icon,
                                  const ItemView* item) const {
    DrawRowBackground(row, IsSelected(item));
    DrawEmptyCell(Inside(row, 6, 6, 34, 34));
    // The slot's own icon is always drawn, fainter while nothing is worn there. The item's picture
    // comes on the right, and only if the catalog knows the item.
    Gui::DrawTexture(Inside(row, 11, 11, 24, 24), UiSkin::SlotIcon(icon),
                     Colors::White.WithAlpha(item != nullptr ? 1 : 0.55f));
    UiSkin::FitLabel(Inside(row, 50, 3, 198, 18), L10n::T(nameKey), BoldText(12), UiSkin::Gold);

    const Rect name = Inside(row, 50, 20, 198, 24);
    if (item == nullptr) {
        UiSkin::FitLabel(name, "—", BoldText(16), {0.7f, 0.7f, 0.7f});
    } else {
        UiSkin::FitLabel(name, ItemCatalog::Name(item->DefId), BoldText(16), ItemCatalog::RarityColor(item->Rarity));
        if (ItemCatalog::Get(item->DefId)) Gui::DrawTexture(Inside(row, 260, 8, 30, 30), UiSkin::ItemIcon(item->DefId));
    }
    return Sound::Button(row);
}

void InventoryPanel::DrawBackpack(Rect window, const InventoryView& inventory) {
    UiSkin::FitLabel(Inside(window, 360, 22, 300, 34), L10n::T("ui.inventory.title"), BoldText(HeaderSize),
                     UiSkin::Gold);
    // Weights arrive in hundredths: 1250 is shown as 12.5.
    const std::string_view weight =
        _text.Concat(L10n::T("ui.inventory.weight"), ": ", Number::Trimmed(inventory.WeightCenti / 100.0, 1), "/",
                     Number::Trimmed(inventory.CapacityCenti / 100.0, 1));
    UiSkin::FitLabel(Inside(window, 510, 26, 250, 30), weight, BoldText(18, Gui::Anchor::MiddleRight),
                     UiSkin::TextLight);

    // Four rows fit above the details. A larger backpack scrolls, or its cells would take the presses of the buttons.
    const int slots = inventory.BackpackSlots;
    // Without slots there is no last cell to measure the scrolled height by, as slots - 1 would be
    // negative.
    if (slots <= 0) return;
    const TouchScroll::View grid(Inside(window, 360, 66, 450, 350), _scroll, ItemGridCell({}, slots - 1).Bottom());
    for (int slot = 0; slot < slots; ++slot) {
        // Cells are laid out from the origin of the scrolled area, not of the window. Those out of
        // sight are skipped, and so take no presses either.
        const Rect cell = ItemGridCell({}, slot);
        if (!Gui::IsVisible(cell)) continue;
        const ItemView* item = ItemInSlot(inventory.Backpack, slot);
        if (BackpackCell(cell, item)) Select(item);
    }
}

bool InventoryPanel::BackpackCell(Rect cell, const ItemView* item) const {
    // An item that the catalog does not know looks like an empty cell but can still be selected.
    // DrawDetails then shows nothing for it.
    if (item != nullptr && ItemCatalog::Get(item->DefId)) {
        DrawItemCell(cell, item->DefId, item->Quantity, item->Rarity, IsSelected(item));
    } else {
        DrawEmptyCell(cell, IsSelected(item));
    }
    return Sound::Button(cell);
}

void InventoryPanel::DrawDetails(Rect window, const InventoryView& inventory, const Gui::Style& button,
                                 const SendFunction& send) {
    if (!_selected) return;
    const ItemView* equipped = FindItem(inventory.Equipment, *_selected);
    // The selected item may have left the inventory since it was picked. Then both searches fail
    // and the details stay blank.
    const ItemView* item = equipped != nullptr ? equipped : FindItem(inventory.Backpack, *_selected);
    const ItemInfo* info = item != nullptr ? ItemCatalog::Get(item->DefId) : nullptr;
    if (info == nullptr) return;

    UiSkin::FitLabel(Inside(window, 360, 424, 434, 28), ItemCatalog::Name(item->DefId), BoldText(20),
                     ItemCatalog::RarityColor(item->Rarity));
    FitParagraph(Inside(window, 360, 452, 434, 54), DescriptionOf(*info, item->Rarity), PlainText(15),
                 UiSkin::TextLight);

    if (UiSkin::FitButton(Inside(window, 360, 526, 211, 50), L10n::T(UseKey(*info, equipped != nullptr)), button)) {
        send(ItemMessages::UseItem(item->Id));
    }
    // Once the discard is armed, the label gains a question mark to ask for the confirming press.
    const std::string_view discard =
        _text.Concat(L10n::T("ui.inventory.discard"), _confirmDiscard.IsArmed(Discard) ? " ?" : "");
    // Press must run only on a real press of the button, so it stands behind the && and is not
    // reached in other frames.
    if (UiSkin::FitButton(Inside(window, 579, 526, 211, 50), discard, button) && _confirmDiscard.Press(Discard)) {
        send(ItemMessages::MoveItem(item->Id, MoveItemTarget::Discard));
        // The item remains in the inventory until the server answers. Clearing the selection takes
        // the buttons away, so that the same discard is not sent twice meanwhile.
        Select(nullptr);
    }
}

// The text is compared by the address of the item's info, the rarity and the language. The
// returned reference holds until a call with another of these rebuilds the text.
const std::string& InventoryPanel::DescriptionOf(const ItemInfo& info, Rarity rarity) {
    if (_description.Info != &info || _description.Rarity != rarity || _description.Locale != L10n::Locale()) {
        _description = {&info, rarity, L10n::Locale(), Describe(info, rarity)};
    }
    return _description.Text;
}

std::string InventoryPanel::Describe(const ItemInfo& info, Rarity rarity) {
    std::string text = L10n::T(KeyOf(rarity, RarityKeys));
    // The multiplier leads from the rarity in the item's info to the rarity of this copy.
    const double multiplier = ItemRarity::StatMultiplier(info.Rarity, rarity);
    for (const auto& [name, base] : info.Stats) {
        // Range is not scaled by rarity. Values are rounded to two decimals, halves to the even
        // digit: 3.333 * 1.5 = 4.9995 becomes 5, and 0.125 becomes 0.12.
        const double value = RoundHalfEven((name == "range" ? base : base * multiplier) * 100) / 100;
        Text::AppendAll(text, {"  ·  ", L10n::T("ui.stat." + name), " ", StatValue(name, value)});
    }

    text += '\n';
    // A required level of 0 means no requirement and leaves that part out.
    if (info.RequiredLevel > 0) {
        Text::AppendAll(text, {L10n::T("ui.inventory.requires_level"), " ", info.RequiredLevel, "   "});
    }
    Text::AppendAll(text, {L10n::T("ui.inventory.classes"), ": ", ClassNames(info), "   ",
                           L10n::T("ui.inventory.weight"), " ", Number::Shortest(info.Weight)});
    return text;
}

}  // namespace Tessaril::Client
