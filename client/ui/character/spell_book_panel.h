#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/text_fill.h"
#include "client/content/spell_info.h"
#include "client/ui/character/hotbar.h"
#include "platform/gui/style.h"

namespace Tessaril::Client {

/// The class's spells, learned or still locked, and the hotbar to arrange them on.
class SpellBookPanel {
public:
    void Draw(float width, float height, std::string_view classId, int level, std::span<const std::string> known,
              Hotbar& hotbar, bool premium, const Gui::Style& button);

    /// A disc in the spell's colour, with the first two letters of its name in `style`.
    static void DrawRune(Rect rect, const SpellInfo& spell, bool dim, const Gui::Style& style);

    bool Open = false;

private:
    /// Kept as a key, so that it follows a change of language.
    struct Hint {
        std::string_view Key{};
        int Level = 0;
    };

    void DrawRow(Rect row, const SpellInfo& spell, bool learned, int level, const Hotbar& hotbar);
    void DrawDetails(Rect column);
    void DrawHotbar(Rect window, Hotbar& hotbar, bool premium);
    void Deselect();

    std::optional<std::string> _selected;
    Hint _hint;
    Text::Buffer _text;
};

}  // namespace Tessaril::Client
