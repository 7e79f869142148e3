/*
 * Draws the button for signing in with Google, with a face and a mark that are painted in code
 * instead of loaded. The textures are made at the first call and kept for later ones. A call first
 * lets the button take the press and draw its face, then lays the mark and the fitted caption over
 * it, centred as one group.
 */
#include "client/app/screens/google_button.h"

#include <cmath>
#include <optional>

#include "client/content/l10n.h"
#include "client/kit/paint.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"

namespace Tessaril::Client {
namespace {

/// The outermost ring of pixels is the outline; the edge is smoothed.
Texture RoundedRect(int size, float radius, Color32 fill, Color32 outline) {
    const float half = size / 2.0f;
    // How far a pixel's centre lies beyond the straight part of the side, along one axis. It is
    // zero beside the straight part, so one formula serves sides and corners.
    const auto pastStraight = [&](int at) { return std::max(std::abs(at + 0.5f - half) - (half - radius), 0.0f); };
    return Paint(size, size, Filter::Bilinear, [&](int x, int y) {
        // Negative inside the shape. With size 24 and radius 7, the outermost pixel halfway along
        // a side gets 6.5 - 7 = -0.5, which is pure outline at full alpha; the next one gets -1.5,
        // which is pure fill.
        const float outside = Vec2(pastStraight(x), pastStraight(y)).Length() - radius;
        const auto mixed = [&](std::uint8_t Color32::*channel) {
            return Truncated(Lerp(outline.*channel, fill.*channel, -0.5f - outside));
        };
        return Color32{mixed(&Color32::R), mixed(&Color32::G), mixed(&Color32::B),
                       Truncated(255 * Clamp01(0.5f - outside))};
    });
}

/// The mark's colour at a point of the unit disc, y growing upwards.
std::optional<Color> MarkColor(Vec2 point) {
    constexpr Color Blue{0.259f, 0.522f, 0.957f};
    struct Arc {
        float FromDegrees;
        Color Tint;
    };
    // Ordered by falling start angle, because the first arc that starts at or before the angle
    // wins: 200 degrees passes over 315 and 210 and takes the one from 150. Angles below 45 match
    // none, which leaves the gap above the bar.
    constexpr std::array<Arc, 4> Arcs{
        {{315, Blue}, {210, {0.204f, 0.659f, 0.325f}}, {150, {0.984f, 0.737f, 0.02f}}, {45, {0.918f, 0.263f, 0.208f}}}};

    // The bar comes before the ring test, since part of it lies in the ring's hole.
    if (point.Y >= -0.19f && point.Y <= 0.2f && point.X >= 0 && point.X <= 0.98f) return Blue;
    if (point.Length() < 0.6f || point.Length() > 1) return std::nullopt;

    float degrees = std::atan2(point.Y, point.X) / RadiansPerDegree;
    // atan2 gives negative angles for the lower half; -30 becomes 330 and so finds the arc from
    // 315.
    if (degrees < 0) degrees += 360;
    for (const Arc& arc : Arcs) {
        if (degrees >= arc.FromDegrees) return arc.Tint;
    }
    return std::nullopt;
}

Texture GoogleMarkTexture(int size) {
    constexpr int Grid = 4;
    const float middle = size / 2.0f;
    return Paint(size, size, Filter::Bilinear, [middle](int x, int y) {
        Color sum;
        for (int row = 0; row < Grid; ++row) {
            for (int column = 0; column < Grid; ++column) {
                // Sixteen points are sampled in each pixel to smooth the edges.
                const Vec2 sample(x + (column + 0.5f) / Grid - middle, y + (row + 0.5f) / Grid - middle);
                if (const auto color = MarkColor(sample / (0.96f * middle))) {
                    sum = {sum.R + color->R, sum.G + color->G, sum.B + color->B, sum.A + 1};
                }
            }
        }
        // sum.A counts the samples that hit the mark. The colour is averaged over those alone, so
        // that empty samples do not darken the edge, and their share becomes the alpha: 8 of 16
        // give one half.
        return sum.A > 0 ? sum.Shaded(1 / sum.A).WithAlpha(sum.A / (Grid * Grid)).ToColor32() : Color32{};
    });
}

Gui::Style MakeButtonStyle() {
    const auto face = [](std::uint8_t grey) {
        return Gui::StyleState{RoundedRect(24, 7, {grey, grey, grey, 255}, {116, 119, 117, 255})};
    };
    return {.Normal = face(255),
            .Hover = face(242),
            .Pressed = face(226),
            .Border = Gui::Insets::All(8),
            .Margin = Gui::Insets::All(4)};
}

}  // namespace

bool DrawGoogleButton(Rect rect) {
    constexpr float MarkSize = 24;
    constexpr float CaptionOffset = MarkSize + 12;
    constexpr float SideMargins = 32;
    constexpr Color Ink{Color32{31, 31, 31, 255}};
    static const Gui::Style button = MakeButtonStyle();
    static const Texture mark = GoogleMarkTexture(64);

    // Must come before the mark and the caption, or its face would cover them.
    const bool pressed = Sound::Button(rect, "", button);

    Gui::Style label = UiSkin::Label(19, Ink, Gui::Anchor::MiddleLeft, true).WithWrap(false);
    const UiSkin::FittedText& caption =
        UiSkin::Fit(L10n::T("ui.auth.google_button"), label, rect.Width - SideMargins - CaptionOffset);
    // The width has to be measured at the size that Fit chose, or the group would be off centre.
    label.FontSize = caption.FontSize;
    const float width = Gui::MeasureWidth(caption.Text, label);
    // With the centre at 200 and a caption 140 wide, the mark starts at 112 and the caption at
    // 148, ending at 288.
    const float left = RoundHalfEven(rect.Center().X - (width + CaptionOffset) / 2);
    Gui::DrawTexture({left, RoundHalfEven(rect.Center().Y - MarkSize / 2), MarkSize, MarkSize}, mark);
    Gui::Label({left + CaptionOffset, rect.Y, width + 2, rect.Height}, caption.Text, label);
    return pressed;
}

}  // namespace Tessaril::Client
