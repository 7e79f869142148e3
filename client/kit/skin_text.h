#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/gui/draw.h"

// Text that fits one line: it shrinks first, and is cut with "…" when that is not enough.
namespace Tessaril::Client::UiSkin {

using Gui::OutlinedLabel;

inline constexpr float FitMinScale = 0.75f;

struct FittedText {
    std::string Text;
    int FontSize = 0;
};

/// As much of a text from outside as any rectangle could show, and the toolkit will lay out.
std::string_view Showable(std::string_view text);

/// The longest beginning of `text` that `fits` with "…" after it.
std::string Shorten(std::string_view text, const std::function<bool(std::string_view)>& fits);

/// Cached; the result is valid until the next fitting.
const FittedText& Fit(std::string_view text, const Gui::Style& style, float width, float minScale = FitMinScale);

/// An outlined label, fitted to the rectangle's width.
void FitLabel(Rect rect, std::string_view text, const Gui::Style& style, Color color, float minScale = FitMinScale);

/// A button with the click cue, its caption fitted.
bool FitButton(Rect rect, std::string_view text, const Gui::Style& style, float minScale = FitMinScale);

}  // namespace Tessaril::Client::UiSkin
