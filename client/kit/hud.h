#pragma once

#include <cstddef>
#include <string_view>

#include "client/kit/hud_textures.h"  // IWYU pragma: export
#include "client/kit/skin_palette.h"
#include "platform/gui/style.h"

/// The widgets of the heads-up display and of the framed windows.
namespace Tessaril::Client::Hud {

inline constexpr Color LumoBlue{0.72f, 0.84f, 1};

/// A framed panel over its shadow; a hot one is framed in gold.
void Panel(Rect rect, bool hot = false);

/// One of several windows that may lie over each other. The panels drawn while it lives take the presses and wheel
/// turns that reach them and that the controls drawn with them left, so that none reaches what lies under them.
class PanelLayer {
public:
    [[nodiscard]] PanelLayer();
    PanelLayer(const PanelLayer&) = delete;
    PanelLayer& operator=(const PanelLayer&) = delete;
    ~PanelLayer();

private:
    std::size_t _first;
};

void Shadow(Rect rect, float spread = 6);

void Ring(Rect rect, bool hot = false, bool dim = false);

struct RoundButtonLook {
    std::string_view Caption{};
    const Gui::Style* CaptionStyle = nullptr;  ///< Needed with a caption.
    bool Highlighted = false;
    Color Glow = UiSkin::Gold;
    std::string_view Badge{};
    float IconScale = 0.46f;
    bool BadgeLeft = false;
};

bool RoundButton(Rect rect, const Texture& icon, const RoundButtonLook& look = {});

/// A gold disc with a number or a short text; it grows to the right when the text needs it.
void Badge(Rect rect, std::string_view text);

/// A dark pie over the part of a turn that is still to wait.
void Cooldown(Rect rect, float fraction);

/// A capsule, filled over `fraction` of its width.
void Bar(Rect rect, float fraction, Color color);
void Bar(Rect rect, float fraction, Color color, std::string_view text, const Gui::Style& textStyle);

/// Moves `window` while the player drags its header, and keeps it on the screen. True once, when the drag ends.
bool DragWindow(int id, Rect& window, float headerHeight, float screenWidth, float screenHeight);

bool IsDragging(int id);

}  // namespace Tessaril::Client::Hud
