/*
 * Builds the skin's text, button and field styles as values that the caller may change freely.
 * `Label` and `Field` start from the toolkit's styles and override parts of them, while `Button`
 * spells out its own and `ButtonOn` derives from it.
 */
#include "client/kit/skin_styles.h"

#include "client/kit/skin_textures.h"

namespace Tessaril::Client::UiSkin {

Gui::Style Label(int fontSize, Color color, Gui::Anchor align, bool bold) {
    Gui::Style style = Gui::LabelStyle();
    style.Normal.TextColor = color;
    style.FontSize = fontSize;
    style.Align = align;
    style.Bold = bold;
    return style;
}

Gui::Style Button(int fontSize) {
    // The frames are statics, made at the first call and shared by later ones, so asking for a
    // style in every pass does not build textures again.
    static const Texture normal = Frame(24, ThSilverMid, ThSilver, ThSilverDark, {26, 32, 56, 250}, 2);
    static const Texture hover = Frame(24, ThSilver, {228, 234, 248, 255}, ThSilverMid, {40, 50, 84, 250}, 2);
    static const Texture pressed = Frame(24, ThGold, ThGoldLight, ThGoldDark, {16, 19, 34, 250}, 2);
    return {
        .Normal = {normal, TextLight},
        .Hover = {hover, TextLight},
        .Pressed = {pressed, Gold},
        .FontSize = fontSize,
        .Bold = true,
        .Align = Gui::Anchor::MiddleCenter,
        .WordWrap = true,
        .Border = Gui::Insets::All(8),
        .Padding = {.Left = 10, .Right = 10, .Top = 6, .Bottom = 6},
        .Margin = Gui::Insets::All(4),
    };
}

Gui::Style ButtonOn(int fontSize) {
    static const Texture on = Frame(24, ThGold, ThGoldLight, ThGoldDark, {56, 48, 28, 250}, 2);
    Gui::Style style = Button(fontSize);
    // One look for all three states, so hovering and pressing do not change a button that is on.
    // Spacing and font still come from `Button`.
    style.Normal = style.Hover = style.Pressed = {on, Gold};
    return style;
}

Gui::Style Field(int fontSize) {
    Gui::Style style = Gui::FieldStyle();
    style.Normal = {Slot(), TextLight};
    style.Focused = {SlotSelected(), TextLight};
    style.FontSize = fontSize;
    style.Align = Gui::Anchor::MiddleLeft;
    style.Border = Gui::Insets::All(8);
    style.Padding = {.Left = 12, .Right = 12, .Top = 8, .Bottom = 8};
    return style;
}

}  // namespace Tessaril::Client::UiSkin
