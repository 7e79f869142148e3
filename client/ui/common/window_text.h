#pragma once

#include <span>
#include <string>
#include <string_view>

#include "client/kit/skin_styles.h"
#include "client/kit/skin_text.h"

// The styles, colours and wordings that the windows have in common.
namespace Tessaril::Client {

inline constexpr Color HintColor{0.8f, 0.78f, 0.7f};   ///< Explanations, second lines and empty lists.
inline constexpr Color WarningColor{1, 0.38f, 0.32f};  ///< A requirement that is not met.
inline constexpr Color InkColor{0.03f, 0.04f, 0.09f};  ///< Behind texts, at some transparency.
inline constexpr Color GoldLineColor{0.89f, 0.73f, 0.38f};

/// Label styles for calls that are given their colour, such as `UiSkin::FitLabel`. They cost nothing to make.
inline Gui::Style PlainText(int fontSize, Gui::Anchor align = Gui::Anchor::MiddleLeft) {
    return UiSkin::Label(fontSize, UiSkin::TextLight, align);
}

inline Gui::Style BoldText(int fontSize, Gui::Anchor align = Gui::Anchor::MiddleLeft) {
    return UiSkin::Label(fontSize, UiSkin::TextLight, align, true);
}

/// An outlined, wrapped text that stays inside its rectangle: it shrinks first, and is cut with "…" when that is not
/// enough.
void FitParagraph(Rect rect, std::string_view text, const Gui::Style& style, Color color,
                  float minScale = UiSkin::FitMinScale);

/// "45 s", "2 min", "1:05". Short enough never to allocate.
std::string FormatDuration(int seconds);

/// The key of an enumeration's value among `keys`, or that of "Unknown" for a value that this client has no name for.
template <class Enum>
constexpr std::string_view KeyOf(Enum value, std::span<const std::string_view> keys) {
    const auto index = static_cast<std::size_t>(value);
    return index < keys.size() ? keys[index] : "ui.common.unknown";
}

}  // namespace Tessaril::Client
