/*
 * Validates sound data and moves it into the immutable block that copies of a clip share.
 */
#include "platform/audio/audio_clip.h"

#include <utility>

#include "base/errors.h"

namespace Tessaril::Platform {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate) {
    if (channels < 1 || sampleRate < 1) throw ArgumentError("Som sem canais ou sem taxa de amostragem.");
    // Seven stereo samples become six, so later frame-by-frame reads stay in range.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    _data = std::make_shared<const Data>(Data{std::move(name), std::move(samples), channels, sampleRate});
}

}  // namespace Tessaril::Platform
