#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "platform/gui/style.h"
#include "platform/gui/text/text_cache.h"

namespace Tessaril::Platform::Gui {

/// What the layout pass found in the automatic-layout areas, and the rectangles worked out from it.
class LayoutPlan {
public:
    enum class Kind : std::uint8_t { Control, Space, FlexibleSpace };

    explicit LayoutPlan(TextCache& texts) : _texts(texts) {}

    void BeginPass(bool isLayoutPass);
    void BeginArea(Rect rect);
    void EndArea();
    void SetInRow(bool inRow);

    /// Notes the next item in the layout pass, and gives its rectangle in the pass after it. `fixed` is 0 where the
    /// text decides.
    std::optional<Rect> Next(Kind kind, std::string_view text, const Style& style, Vec2 fixed);

private:
    struct Item {
        Kind Type = Kind::Control;
        std::string Text;
        Style Look;
        Vec2 Fixed;
        /// Items of one row share a number; 0 outside rows.
        int Row = 0;
        Rect Place;
    };

    /// Areas and items are overwritten from pass to pass, never freed, so that a steady frame allocates nothing.
    struct Area {
        Rect Bounds;
        std::vector<Item> Items;
        std::size_t ItemCount = 0;
        std::size_t NextItem = 0;
        int Rows = 0;
        bool InRow = false;
    };

    Area* OpenArea();
    void Solve(Area& area);
    /// Sets the horizontal place of a row's items.
    void SpreadRow(std::span<Item> row, Rect bounds);
    /// Sets the heights of a line's items, and returns the largest.
    float FitHeights(std::span<Item> line);

    TextCache& _texts;
    std::vector<Area> _areas;
    std::vector<std::size_t> _open;
    std::size_t _nextArea = 0;
    bool _isLayoutPass = false;
};

}  // namespace Tessaril::Platform::Gui
