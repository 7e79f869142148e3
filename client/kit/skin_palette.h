/*
 * Shares the skin's colours as compile-time constants. `Color` holds fractions of 1 and `Color32`
 * holds bytes with alpha last; `Clear` equals the `Color32{}` that `PaintIcon` gives a pixel
 * without a palette entry.
 */
#pragma once

#include "base/color.h"

namespace Tessaril::Client::UiSkin {

inline constexpr Color Gold{1, 0.85f, 0.45f};           ///< Titles and highlighted values.
inline constexpr Color TextLight{0.96f, 0.94f, 0.88f};  ///< Ordinary text.

inline constexpr Color32 Clear{};
inline constexpr Color32 Outline{24, 16, 10, 255};
inline constexpr Color32 ThSilver{190, 200, 222, 255};
inline constexpr Color32 ThSilverMid{140, 150, 176, 255};
inline constexpr Color32 ThSilverDark{84, 92, 118, 255};
inline constexpr Color32 ThGold{226, 186, 96, 255};
inline constexpr Color32 ThGoldLight{255, 226, 150, 255};
inline constexpr Color32 ThGoldDark{150, 112, 44, 255};

}  // namespace Tessaril::Client::UiSkin
