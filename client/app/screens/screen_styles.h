#pragma once

#include <string_view>

#include "client/content/l10n.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"

/// The styles and the measures that the screens before play have in common. Styles cost nothing to make.
namespace Tessaril::Client::ScreenStyles {

inline constexpr Color CaptionColor{0.85f, 0.82f, 0.74f};
inline constexpr Color MessageColor{1, 0.9f, 0.6f};

inline Gui::Style Subtitle() {
    return UiSkin::Label(28, UiSkin::Gold, Gui::Anchor::MiddleCenter, true);
}

inline Gui::Style Label() {
    return UiSkin::Label(19, UiSkin::TextLight);
}

inline Gui::Style Small() {
    return UiSkin::Label(17, CaptionColor);
}

inline Gui::Style Message() {
    return UiSkin::Label(17, MessageColor, Gui::Anchor::MiddleCenter, true);
}

inline Gui::Style Button() {
    return UiSkin::Button(19).WithFixedHeight(48);
}

inline Gui::Style ButtonOn() {
    return UiSkin::ButtonOn(19).WithFixedHeight(48);
}

inline Gui::Style Field() {
    return UiSkin::Field(21).WithFixedHeight(46);
}

/// Column `index` of `count` equal ones, with gaps between them.
constexpr Rect Column(Rect row, int index, int count) {
    constexpr float Gap = 12;
    const float width = (row.Width - Gap * (count - 1)) / count;
    return Inside(row, index * (width + Gap), 0, width, row.Height);
}

// The wide screens have a title, a list or form, and a row of buttons at the bottom.

inline void DrawTitle(Rect area, std::string_view title) {
    UiSkin::FitLabel(Inside(area, 0, 0, area.Width, 40), title, Subtitle(), UiSkin::Gold);
}

constexpr Rect ListView(Rect area) {
    return Inside(area, 0, 50, area.Width, area.Height - 116);
}

constexpr Rect Footer(Rect area) {
    return Inside(area, 0, area.Height - 56, area.Width, 54);
}

/// A button captioned with the text of `key`.
inline bool Pressed(Rect rect, std::string_view key) {
    return UiSkin::FitButton(rect, L10n::T(key), Button());
}

}  // namespace Tessaril::Client::ScreenStyles
