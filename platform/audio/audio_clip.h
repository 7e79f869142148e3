#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tessaril::Platform {

/// A shared handle to a sound that never changes; a default one is "none". Making a clip needs no sound device.
class AudioClip {
public:
    AudioClip() = default;

    /// `samples` are interleaved, in -1..1; an incomplete last frame is dropped.
    /// Raises `ArgumentError` when `channels` or `sampleRate` is below 1.
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    explicit operator bool() const { return _data != nullptr; }

    /// Whether both are handles to the same clip.
    bool operator==(const AudioClip&) const = default;

    // Not to be asked of a null handle.
    const std::string& Name() const { return _data->Name; }
    std::span<const float> Samples() const { return _data->Samples; }
    int Channels() const { return _data->Channels; }
    int SampleRate() const { return _data->SampleRate; }
    std::size_t Frames() const { return _data->Samples.size() / static_cast<std::size_t>(_data->Channels); }

private:
    friend class Mixer;

    struct Data {
        std::string Name;
        std::vector<float> Samples;
        int Channels;
        int SampleRate;
    };

    std::shared_ptr<const Data> _data;
};

}  // namespace Tessaril::Platform
