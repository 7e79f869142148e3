#pragma once

#include "client/kit/skin_palette.h"
#include "platform/gui/style.h"

// The skin's styles. They are values that allocate nothing, and need no interface pass to be made.
namespace Tessaril::Client::UiSkin {

/// Wrapped, and clipped to its rectangle.
Gui::Style Label(int fontSize, Color color, Gui::Anchor align = Gui::Anchor::MiddleLeft, bool bold = false);

Gui::Style Button(int fontSize);

/// A button that is toggled on, or the one that a screen recommends.
Gui::Style ButtonOn(int fontSize);

Gui::Style Field(int fontSize);

}  // namespace Tessaril::Client::UiSkin
