/*
 * Draws the display's widgets from cached textures and handles the presses they take. Two pieces
 * of state live for the run: the one window drag, shared by all windows, and the list of panels
 * drawn while a `PanelLayer` is alive. `Panel` adds to that list, and the layer's destructor
 * checks it against the pointer, so a layer must outlive the controls drawn in it.
 */
#include "client/kit/hud.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "client/kit/skin_styles.h"
#include "client/kit/skin_textures.h"
#include "client/kit/sound.h"
#include "platform/app/run_state.h"
#include "platform/app/time.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"

namespace Tessaril::Client::Hud {
namespace {

constexpr int SmallestBadgeFont = 9;

struct WindowDrag {
    std::optional<int> Id;
    Vec2 Offset;
    int LastSeenFrame = 0;
};

/// A window that vanished or was disabled in mid-drag never sees the release, and must not keep the drag.
WindowDrag& CurrentDrag() {
    WindowDrag& drag = RunState<WindowDrag>();
    const bool pointerDown = Input::MouseHeld() || Input::MouseUp() || !Input::Touches().empty();
    // The release still counts as pointer down, so that `DragWindow` can see it and report the
    // end. Before its window is handled, a drag was last seen in the previous frame, hence the +
    // 1: seen in frame 10, it survives frame 11 and ends in frame 12.
    if (!pointerDown || Time::Frame() > drag.LastSeenFrame + 1) drag.Id.reset();
    return drag;
}

void DrawRoundButton(Rect rect, const Texture& icon, const RoundButtonLook& look) {
    const bool enabled = Gui::IsEnabled();
    if (look.Highlighted || Gui::IsHovered(rect)) {
        const Color glow = look.Glow.WithAlpha(look.Glow.A * (look.Highlighted ? 0.55f : 0.28f));
        Gui::DrawTexture(rect.Inset(-0.16f * rect.Width, -0.16f * rect.Height), UiSkin::Circle(), glow);
    }

    const Color tint = Colors::White.WithAlpha(enabled ? 1 : 0.45f);
    Gui::DrawTexture(rect, RingTexture(look.Highlighted, !enabled), tint);

    const float side = rect.Width * look.IconScale;
    Rect iconRect = Rect::Around(rect.Center(), side, side);
    if (!look.Caption.empty()) iconRect.Y = rect.Y + 0.18f * rect.Height;
    if (icon) Gui::DrawTexture(iconRect, icon, tint);

    if (!look.Caption.empty()) {
        Gui::OutlinedLabel({rect.X, rect.Y + 0.62f * rect.Height, rect.Width, 0.22f * rect.Height}, look.Caption,
                           *look.CaptionStyle, enabled ? UiSkin::TextLight : Color(0.7f, 0.7f, 0.7f));
    }
    if (!look.Badge.empty()) {
        const float x = rect.X + (look.BadgeLeft ? -0.02f : 0.66f) * rect.Width;
        Badge({x, rect.Y - 2, 0.36f * rect.Width, 0.36f * rect.Width}, look.Badge);
    }
}

/// The panels of the open layers, in screen pixels.
struct PanelCover {
    std::vector<Rect> Panels;
    int Layers = 0;
};

}  // namespace

void Panel(Rect rect, bool hot) {
    PanelCover& cover = RunState<PanelCover>();
    // Recorded in screen pixels, because the layer compares the panels with the pointer later, in
    // a screen scope of its own.
    if (cover.Layers > 0) cover.Panels.push_back(Gui::VisibleOnScreen(rect));
    Shadow(rect);
    Gui::DrawSliced(rect, FrameTexture(hot), 12);
}

// Remembers where its own panels begin, so layers can nest: an inner one removes only what was
// added since.
PanelLayer::PanelLayer() : _first(RunState<PanelCover>().Panels.size()) {
    ++RunState<PanelCover>().Layers;
}

PanelLayer::~PanelLayer() {
    PanelCover& cover = RunState<PanelCover>();
    --cover.Layers;
    // A layer drawn faded still lies over what is under it.
    const Gui::ForceEnabledScope anyway;
    const Gui::ScreenScope pixels;
    const Gui::EventType event = Gui::CurrentEvent();
    // Releases and drags pass through, so a drag that began elsewhere can still end over a panel.
    const bool aimed = event == Gui::EventType::PointerDown || event == Gui::EventType::Wheel;
    const auto under = std::ranges::any_of(cover.Panels.begin() + static_cast<std::ptrdiff_t>(_first),
                                           cover.Panels.end(), [](Rect panel) { return Gui::IsHovered(panel); });
    if (aimed && under) Gui::UseEvent();
    cover.Panels.resize(_first);
}

void Shadow(Rect rect, float spread) {
    Gui::DrawSliced(rect.Inset(-spread).Moved(0, 3), ShadowTexture(), 24);
}

void Ring(Rect rect, bool hot, bool dim) {
    Gui::DrawTexture(rect, RingTexture(hot, dim));
}

bool RoundButton(Rect rect, const Texture& icon, const RoundButtonLook& look) {
    // Only the drawing waits for the repaint; `Sound::Button` runs on the other events as well, to
    // notice the press.
    if (Gui::IsRepaint()) DrawRoundButton(rect, icon, look);
    return Sound::Button(rect);
}

void Badge(Rect rect, std::string_view text) {
    if (!Gui::IsRepaint()) return;

    // A badge 30 high starts at 18 and shrinks a point at a time, no further than 9, before the
    // disc is widened instead.
    const int largest = std::max(10, RoundToInt(rect.Height * 0.6f));
    Gui::Style style = UiSkin::Label(largest, Colors::White, Gui::Anchor::MiddleCenter, true);
    style.WordWrap = style.Clip = false;
    const auto tooWide = [&] { return Gui::MeasureWidth(text, style) > rect.Width - 3; };
    while (style.FontSize > SmallestBadgeFont && tooWide()) --style.FontSize;
    if (tooWide()) rect.Width = Gui::MeasureWidth(text, style) + 6;

    Gui::DrawTexture(rect.Inset(-1), UiSkin::Circle(), {0.08f, 0.06f, 0.02f});
    Gui::DrawTexture(rect, UiSkin::Circle(), {0.93f, 0.74f, 0.32f});
    Gui::OutlinedLabel(rect, text, style, Colors::White);
}

void Cooldown(Rect rect, float fraction) {
    if (fraction > 0) Gui::DrawTexture(rect, PieTexture(fraction));
}

void Bar(Rect rect, float fraction, Color color) {
    const Texture& capsule = CapsuleTexture();
    // Limits the end caps to half the height, so that they cannot overlap in a thin bar: height 10
    // gives 5, height 20 gives 8.
    const float border = std::min(8.0f, std::floor(rect.Height * 0.5f));
    Gui::DrawSliced(rect.Inset(-1), capsule, border, {0.35f, 0.38f, 0.5f});
    Gui::DrawSliced(rect, capsule, border, {0.03f, 0.04f, 0.08f, 0.9f});
    // An empty bar stops here; the minimum width below would otherwise show a dot at zero.
    if (Clamp01(fraction) == 0) return;

    // Never narrower than it is high, so that the last bit still shows as a round dot.
    Rect fill = rect.Inset(1);
    // For a bar of 100 by 12 the inside is 98 by 10, so a fraction of 0.05 gives 10 and not 4.9.
    fill.Width = std::max(fill.Width * Clamp01(fraction), fill.Height);
    Gui::DrawSliced(fill, capsule, border, color);

    const Rect gloss(fill.X + 1, fill.Y + 1, fill.Width - 2, fill.Height * 0.45f);
    Gui::DrawSliced(gloss, capsule, std::min(border, std::floor(fill.Height * 0.22f)), {1, 1, 1, 0.22f});
}

void Bar(Rect rect, float fraction, Color color, std::string_view text, const Gui::Style& textStyle) {
    Bar(rect, fraction, color);
    Gui::OutlinedLabel(rect, text, textStyle, UiSkin::TextLight);
}

bool DragWindow(int id, Rect& window, float headerHeight, float screenWidth, float screenHeight) {
    WindowDrag& drag = CurrentDrag();
    // A press starts a drag only when none is running, so one window cannot take it from another.
    // The offset keeps the grabbed point under the pointer: grabbed 30 right of the corner, it
    // stays 30 right.
    if (!drag.Id && Gui::TakePress({window.X, window.Y, window.Width, headerHeight})) {
        drag.Id = id;
        drag.Offset = Gui::Pointer() - window.Origin();
    }

    Vec2 origin = window.Origin();
    bool released = false;
    if (drag.Id == id) {
        drag.LastSeenFrame = Time::Frame();
        if (Gui::CurrentEvent() == Gui::EventType::PointerDrag) {
            origin = Gui::Pointer() - drag.Offset;
            Gui::UseEvent();
        } else if (Gui::CurrentEvent() == Gui::EventType::PointerUp) {
            released = true;
            drag.Id.reset();
            Gui::UseEvent();
        }
    }

    // Applied without a drag too, so a window comes back into view after the screen shrinks.
    window.X = Clamp(origin.X, 0, screenWidth - window.Width);
    window.Y = Clamp(origin.Y, 0, screenHeight - window.Height);
    return released;
}

bool IsDragging(int id) {
    return CurrentDrag().Id == id;
}

}  // namespace Tessaril::Client::Hud
