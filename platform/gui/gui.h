#pragma once

// The immediate-mode interface toolkit.
//
// Interface code runs once per event (see event.h) and describes the whole picture each time. Rectangles are in the
// current interface units with y growing downwards. Only the repaint pass draws, so drawing calls need no guard; a
// control answers in the pass of the input event. Main thread only.

#include "platform/gui/controls.h"     // IWYU pragma: export
#include "platform/gui/draw.h"         // IWYU pragma: export
#include "platform/gui/event.h"        // IWYU pragma: export
#include "platform/gui/layout.h"       // IWYU pragma: export
#include "platform/gui/scopes.h"       // IWYU pragma: export
#include "platform/gui/style.h"        // IWYU pragma: export
#include "platform/gui/text_fields.h"  // IWYU pragma: export
