/*
 * Fits wrapped text into a fixed rectangle and words short durations.
 */
#include "client/ui/common/window_text.h"

#include "base/text.h"
#include "base/text_fill.h"
#include "platform/gui/event.h"

namespace Tessaril::Client {

void FitParagraph(Rect rect, std::string_view text, const Gui::Style& style, Color color, float minScale) {
    if (rect.Empty() || !Gui::IsRepaint()) return;
    text = UiSkin::Showable(text);

    Gui::Style fitted = style.WithWrap();
    // Captures `fitted` by reference, so each test, also those made by `Shorten`, measures at the
    // size reached so far.
    const auto fits = [&](std::string_view candidate) {
        return Gui::MeasureHeight(candidate, fitted, rect.Width) <= rect.Height;
    };
    // Rounded up to stay at or above the scale: 18 at 0.7 is 12.6, so shrinking stops at 13.
    const int smallest = CeilToInt(style.FontSize * minScale);
    while (fitted.FontSize > smallest && !fits(text)) --fitted.FontSize;

    if (fits(text)) {
        UiSkin::OutlinedLabel(rect, text, fitted, color);
    } else {
        UiSkin::OutlinedLabel(rect, UiSkin::Shorten(text, fits), fitted, color);
    }
}

// 120 gives "2 min" and 125 gives "2:05". Hours are not split off: 3600 gives "60 min".
std::string FormatDuration(int seconds) {
    if (seconds < 60) return Text::Concat(seconds, " s");
    const int rest = seconds % 60;
    if (rest == 0) return Text::Concat(seconds / 60, " min");
    return Text::Concat(seconds / 60, rest < 10 ? ":0" : ":", rest);
}

}  // namespace Tessaril::Client
