#pragma once

#include "client/kit/skin_palette.h"
#include "platform/graphics/texture.h"

// The skin's textures. Each is generated on first use and kept.
namespace Tessaril::Client::UiSkin {

// To be drawn 9-sliced.
const Texture& Slot();          ///< A text field; an unticked box.
const Texture& SlotSelected();  ///< A focused text field; a ticked box.
const Texture& Panel();
const Texture& StoneBar(bool selected);   ///< A row of a list.
const Texture& StoneSlot(bool selected);  ///< An item cell or a card.
const Texture& BarFrame();

// To be tinted.
const Texture& Gradient();
const Texture& Circle();

const Texture& JoystickBase();
const Texture& JoystickKnob();

// The night of the login backdrop.
const Texture& NightOverlay();
const Texture& Lumo();
const Texture& Vignette();

/// A bevelled square, lit from the top left, with its corner pixels cut off.
Texture Frame(int size, Color32 rim, Color32 light, Color32 dark, Color32 fill, int rimWidth);

}  // namespace Tessaril::Client::UiSkin
