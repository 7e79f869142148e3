/*
 * Stores pictures as rows of letters in constant data and draws nothing itself. skin_icons.cpp
 * passes an array to `Cached` as a template argument, and `PaintIcon` paints it at the first
 * request. The first string is the top row; a character that the palette lacks, here the dot,
 * becomes a transparent pixel, as do short and absent rows. `IconRows` has 16 places, so a
 * seventeenth string does not compile, while a seventeenth character in a row is silently never
 * read.
 */
#pragma once

#include "client/kit/paint.h"

// The pictures of buttons and map markers. The letters' colours are in skin_icons.cpp.
namespace Tessaril::Client::UiSkin {

// clang-format off
inline constexpr IconRows BookPixels{
    "",
    "...kkkkkkkkkk...",
    "..kVvvvvvvvvvk..",
    "..kVvvvvyvvvvk..",
    "..kVvvvywyvvvk..",
    "..kVvvywwwyvvk..",
    "..kVvvvywyvvvk..",
    "..kVvvvvyvvvvk..",
    "..kVVVVVVVVVVk..",
    "..kVwwwwwwywk...",
    "..kVVVVVVVyVVk..",
    "...kkkkkkkkkk...",
};

// The dots inside the shackle let the background show through, while the keyhole is drawn in `k`
// and stays dark on any background.
inline constexpr IconRows LockPixels{
    "",
    "......kkkk......",
    ".....kggggk.....",
    "....kggkkggk....",
    "....kgk..kgk....",
    "....kgk..kgk....",
    "...kkkkkkkkkk...",
    "..kyyyyyyyyyBk..",
    "..kyyyykkyyyBk..",
    "..kyyyykkyyyBk..",
    "..kyyyyBByyyBk..",
    "..kyyyyBByyyBk..",
    "..kBBBBBBBBBBk..",
    "...kkkkkkkkkk...",
};

// The empty strings hold places: without the one after the first bar, the lower bars would move up
// a row. Counted from 0, the bars fill rows 2 to 4, 6 to 8 and 10 to 12.
inline constexpr IconRows MenuPixels{
    "",
    "",
    "..kkkkkkkkkkkk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "",
    "..kkkkkkkkkkkk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "",
    "..kkkkkkkkkkkk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
};

inline constexpr IconRows StarPixels{
    ".......kk.......",
    "......kwyk......",
    "......kwyk......",
    ".....kwwyyk.....",
    ".kkkkkwyyykkkkk.",
    ".kwwwwyyyyyyyyk.",
    "..kyyyyyyyyyyk..",
    "...kyyyyyyyyk...",
    "....kyyyyyyk....",
    "...kyyyyyyyyk...",
    "...kyyykkyyyk...",
    "..kyykk..kkyyk..",
    "..kkk......kkk..",
};

inline constexpr IconRows SkullPixels{
    ".....kkkkkk.....",
    "...kkwwwwwwkk...",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwkkkwwkkkwk..",
    "..kwkkkwwkkkwk..",
    "..kwwwwkkwwwwk..",
    "...kkwwwwwwkk...",
    "....kwkwwkwk....",
    "....kwkwwkwk....",
    ".....kkkkkk.....",
};

// The picture mirrors around the line between rows 6 and 7, counted from 0, but the texture's
// middle lies between rows 7 and 8. Drawn centred on a point, the mark sits one texture pixel
// above it.
inline constexpr IconRows TargetPixels{
    "......kkkk......",
    ".....kkrrkk.....",
    "...kkrrrrrrkk...",
    "..krrkkrrkkrrk..",
    "..krk..kk..krk..",
    ".kkrk......krkk.",
    ".krrrk.kk.krrrk.",
    ".krrrk.kk.krrrk.",
    ".kkrk......krkk.",
    "..krk..kk..krk..",
    "..krrkkrrkkrrk..",
    "...kkrrrrrrkk...",
    ".....kkrrkk.....",
    "......kkkk......",
};

inline constexpr IconRows MountPixels{
    "",
    "..kkkkk..kkkkk..",
    "..kwwgk..kwggk..",
    "...kwgk..kwgk...",
    "..kwkgk..kwkgk..",
    "..kwgk....kwgk..",
    ".kwggk....kwggk.",
    ".kwkgk....kwkgk.",
    ".kwggk....kwggk.",
    ".kwgggk..kwgggk.",
    "..kwkggkkwgkgk..",
    "..kwgggwwggggk..",
    "...kkggggggkk...",
    ".....kkkkkk.....",
};

inline constexpr IconRows ChatPixels{
    "",
    "",
    "...kkkkkkkkkk...",
    "..kwwwwwwwwwwk..",
    ".kwwwwwwwwwwwwk.",
    ".kwwkkwkkwkkwwk.",
    ".kwwkkwkkwkkwwk.",
    ".kwwwwwwwwwwwwk.",
    "..kwwwwwwwwwwk..",
    "...kwwwkkkkkk...",
    "...kwwk.........",
    "..kwkk..........",
    "..kk............",
};

inline constexpr IconRows ScrollPixels{
    "",
    "...kkkkkkkkkkk..",
    "..kwwwwwwwwkcck.",
    "..kwwwwwwwwkbck.",
    "..kwbbbbbwckkkk.",
    "..kwwwwwwwck....",
    "..kwbbbbbbck....",
    "..kwwwwwwwck....",
    "..kwbbbbwwck....",
    "..kwwwwwwwck....",
    ".kkkkkkkkkwck...",
    "kcwwwwwwckcck...",
    "kbccccccbkck....",
    ".kkkkkkkkkk.....",
};

// The pole in column 7, counted from 0, runs from the flag down between the towers to the wall in
// row 6, so an edit of rows 0 to 6 must keep it aligned.
inline constexpr IconRows FortPixels{
    ".......kkkkk....",
    ".......kUUUUk...",
    ".......kUUUk....",
    ".......kkkk.....",
    ".kkkkk.k..kkkkk.",
    ".kgkgk.k..kgkdk.",
    ".kgggkkkkkkggdk.",
    ".kggdkgkkgkggdk.",
    ".kgkdggggggdkdk.",
    ".kggdggkkggdgdk.",
    ".kggdgkBBkgdgdk.",
    ".kggdkBBBBkdgdk.",
    ".kggdkBBBBkdgdk.",
    ".kdddkBBBBkdddk.",
    ".kkkkkkkkkkkkkk.",
};

// Rows 4, 5, 13 and 14 use all 16 columns, so there is no margin at the sides and icons placed
// edge to edge would touch.
inline constexpr IconRows TemplePixels{
    ".......kk.......",
    ".....kkwwkk.....",
    "...kkwwwwwwkk...",
    ".kkwwwwkkwwwwkk.",
    "kwwwwwwwwwwwwwwk",
    "kkkkkkkkkkkkkkkk",
    ".kwwk.kwwk.kwwk.",
    ".kwwk.kwwk.kwwk.",
    ".kwwk.kwwk.kwwk.",
    ".kwwk.kwwk.kwwk.",
    ".kwwk.kwwk.kwwk.",
    ".kkkkkkkkkkkkkk.",
    ".kwwwwwwwwwwwwk.",
    "kwwwwwwwwwwwwwwk",
    "kkkkkkkkkkkkkkkk",
};

inline constexpr IconRows RespawnPixels{
    "........k.......",
    ".......krk......",
    "......krrk......",
    "......krrRk.....",
    "...k.krrrRk.k...",
    "..krkkryrrRkRk..",
    "..krrrryyrrrRk..",
    "..krrryyyrrrRk..",
    "..krryyyyyrrRk..",
    "..krryyyyyyrRk..",
    "..kRryyyyyyrRk..",
    "...kRryyyyrRk...",
    "....kRRyyRRk....",
    ".....kkkkkk.....",
};

inline constexpr IconRows ShopPixels{
    "",
    ".....kkkkkk.....",
    ".....kbbbbk.....",
    "......kyyk......",
    "....kkbbbbkk....",
    "...kbbbyybbbk...",
    "..kbbbyyyyybbk..",
    "..kbbyybbbbbbk..",
    ".kbbbbyyyybbbbk.",
    ".kbbbbbbbyybbbk.",
    ".kbbbyyyyybbbbk.",
    "..kbbbbyybbbbk..",
    "...kbbbbbbbbk...",
    "....kkkkkkkk....",
};

inline constexpr IconRows QuestReadyPixels{
    "......kkkk......",
    ".....kyyyyk.....",
    ".....kyyyyk.....",
    ".....kyyyyk.....",
    ".....kyyyyk.....",
    ".....kyyyyk.....",
    "......kyyk......",
    "......kyyk......",
    ".......kk.......",
    "......kkkk......",
    ".....kyyyyk.....",
    ".....kyyyyk.....",
    ".....kyyyyk.....",
    "......kkkk......",
};

// Differs from `QuestReadyPixels` in colour as well as shape, `u` against `y`. Recolouring `y` in
// `Letters` also changes other pictures here, such as the star and the lock.
inline constexpr IconRows QuestTalkPixels{
    ".....kkkkkk.....",
    "....kuuuuuuk....",
    "...kuuuuuuuuk...",
    "...kuuukkuuuk...",
    "...kuuk..kuuk...",
    "....kk..kuuuk...",
    ".......kuuuk....",
    "......kuuuk.....",
    "......kuuk......",
    "......kuuk......",
    ".......kk.......",
    "......kkkk......",
    ".....kuuuuk.....",
    ".....kuuuuk.....",
    "......kkkk......",
};
// clang-format on

}  // namespace Tessaril::Client::UiSkin
