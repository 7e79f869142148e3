#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/graphics/texture.h"

namespace Tessaril::Platform::Gui {

/// Where a text sits inside its rectangle.
enum class Anchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// A distance from each side of a rectangle.
struct Insets {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    static constexpr Insets All(float side) { return {side, side, side, side}; }
    constexpr float Horizontal() const { return Left + Right; }
    constexpr float Vertical() const { return Top + Bottom; }
};

/// How a control looks in one state. What a state leaves unset is taken from the style's normal state.
struct StyleState {
    Texture Background = {};
    std::optional<Color> TextColor = std::nullopt;
};

/// The look of a label or control: a plain value, cheap to copy. Derive one from another with the `With…` functions:
/// `title.WithSize(14).WithWrap(false)`. `Style{}` has no background, so a button in it is an invisible pressable area.
struct Style {
    static constexpr int DefaultFontSize = 13;

    StyleState Normal = {};  ///< Its text is white unless set. Labels only ever use this state.
    StyleState Hover = {};
    StyleState Pressed = {};
    StyleState Focused = {};

    /// The asset name of a font (see `HasFont`) in storage that outlives the style; empty for the interface font.
    std::string_view Font = {};
    int FontSize = 0;  ///< The em in interface units; `DefaultFontSize` when not positive.
    bool Bold = false;
    Anchor Align = Anchor::UpperLeft;
    bool WordWrap = false;
    bool Clip = false;  ///< Cuts text off at the rectangle. A single line is only ever cut at its ends.

    Insets Border = {};     ///< The texels of a background's edges that are not stretched.
    Insets Padding = {};    ///< Between the rectangle and its text.
    Insets Margin = {};     ///< Around the control, in automatic layout.
    float FixedWidth = 0;   ///< When positive, the width in automatic layout and of a slider's thumb.
    float FixedHeight = 0;  ///< Likewise the height. A given rectangle always wins.

    Color TextColor() const { return Normal.TextColor.value_or(Colors::White); }

    [[nodiscard]] Style WithSize(int size) const { return With(&Style::FontSize, size); }
    [[nodiscard]] Style WithBold(bool bold = true) const { return With(&Style::Bold, bold); }
    [[nodiscard]] Style WithFont(std::string_view font) const { return With(&Style::Font, font); }
    [[nodiscard]] Style WithAlign(Anchor align) const { return With(&Style::Align, align); }
    [[nodiscard]] Style WithWrap(bool wrap = true) const { return With(&Style::WordWrap, wrap); }
    [[nodiscard]] Style WithClip(bool clip = true) const { return With(&Style::Clip, clip); }
    [[nodiscard]] Style WithPadding(Insets padding) const { return With(&Style::Padding, padding); }
    [[nodiscard]] Style WithFixedHeight(float height) const { return With(&Style::FixedHeight, height); }
    /// With another normal text colour.
    [[nodiscard]] Style WithColor(Color color) const { return With(&Style::Normal, {Normal.Background, color}); }

private:
    template <typename Field>
    Style With(Field Style::*field, const Field& value) const {
        Style copy = *this;
        copy.*field = value;
        return copy;
    }
};

/// What label styles start from: white, upper left, wrapped and clipped.
inline Style LabelStyle() {
    return {.WordWrap = true, .Clip = true, .Padding = {.Top = 3, .Bottom = 3}, .Margin = Insets::All(4)};
}

/// What text-field styles start from: white, upper left and clipped, with no background.
inline Style FieldStyle() {
    return {.Clip = true, .Padding = Insets::All(3), .Margin = Insets::All(4)};
}

}  // namespace Tessaril::Platform::Gui
