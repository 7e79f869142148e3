#pragma once

#include "base/geometry.h"

/// Settles when a button counts as pressed. The toolkit follows one pointer, so while several fingers are down its
/// clicks are ignored, and a finger presses the first button on which it lands instead.
namespace Tessaril::Client::MultiTouch {

/// How long the toolkit's clicks stay ignored after the last moment with several fingers.
inline constexpr float SettleSeconds = 0.35f;

/// Once a frame, before the interface passes.
void Track();

/// Whether the toolkit's own clicks are to be ignored now.
bool SuppressImgui();

/// Whether one of several fingers landed in `guiRect` in this frame; that finger then presses nothing else.
bool Tap(Rect guiRect);

/// The press test of one button; `imgui` is the toolkit's own verdict.
bool Clicked(bool imgui, Rect guiRect);

}  // namespace Tessaril::Client::MultiTouch
