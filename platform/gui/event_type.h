#pragma once

#include <cstdint>

namespace Tessaril::Platform::Gui {

/// Why the interface code is running. Each input event gets a `Layout` pass and then its own; each frame ends with a
/// `Layout` pass and a `Repaint`.
enum class EventType : std::uint8_t {
    Layout,
    Repaint,
    PointerDown,  ///< The primary mouse button or the first finger.
    PointerDrag,
    PointerUp,
    Wheel,
    KeyDown,  ///< Also sent for each repeat of a held key.
    Text,     ///< Typed characters, which only text fields read.
    None,     ///< An input event that is used up, or hidden from the code that asks.
};

}  // namespace Tessaril::Platform::Gui
