#pragma once

#include "platform/graphics/texture.h"

namespace Tessaril::Client::MinimapArt {

struct Textures {
    Textures();

    Texture Frame;      ///< Steel, around a dark middle; for 9-slicing.
    Texture Parchment;  ///< A ragged border around a transparent middle.
    Texture Button;
    Texture ButtonHot;
    Texture RunePlate;
    Texture Diamond;           ///< A white mask.
    Texture DiamondHighlight;  ///< Half of that.
};

/// Generated on first use, and kept.
const Textures& Generated();

/// How far a pixel lies inside a rounded rectangle of `width` by `height` pixels; negative outside it.
float RoundedInside(int x, int y, int width, int height, float radius);

}  // namespace Tessaril::Client::MinimapArt
