/*
 * Fits text on one line by shrinking the font, then by cutting the text and adding an ellipsis.
 * `FitLabel` and `FitButton` ask `Fit`, which looks in a cache and calls `Search` on a miss;
 * `Search` measures and uses `Shorten` as the last resort. The cache may be emptied by a later
 * `Fit`, so its result must be used before the next call.
 */
#include "client/kit/skin_text.h"

#include <unordered_map>

#include "base/text.h"
#include "base/text_fill.h"
#include "client/kit/sound.h"
#include "platform/app/run_state.h"
#include "platform/gui/event.h"

namespace Tessaril::Client::UiSkin {
namespace {

constexpr int SmallestFontSize = 8;
constexpr std::size_t ShowableBytes = 4096;
constexpr std::size_t FitCacheLimit = 1024;

/// All but the text that decides a fitting.
struct Room {
    int Width;
    int LargestSize;
    int SmallestSize;
    bool Bold;
    // Only a view, so the font name's characters must outlive the cache entry.
    std::string_view Font;

    bool operator==(const Room&) const = default;
};

/// Stored with its own text, looked up with a view.
template <class String>
struct FitKey {
    String Text;
    Room Within;

    template <class Other>
    bool operator==(const FitKey<Other>& other) const {
        return Within == other.Within && Text == other.Text;
    }
};

struct FitKeyHash {
    using is_transparent = void;

    template <class String>
    std::size_t operator()(const FitKey<String>& key) const {
        // Hashing through a view gives stored and lookup keys the same value. Other fields of
        // `Room` may collide; equality tells them apart.
        return std::hash<std::string_view>{}(key.Text) + 31 * static_cast<std::size_t>(key.Within.Width);
    }
};

using FitCache = std::unordered_map<FitKey<std::string>, FittedText, FitKeyHash, std::equal_to<>>;

FittedText Search(std::string_view text, const Room& room) {
    const auto fits = [&](std::string_view candidate, int size) {
        return Gui::MeasureWidth(candidate, {.Font = room.Font, .FontSize = size, .Bold = room.Bold}) <= room.Width;
    };
    for (int size = room.LargestSize; size >= room.SmallestSize; --size) {
        if (fits(text, size)) return {std::string(text), size};
    }
    // Reached only when the whole text is too wide even at the smallest size.
    return {Shorten(text, [&](std::string_view cut) { return fits(cut, room.SmallestSize); }), room.SmallestSize};
}

Gui::Style OnOneLine(Gui::Style style, int fontSize) {
    style.FontSize = fontSize;
    style.WordWrap = false;
    return style;
}

}  // namespace

std::string_view Showable(std::string_view text) {
    return Text::LeftBytes(text, ShowableBytes);
}

std::string Shorten(std::string_view text, const std::function<bool(std::string_view)>& fits) {
    // The ellipsis is added even to a whole text, so callers must first test whether the text fits
    // uncut.
    const auto shortened = [text](int units) { return Text::Concat(Text::TrimEnd(Text::Left(text, units)), "…"); };
    int low = 0;
    for (int high = Text::Length(text); low < high;) {
        // Rounding up is needed for the loop to end: at 5 and 6, rounding down would try 5
        // forever. With 10 units of which 6 fit, it tries 5, 8, 6 and 7, and keeps 6. A cut of 0
        // units is returned untested.
        const int middle = (low + high + 1) / 2;
        if (fits(shortened(middle))) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return shortened(low);
}

const FittedText& Fit(std::string_view text, const Gui::Style& style, float width, float minScale) {
    text = Showable(text);
    const int size = style.FontSize > 0 ? style.FontSize : Gui::Style::DefaultFontSize;
    // Size 20 at scale 0.5 may shrink to 10, but size 12 stops at 8 and not at 6.
    const int smallest = std::max(SmallestFontSize, CeilToInt(size * minScale));
    // Whole pixels let widths such as 100.2 and 100.9 share an entry; at least 1 remains when the
    // padding exceeds the width.
    const Room room{.Width = std::max(1, FloorToInt(width - style.Padding.Horizontal())),
                    .LargestSize = std::max(size, smallest),
                    .SmallestSize = smallest,
                    .Bold = style.Bold,
                    .Font = style.Font};

    FitCache& cache = RunState<FitCache>();
    if (const auto known = cache.find(FitKey<std::string_view>{text, room}); known != cache.end()) return known->second;

    FitKey<std::string> key{std::string(text), room};
    FittedText fitted = Search(text, room);
    // Key and result are made before the clearing, because `text` could be a view into a cached
    // string. The cache holds at most 1025 entries.
    if (cache.size() > FitCacheLimit) cache.clear();
    return cache.emplace(std::move(key), std::move(fitted)).first->second;
}

void FitLabel(Rect rect, std::string_view text, const Gui::Style& style, Color color, float minScale) {
    // Labels take no input, so other events skip the fitting.
    if (text.empty() || !Gui::IsRepaint()) return;
    const FittedText& fitted = Fit(text, style, rect.Width, minScale);
    OutlinedLabel(rect, fitted.Text, OnOneLine(style, fitted.FontSize).WithClip(false), color);
}

bool FitButton(Rect rect, std::string_view text, const Gui::Style& style, float minScale) {
    const FittedText& fitted = Fit(text, style, rect.Width, minScale);
    // Runs in every event, unlike `FitLabel`, so that the button can notice the press.
    return Sound::Button(rect, fitted.Text, OnOneLine(style, fitted.FontSize));
}

}  // namespace Tessaril::Client::UiSkin
