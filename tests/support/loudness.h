#pragma once

#include <vector>

#include "platform/audio/mixer.h"

namespace Tessaril::Testing {

/// Lets `seconds` of sound pass, and gives the left channel's last sample. With clips of one constant value that is
/// the sum of what plays, in units where a mono clip of 1 at full volume gives 1.
inline float Loudness(double seconds = 0.1) {
    constexpr float MonoShare = 0.596f;
    const std::vector<float> samples =
        Platform::Mixer::Current().Render(static_cast<int>(seconds * Platform::Mixer::RenderRate));
    return samples[samples.size() - 2] / MonoShare;
}

}  // namespace Tessaril::Testing
