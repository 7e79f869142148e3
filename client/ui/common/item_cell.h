#pragma once

#include <span>
#include <string_view>

#include "base/geometry.h"
#include "base/text_fill.h"
#include "platform/gui/style.h"
#include "shared/protocol/item_messages.h"

namespace Tessaril::Client {

/// The cell `index` of the large item grid that starts at `origin`: five columns of 78 x 78.
Rect ItemGridCell(Vec2 origin, int index);

/// An empty cell, of any size.
void DrawEmptyCell(Rect cell, bool selected = false);

/// A cell of the large grid: the rarity's tint, the icon and "×20".
void DrawItemCell(Rect cell, std::string_view defId, int quantity, Rarity rarity, bool selected = false);
/// The same with the count in `countStyle`.
void DrawItemCell(Rect cell, std::string_view defId, int quantity, Rarity rarity, bool selected,
                  const Gui::Style& countStyle);

/// A cell of the small windows on the display, where 12,500 reads "12k".
void DrawSmallItemCell(Rect cell, std::string_view defId, int quantity, Rarity rarity, bool selected = false);

/// The last of `items` that claims `slot`, or null.
const ItemView* ItemInSlot(std::span<const ItemView> items, int slot);

/// "Bread", or "Bread ×5" for several. Valid until `buffer` is used again.
std::string_view StackName(Text::Buffer& buffer, std::string_view defId, int quantity);

}  // namespace Tessaril::Client
