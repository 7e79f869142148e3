/*
 * Records the items of each area in the layout pass, solves their rectangles when the area closes,
 * and hands these out by position in the pass after it. BeginPass rewinds the areas, and BeginArea
 * and EndArea must pair up around the items. Solving goes line by line, where a line is a row or a
 * single item: widths first, then the heights that depend on them, and last the flexible spaces.
 */
#include "platform/gui/layout_plan.h"

#include <algorithm>
#include <utility>

namespace Tessaril::Platform::Gui {
namespace {

/// The gaps between controls that follow each other: the larger of two margins, and none before the first.
class Gaps {
public:
    float Before(float leading, float trailing) {
        // A bottom margin of 4 followed by a top margin of 10 gives a gap of 10, not 14.
        const std::optional<float> previous = std::exchange(_trailing, trailing);
        return previous ? std::max(*previous, leading) : 0;
    }

private:
    std::optional<float> _trailing;
};

}  // namespace

void LayoutPlan::BeginPass(bool isLayoutPass) {
    _isLayoutPass = isLayoutPass;
    _nextArea = 0;
    _open.clear();
    if (!isLayoutPass) return;
    // Other passes keep the counts, as they read back what the layout pass noted. An area that is
    // not opened again keeps none.
    for (Area& area : _areas) area.ItemCount = 0;
}

void LayoutPlan::BeginArea(Rect rect) {
    if (_nextArea == _areas.size()) _areas.emplace_back();
    Area& area = _areas[_nextArea];
    area.Bounds = rect;
    area.NextItem = 0;
    area.Rows = 0;
    area.InRow = false;
    // Indices rather than pointers, because opening a nested area can grow `_areas` and move its
    // elements.
    _open.push_back(_nextArea++);
}

void LayoutPlan::EndArea() {
    if (_isLayoutPass) Solve(*OpenArea());
    _open.pop_back();
}

void LayoutPlan::SetInRow(bool inRow) {
    if (Area* area = OpenArea()) {
        area->InRow = inRow;
        // Counts at both the start and the end of a row: the first row is 1 and the second 3.
        // Adjacent rows thus stay apart, and 0 remains free for items outside rows.
        ++area->Rows;
    }
}

LayoutPlan::Area* LayoutPlan::OpenArea() {
    return _open.empty() ? nullptr : &_areas[_open.back()];
}

std::optional<Rect> LayoutPlan::Next(Kind kind, std::string_view text, const Style& style, Vec2 fixed) {
    Area* area = OpenArea();
    if (area == nullptr) return std::nullopt;
    if (!_isLayoutPass) {
        if (area->NextItem == area->ItemCount) return std::nullopt;
        // The position advances even when the kind differs, so one changed item does not shift
        // those after it.
        const Item& item = area->Items[area->NextItem++];
        return item.Type == kind ? std::optional(item.Place) : std::nullopt;
    }

    if (area->ItemCount == area->Items.size()) area->Items.emplace_back();
    Item& item = area->Items[area->ItemCount++];
    item.Type = kind;
    // Text and style are copied, since they are not measured until the area closes.
    item.Text = text;
    item.Look = style;
    item.Fixed = fixed;
    item.Row = area->InRow ? area->Rows : 0;
    return std::nullopt;
}

void LayoutPlan::Solve(Area& area) {
    const std::span<Item> items(area.Items.data(), area.ItemCount);
    Gaps gaps;
    float y = area.Bounds.Y;
    for (auto first = items.begin(); first != items.end();) {
        const int row = first->Row;
        // Outside rows the search stops at once, which makes each such item a line of its own.
        const auto end =
            std::find_if(first + 1, items.end(), [row](const Item& i) { return row == 0 || i.Row != row; });
        const std::span<Item> line(std::exchange(first, end), end);

        Item& head = line.front();
        if (row != 0) {
            SpreadRow(line, area.Bounds);
        } else {
            head.Place = {area.Bounds.X, 0, head.Fixed.X > 0 ? head.Fixed.X : area.Bounds.Width, 0};
        }
        // Spaces outside rows leave the gaps alone: a bottom margin of 8, a space of 20 and a top
        // margin of 5 put 28 between the two controls. A row counts with the margins of its first
        // item.
        if (row != 0 || head.Type == Kind::Control) y += gaps.Before(head.Look.Margin.Top, head.Look.Margin.Bottom);
        const float height = FitHeights(line);
        // Lower items are centred in their line: beside one 30 high, an item 20 high starts 5
        // further down.
        for (Item& item : line) item.Place.Y = y + (height - item.Place.Height) / 2;
        y += height;
    }

    const auto isFlexible = [](const Item& item) { return item.Row == 0 && item.Type == Kind::FlexibleSpace; };
    const auto flexibleCount = static_cast<float>(std::ranges::count_if(items, isFlexible));
    float shift = 0;
    for (Item& item : items) {
        item.Place.Y += shift;
        // With 100 left over and two flexible spaces, what follows the first moves down by 50 and
        // what follows the second by 100. An overfull area moves nothing.
        if (isFlexible(item)) shift += std::max(0.0f, area.Bounds.Bottom() - y) / flexibleCount;
    }
}

void LayoutPlan::SpreadRow(std::span<Item> row, Rect bounds) {
    const auto stretches = [](const Item& item) { return item.Type == Kind::Control && item.Fixed.X <= 0; };

    // Until the last loop, an item's X holds the gap before it.
    Gaps gaps;
    float room = bounds.Width;
    float textsWidth = 0;
    float widestText = 0;
    for (Item& item : row) {
        item.Place.X = item.Type == Kind::Control ? gaps.Before(item.Look.Margin.Left, item.Look.Margin.Right) : 0;
        item.Place.Width = stretches(item) ? _texts.Measure(item.Text, item.Look, NoWrap).X : item.Fixed.X;
        // Gaps and fixed widths come off first; what remains is for the stretching controls and
        // flexible spaces.
        room -= item.Place.X + (stretches(item) ? 0 : item.Place.Width);
        if (!stretches(item)) continue;
        textsWidth += item.Place.Width;
        widestText = std::max(widestText, item.Place.Width);
    }
    room = std::max(0.0f, room);

    const auto flexibleCount = static_cast<float>(std::ranges::count(row, Kind::FlexibleSpace, &Item::Type));
    const auto stretchCount = static_cast<float>(std::ranges::count_if(row, stretches));
    // If the texts do not fit, flexible spaces stay at width 0 and the controls share the room as
    // if there were none.
    const bool keepsTextWidths = flexibleCount > 0 && textsWidth <= room;
    float x = bounds.X;
    for (Item& item : row) {
        float& width = item.Place.Width;
        if (keepsTextWidths) {
            if (item.Type == Kind::FlexibleSpace) width = (room - textsWidth) / flexibleCount;
        } else if (stretches(item)) {
            // Texts 40 and 60 wide get 100 each in a room of 200. In a room of 50 equal shares
            // would be too narrow for the wider one, so they get 20 and 30. That second case
            // implies a text wider than 0, so the division is defined.
            width = widestText * stretchCount <= room ? room / stretchCount : room * width / textsWidth;
        }
        item.Place.X += x;
        x = item.Place.Right();
    }
}

float LayoutPlan::FitHeights(std::span<Item> line) {
    float tallest = 0;
    for (Item& item : line) {
        if (item.Type != Kind::Control) {
            // A space inside a row takes up width alone and must not make the row higher.
            item.Place.Height = item.Row == 0 ? item.Fixed.Y : 0;
        } else {
            item.Place.Height =
                item.Fixed.Y > 0 ? item.Fixed.Y : _texts.Measure(item.Text, item.Look, item.Place.Width).Y;
        }
        tallest = std::max(tallest, item.Place.Height);
    }
    return tallest;
}

}  // namespace Tessaril::Platform::Gui
