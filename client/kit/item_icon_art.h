/*
 * Holds the item pictures as text: a string is a row and a letter a pixel of a 16-column grid.
 * Dots and empty strings stand for clear pixels, and a list of fewer than 16 rows leaves the
 * bottom of the square blank. The letter 'k' draws the outlines, and capitals such as 'B' mostly
 * lie to the right of and below their lower-case partner, as its shaded side. A new letter needs a
 * colour as well.
 */
#pragma once

#include "client/kit/paint.h"

// The built-in pictures of the item kinds. The letters' colours are in skin_icons.cpp.
namespace Tessaril::Client::UiSkin {

// clang-format off
inline constexpr IconRows SwordPixels{
    "............kkkk",
    "...........kwwgk",
    "..........kwwgk.",
    ".........kwwgk..",
    "........kwwgk...",
    ".......kwwgk....",
    "......kwwgk.....",
    ".kk..kwwgk......",
    ".kyk.kwgk.......",
    "..kykkgk........",
    "...kyyk.........",
    "...kbyyk........",
    "..kbBk.kyk......",
    ".kbBk...kk......",
    "kyBk............",
    "kkk.............",
};

// The 'p' and 'w' pixels sit at the upper left of the 'r' area and 'R' along its right side, which
// makes the flask look round.
inline constexpr IconRows PotionPixels{
    "................",
    "......kkkk......",
    "......kcck......",
    "......kcck......",
    ".......kk.......",
    "......kggk......",
    "......kggk......",
    ".....kgggdk.....",
    "....krrrrrRk....",
    "...krpwrrrrRk...",
    "...krwrrrrrRk...",
    "...krrrrrrrRk...",
    "...krrrrrrRRk...",
    "....kRrrrRRk....",
    ".....kkkkkk.....",
    "................",
};

// The 'B' part grows from one pixel below the neck to the whole bottom row, which gives the sack
// its weight.
inline constexpr IconRows BagPixels{
    "................",
    ".....kk..kk.....",
    "....kbbkkbBk....",
    "....kbwbbbBk....",
    ".....kbbbBk.....",
    ".....kyyyyk.....",
    "....kkywyykk....",
    "...kbbbbybbBk...",
    "..kbwbbbybbbBk..",
    ".kbwbbbbbbbbBBk.",
    ".kbbbbbbbbbbBBk.",
    ".kbbbbbbbbbbBBk.",
    ".kbbbbbbbbbBBBk.",
    "..kBbbbbbBBBBk..",
    "...kBBBBBBBBk...",
    "....kkkkkkkk....",
};

// Three empty rows above the ten drawn ones leave three below, so the picture is centred in 16
// rows.
inline constexpr IconRows FoodPixels{
    "",
    "",
    "",
    ".....kkkkkk.....",
    "...kkyyyyyykk...",
    "..kyywyywyywyk..",
    ".kyywyywyywyyck.",
    ".kywbywbywbyyck.",
    "kyybyybyybyyccbk",
    "kcyyyyyyyyyccbbk",
    "kbccccccccccbbBk",
    ".kBbbbbbbbbbBBk.",
    "..kkkkkkkkkkkk..",
};

// The eye openings are filled with 'k', but the gap below them is dots, so the background shows
// through there.
inline constexpr IconRows HeadPixels{
    "",
    ".....kkkkkk.....",
    "....kwwggggk....",
    "...kwwggggddk...",
    "..kwwggwggggdk..",
    "..kwgggwggggdk..",
    "..kddddwgddddk..",
    "..kgkkkwgkkkdk..",
    "..kgkkkwgkkkdk..",
    "..kggk.kk.kgdk..",
    "..kggk....kddk..",
    "...kkk....kkk...",
};

// The dots inside the chain are clear, so the loop needs its 'k' outline on the inner side too.
inline constexpr IconRows AmuletPixels{
    "",
    "....kkkkkkkk....",
    "...kyyyyyyyyk...",
    "..kykkkkkkkkyk..",
    "..kyk......kyk..",
    "...kyk....kyk...",
    "....kykkkkyk....",
    ".....kyyyyk.....",
    "....kywprryk....",
    "....kyprrryk....",
    "....kyrrrryk....",
    ".....kyrryk.....",
    "......kkkk......",
};

// Sleeves and trunk each have 'd' towards their right edge, so the parts look lit from the same
// side.
inline constexpr IconRows BodyPixels{
    "",
    "..kkkk....kkkk..",
    ".kwwggkkkkgggdk.",
    "kwwggggddggggddk",
    "kggdkwggwggkgddk",
    ".kkkkwggwgdkkkk.",
    "...kwwggwggdk...",
    "...kwgggwggdk...",
    "....kgggwgdk....",
    "....kddddddk....",
    "...kwgggwggdk...",
    "...kkkkkkkkkk...",
};

// The 'y' cross is two pixels wide because 16 columns have no single middle one; it fills columns
// 7 and 8, counted from 0.
inline constexpr IconRows ShieldPixels{
    "",
    "..kkkkkkkkkkkk..",
    "..kbbbbyybbbBk..",
    "..kbbbbyybbbBk..",
    "..kbbbbyybbbBk..",
    "..kyyyyyyyyyyk..",
    "..kyyyyyyyyyyk..",
    "..kbbbbyyBBBBk..",
    "...kbbbyyBBBk...",
    "...kbbbyyBBBk...",
    "....kbbyyBBk....",
    ".....kkyykk.....",
    ".......kk.......",
};

// Below the hips each leg has an outline of its own, and two clear columns keep them apart.
inline constexpr IconRows LegsPixels{
    "",
    "...kkkkkkkkkk...",
    "...kyyyBByyyk...",
    "...kbbbbbbbBk...",
    "...kbbbbbbbBk...",
    "...kbbBkkbbBk...",
    "...kbbBkkbbBk...",
    "..kbbbk..kbbBk..",
    "..kbbBk..kbbBk..",
    "..kbbBk..kbbBk..",
    "..kBBBk..kBBBk..",
    "..kkkkk..kkkkk..",
};

// The band is outlined inside as well as outside, and the hole stays clear.
inline constexpr IconRows RingPixels{
    "",
    "......kkkk......",
    ".....kwrrrk.....",
    ".....krrrrk.....",
    "....kkyrrykk....",
    "...kywykkyyyk...",
    "...kwyk..kyyk...",
    "...kyk....kyk...",
    "...kyk....kyk...",
    "...kyykkkkyyk...",
    "....kyyyyyyk....",
    ".....kkkkkk.....",
};

// The single dot in the last row parts the heel from the front of the sole.
inline constexpr IconRows FeetPixels{
    "",
    "...kkkkkkk......",
    "...kBBBBBk......",
    "...kbbbbBk......",
    "....kbbbBk......",
    "....kbbbBk......",
    "....kbbbbBkkk...",
    "....kbbbbbbbbk..",
    "...kbbbbbbbbbBk.",
    "...kBBBBBBBBBBk.",
    "...kkkk.kkkkkkk.",
};

// The shaft is one 'b' wide and moves one column left with each row, so a row added or removed
// breaks the diagonal.
inline constexpr IconRows AmmoPixels{
    "",
    ".........kkkkk..",
    ".........kwwwk..",
    "..........kwgk..",
    ".........kbkgk..",
    "........kbk.kk..",
    ".......kbk......",
    "......kbk.......",
    "...kkkbk........",
    "..kywbk.........",
    ".kywbyk.........",
    "..kbywk.........",
    "...kkk..........",
};

// The head goes from 'e' through 'u' to 'U', from upper left to lower right; the shaft below steps
// one column left per row.
inline constexpr IconRows StaffPixels{
    "..........kkk...",
    ".........keeuk..",
    "........keeuuUk.",
    "........keuuUUk.",
    ".........kuUUk..",
    "........kbkkk...",
    ".......kbBk.....",
    "......kbBk......",
    ".....kbBk.......",
    "....kbBk........",
    "...kbBk.........",
    "..kbBk..........",
    ".kbBk...........",
    ".kBk............",
    "..k.............",
};

// The outline mirrors about the eighth row, so a change to one half needs its twin in the other.
// Only the shading differs, near the two tips.
inline constexpr IconRows BowPixels{
    "...kkk..........",
    "...kbbkk........",
    "...kwkbbk.......",
    "...kwkkbBk......",
    "...kwk.kbBk.....",
    "...kwk..kbk.....",
    "...kwk..kBBk....",
    "...kwk..kBBk....",
    "...kwk..kBBk....",
    "...kwk..kbk.....",
    "...kwk.kbBk.....",
    "...kwkkbBk......",
    "...kwkbBk.......",
    "...kbBkk........",
    "...kkk..........",
};

// Single 'k' columns part the four fingers, and the last finger starts one row lower than the
// others.
inline constexpr IconRows FistPixels{
    "",
    "...kk.kk.kk.....",
    "..ksskssksskkk..",
    "..kssksskssksSk.",
    "..ksSksSksSksSk.",
    "..kkkkkkkSSkSSk.",
    ".kssssssSkwwwgk.",
    ".ksSSSSSkwwwggk.",
    ".ksSkkkkwwggwgk.",
    "..kwwwggggwwgk..",
    "...kggwwwwwgk...",
    "...kwwwggggSk...",
    "...kkkkkkkkkk...",
};

// The 'y' trim keeps to the two middle columns from collar to hem, and the same letter marks the
// cuffs.
inline constexpr IconRows RobePixels{
    "",
    "....kkk..kkk....",
    "..kkuuukkuuUkk..",
    ".kuuuuuyyuuuuUk.",
    "kuuuuuuyyuuuuUUk",
    "kuuUkuuyyuUkuUUk",
    "kyykkuuyyuUkkyyk",
    ".kk.kuuyyuUk.kk.",
    "....kuuyyuUk....",
    "...kuuuyyuuUk...",
    "...kuuuyyuUUk...",
    "..kuuuuyyuuUUk..",
    "..kUUUUyyUUUUk..",
    "..kkkkkkkkkkkk..",
};

// The mark in the middle has 'B' at its upper left and 'w' at its lower right, the reverse of the
// coin's own edge, so it looks pressed in.
inline constexpr IconRows CoinPixels{
    "",
    "......kkkk......",
    "....kkyyyykk....",
    "...kywwyyyyyk...",
    "...kwyyBByyyk...",
    "..kywyByywyyBk..",
    "..kyyyByywyyBk..",
    "...kyyywwyyBk...",
    "...kyyyyyyBBk...",
    "....kkBBBBkk....",
    "......kkkk......",
};
// clang-format on

}  // namespace Tessaril::Client::UiSkin
