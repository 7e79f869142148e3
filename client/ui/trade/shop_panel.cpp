/*
 * Draws a trader's window and sends the buy and sell requests. Each pass rebuilds `_rows`, from
 * the backpack on the sell tab or from the trader's goods on the buy tab, where the chips choose a
 * category before the rows are filtered and sorted. The finished rows are then painted and given
 * their buttons. The tab, the filter and the scroll position last from pass to pass, while the
 * rows point into the current shop and the inventory and must not be used after either is
 * replaced.
 */
#include "client/ui/trade/shop_panel.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "client/content/item_catalog.h"
#include "client/content/l10n.h"
#include "client/kit/sound.h"
#include "client/ui/common/item_cell.h"
#include "client/ui/common/rows.h"
#include "client/ui/common/window_text.h"
#include "client/ui/trade/gold_text.h"
#include "platform/gui/event.h"
#include "platform/gui/scopes.h"

namespace Tessaril::Client {
namespace {

using ItemCatalog::Categories;

constexpr float ChipHeight = 32;
constexpr float ChipGap = 6;

// An item without `Info`, or with a category that is not in the list, gets `Categories.size()`.
// That is one past the last real category, so it sorts behind them all.
std::size_t CategoryOf(const ItemInfo* info) {
    if (!info) return Categories.size();
    return std::ranges::find(Categories, ItemCatalog::Category(*info)) - Categories.begin();
}

Gui::Style ChipStyle() {
    return BoldText(15, Gui::Anchor::MiddleCenter);
}

// The press is reported after the chip is painted, so a newly chosen chip lights up from the next
// pass on.
bool Chip(Rect rect, std::string_view label, bool on) {
    const Color off = Gui::IsHovered(rect) ? Color(0.2f, 0.24f, 0.4f, 0.95f) : Color(0.06f, 0.08f, 0.16f, 0.9f);
    Gui::Fill(rect, on ? GoldLineColor.WithAlpha(0.95f) : off);
    Gui::Fill(Inside(rect, 0, rect.Height - 2, rect.Width, 2),
              on ? Color(1, 0.9f, 0.6f) : Color(0.45f, 0.5f, 0.66f, 0.8f));
    UiSkin::FitLabel(rect, label, ChipStyle(), on ? Colors::White : UiSkin::TextLight);
    return Sound::Button(rect);
}

float AlphaOf(bool allowed) {
    return allowed ? 1 : 0.45f;
}

}  // namespace

void ShopPanel::SetCurrent(std::optional<ShopView> shop) {
    // A player who is selling stays on that tab when the same trader's goods are only sent again.
    _selling = _selling && _current && shop && shop->NpcId == _current->NpcId && shop->Buys;
    // The test above compares the old trader with the new one, so the move has to come after it.
    _current = std::move(shop);
    _filter.reset();
    _scroll = 0;
}

void ShopPanel::Draw(float width, float height, const InventoryView* inventory, std::int64_t gold, int level,
                     std::optional<std::string_view> classId, const Gui::Style& button, const SendFunction& send) {
    if (!_current) return;
    const Rect window = Window::Centered(width, height, {780, 640}, {30, 30});
    Window::DrawTradeFrame(window, L10n::T(_current->NameKey), 280);
    DrawPurse(window, gold, _text);
    DrawTabs(window, button);

    float top = 116;
    _rows.clear();
    if (_selling) {
        ListBackpack(inventory);
    } else {
        ListGoods(classId);
        // The chips must see the rows before they are filtered, or choosing one category would
        // remove the chips of the others. They push the list from 116 to 158, which is their
        // height of 32 and a gap of 10.
        if (DrawChips(Inside(window, 28, top, window.Width - 56, ChipHeight))) top += 42;
        FilterAndSort();
    }

    // The list ends 76 above the window's bottom either way. In a window 640 high it gets 448
    // without chips and 406 with them.
    const Rect list = Inside(window, 24, top, window.Width - 48, window.Height - top - 76);
    if (_rows.empty()) {
        UiSkin::FitLabel(Inside(list, 10, 10, list.Width, 30), L10n::T("ui.shop.nothing_to_sell"), BoldText(18),
                         UiSkin::TextLight);
    }
    ScrollingRows(list, _scroll, _rows.size(), {.Width = list.Width - 24, .Height = 62, .Pitch = 68},
                  [&](std::size_t i, Rect rect) {
                      DrawRow(rect, _rows[i], level);
                      DrawAction(Inside(rect, rect.Width - 140, 8, 130, 46), _rows[i], gold, button, send);
                  });

    // Closing comes after the rows, because they point into the shop that it destroys and
    // `DrawAction` reads `_current`.
    if (Window::TradeCloseButton(window, button)) SetCurrent(std::nullopt);
}

// Runs before the rows are listed, so a press changes the list in the same pass. The filter is
// left alone, and returning to the goods shows the same category again.
void ShopPanel::DrawTabs(Rect window, const Gui::Style& button) {
    const auto tab = [&](float x, std::string_view key, bool selling) {
        const Gui::Style style = _selling == selling ? UiSkin::ButtonOn(18) : button;
        if (!UiSkin::FitButton(Inside(window, x, 62, 150, 42), L10n::T(key), style)) return;
        _selling = selling;
        _scroll = 0;
    };
    tab(28, "ui.shop.buy", false);
    if (_current->Buys) tab(186, "ui.shop.sell", true);
}

void ShopPanel::ListGoods(std::optional<std::string_view> classId) {
    for (const ShopGood& good : _current->Sells) {
        const ItemInfo* info = ItemCatalog::Get(good.ItemId);
        // A good that the catalogue does not know is still listed, as allowed and in the last
        // category. `Place` counts the rows already there, so the first good gets 0.
        _rows.push_back({.ItemId = good.ItemId,
                         .Info = info,
                         .Price = good.Price,
                         .Allowed = !info || ItemCatalog::ClassAllowed(*info, classId),
                         .Category = CategoryOf(info),
                         .Place = _rows.size()});
    }
}

void ShopPanel::ListBackpack(const InventoryView* inventory) {
    if (!inventory) return;
    for (const ItemView& item : inventory->Backpack) {
        const ItemInfo* info = ItemCatalog::Get(item.DefId);
        if (!info || info->SellPrice <= 0) continue;
        // The price is for the whole stack: 20 pieces at 3 gold make 60. The quantity is widened
        // to 64 bits before multiplying. Setting `Stack` is what makes `DrawAction` offer a sale.
        _rows.push_back({.ItemId = item.DefId,
                         .Info = info,
                         .Quantity = item.Quantity,
                         .Price = std::int64_t{item.Quantity} * info->SellPrice,
                         .Stack = &item});
    }
}

bool ShopPanel::DrawChips(Rect area) {
    struct Choice {
        std::optional<std::size_t> Category;
        std::string_view Label;
        float Width = 0;
    };
    std::array<Choice, Categories.size() + 1> choices;
    std::size_t count = 0;
    // Starting one gap below zero cancels the gap counted after the last chip: widths of 80 and
    // 100 give -6 + 86 + 106 = 186.
    float needed = -ChipGap;
    const auto offer = [&](std::optional<std::size_t> category, std::string_view word) {
        const std::string& label = L10n::T(_text.Concat("ui.shop.cat.", word));
        const float width = Gui::MeasureWidth(label, ChipStyle()) + 26;
        choices[count++] = {category, label, width};
        needed += width + ChipGap;
    };
    offer(std::nullopt, "all");
    for (std::size_t i = 0; i < Categories.size(); ++i) {
        // Only categories with goods get a chip. Goods in the extra last category have none and
        // appear only under "all".
        if (std::ranges::find(_rows, i, &Row::Category) != _rows.end()) offer(i, Categories[i]);
    }
    // Two choices would be "all" and a single category, so chips appear from two categories on.
    if (count < 3) return false;

    // Chips that would run out of the window share its width instead.
    const float squeeze = std::min(1.0f, area.Width / needed);
    float x = 0;
    for (const Choice& choice : std::span(choices).first(count)) {
        // Position and width shrink by the same factor, so the gaps shrink too. Chips that need
        // 905 in an area of 724 are drawn at 0.8 of their size.
        const Rect rect = Inside(area, x * squeeze, 0, choice.Width * squeeze, area.Height);
        if (Chip(rect, choice.Label, _filter == choice.Category)) {
            _filter = choice.Category;
            _scroll = 0;
        }
        x += choice.Width + ChipGap;
    }
    return true;
}

void ShopPanel::FilterAndSort() {
    if (_filter) std::erase_if(_rows, [this](const Row& row) { return row.Category != _filter; });
    // `Place` keeps the sort stable without the buffer that a stable sort would allocate on every pass.
    std::ranges::sort(_rows, {}, [](const Row& row) {
        // `false` sorts before `true`, so goods the class may use come first, whatever their
        // level. Within a category the lower required level leads, and equal ones keep the
        // trader's order.
        return std::tuple(!row.Allowed, row.Category, row.Info ? row.Info->RequiredLevel : 0, row.Place);
    });
}

void ShopPanel::DrawRow(Rect rect, const Row& row, int level) {
    if (!Gui::IsRepaint()) return;
    const float alpha = AlphaOf(row.Allowed);
    const Color tint = Colors::White.WithAlpha(alpha);
    DrawRowBackground(rect, false, tint);
    if (row.Info) Gui::DrawTexture(Inside(rect, 8, 8, 46, 46), UiSkin::ItemIcon(row.Info->Id), tint);

    const Color nameColor = row.Info ? ItemCatalog::RarityColor(row.Info->Rarity) : UiSkin::TextLight;
    UiSkin::FitLabel(Inside(rect, 66, 6, rect.Width - 362, 26), StackName(_text, row.ItemId, row.Quantity),
                     BoldText(18), row.Allowed ? nameColor : Color(0.6f, 0.6f, 0.62f));
    if (row.Info) DrawRequirements(Inside(rect, 66, 33, rect.Width - 366, 22), row, level);
    DrawPrice(Inside(rect, rect.Width - 290, 0, 140, rect.Height), row.Price, UiSkin::Gold.WithAlpha(alpha), _text);
}

void ShopPanel::DrawRequirements(Rect line, const Row& row, int level) {
    const Gui::Style style = PlainText(14);
    float x = 0;
    if (const int required = row.Info->RequiredLevel; required > 1) {
        const std::string_view text = _text.Concat(L10n::T("ui.shop.level"), " ", required);
        UiSkin::FitLabel(Inside(line, 0, 0, 120, line.Height), text, style,
                         level < required ? WarningColor : Color(0.75f, 0.78f, 0.85f, AlphaOf(row.Allowed)));
        // `text` lies in `_text`, so it has to be drawn and measured before the class names below
        // reuse that buffer.
        x = Gui::MeasureWidth(text, style) + 14;
    }

    // The names gather in a string of their own because `_text` is overwritten with the key of
    // each class.
    _classNames.clear();
    for (const std::string& id : row.Info->Classes) {
        Text::AppendAll(_classNames, {_classNames.empty() ? "" : ", ", L10n::T(_text.Concat("class.", id, ".name"))});
    }
    const Rect classes = Inside(line, x, 0, line.Width - x, line.Height);
    if (row.Allowed) {
        UiSkin::FitLabel(classes, _classNames, style, {0.6f, 0.85f, 1});
    } else {
        UiSkin::FitLabel(classes, _text.Fill(L10n::T("ui.shop.only_for"), _classNames), style, WarningColor);
    }
}

void ShopPanel::DrawAction(Rect rect, const Row& row, std::int64_t gold, const Gui::Style& button,
                           const SendFunction& send) const {
    if (row.Stack) {
        if (UiSkin::FitButton(rect, L10n::T("ui.shop.sell"), button)) {
            send(NpcMessages::Sell(_current->NpcId, row.Stack->Id));
        }
        return;
    }
    // The scope has to last until the button is drawn. Gold equal to the price is enough, and one
    // press asks for a single piece.
    const Gui::EnabledScope possible(row.Allowed && gold >= row.Price);
    if (UiSkin::FitButton(rect, L10n::T(row.Allowed ? "ui.shop.buy" : "ui.shop.unavailable"), button)) {
        send(NpcMessages::Buy(_current->NpcId, row.ItemId, 1));
    }
}

}  // namespace Tessaril::Client
