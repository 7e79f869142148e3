#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "client/ui/hud/hud_pass.h"

namespace Tessaril::Client {

/// The frame of a small window that floats over the world. The player drags it by its header or folds it away, and the
/// preferences remember both.
class HudWindow {
public:
    static constexpr float HeaderHeight = 30;

    struct Header {
        std::string_view Title;
        int TitleSize = 14;
        float TitleWidth = 0;       ///< 0 for all that the header's buttons leave.
        std::string_view Action{};  ///< The caption of a second button, if there is one.
    };

    /// `id` tells the windows apart while one is dragged; `key` names its preferences.
    HudWindow(int id, std::string_view key);

    /// Takes up the stored place, or else `defaultPlace`: at first, and again when the screen has changed size.
    void Load(const HudPass& hud, Vec2 defaultPlace);
    bool Loaded() const { return _loadedFor.has_value(); }
    Rect Bounds() const { return _rect; }
    bool Collapsed() const { return _collapsed; }

    void Resize(float width, float contentHeight);
    /// Unless it is being dragged: moves it down to `y` when it lies over `obstacle`.
    void KeepClearOf(Rect obstacle, float y);

    /// True when the header's second button was pressed.
    bool DrawFrame(const HudPass& hud, const Header& header);
    /// Under the header, as of the last `DrawFrame`; empty while there is only the header.
    Rect Content() const;

private:
    Rect CollapseButton() const;
    Rect ActionButton() const;
    void Drag(const HudPass& hud, bool hasAction);

    int _id;
    std::string _keyPrefix;
    Rect _rect;
    std::optional<Vec2> _loadedFor;  ///< The size of the screen.
    bool _collapsed = false;
};

}  // namespace Tessaril::Client
