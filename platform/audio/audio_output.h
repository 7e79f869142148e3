#pragma once

#include <cstdint>

namespace Tessaril::Platform {

/// Where sound goes.
enum class AudioOutput : std::uint8_t {
    None,
    Speakers,
    /// Time passes for the sounds only as `Mixer::Render` asks for samples.
    Memory,
};

}  // namespace Tessaril::Platform
