#pragma once

#include "platform/graphics/texture.h"

// The textures of the heads-up display's widgets. Each is generated on first use and kept.
namespace Tessaril::Client::Hud {

const Texture& FrameTexture(bool hot);
const Texture& ShadowTexture();
const Texture& CapsuleTexture();

/// Hot wins over dim.
const Texture& RingTexture(bool hot, bool dim);

/// Covers `fraction` of a turn, rounded up to 10 degrees, clockwise from the top.
const Texture& PieTexture(float fraction);

const Texture& IconDove();    ///< Peaceful mode, the safe zone.
const Texture& IconSwords();  ///< Combat mode, a running fight.

}  // namespace Tessaril::Client::Hud
