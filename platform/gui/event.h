#pragma once

#include "base/geometry.h"
#include "platform/gui/event_type.h"
#include "platform/input/input_event.h"

namespace Tessaril::Platform::Gui {

/// The event of this pass. Input shows as `None` once used up and while the toolkit is disabled; so does a press or a
/// wheel turn outside the current clip.
EventType CurrentEvent();
bool IsRepaint();
/// Uses up the current input event, so that nothing drawn later sees it.
void UseEvent();

/// The pointer in the current units; far outside every rectangle when there is none, as after a finger lifts.
Vec2 Pointer();
/// Whether the toolkit is enabled and the pointer is over the unclipped part of `rect`.
bool IsHovered(Rect rect);

/// Whether the current event is a press inside `rect`, which is then used up.
bool TakePress(Rect rect);
/// Whether the current event is a press of `key`, which is then used up.
bool TakeKey(Key key);
/// `TakeKey` for Return and the keypad's Enter.
bool TakeEnter();

/// Whether a control took a press and is waiting for the release.
bool HasHotControl();
/// Makes that control lose the press, so that the release does not fire it.
void ReleaseHotControl();

}  // namespace Tessaril::Platform::Gui
