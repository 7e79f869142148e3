#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "platform/app/service.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"

namespace Tessaril::Platform {

/// The sound device and the voices that play on it. Without a device everything is accepted and nothing plays.
class Mixer : public Service<Mixer> {
public:
    /// Of `AudioOutput::Memory`.
    static constexpr int RenderRate = 44100;

    /// Names the source that a voice belongs to.
    using Owner = const void*;

    /// What the voices of one source share.
    struct Tone {
        float Volume;
        float Pitch;
    };

    explicit Mixer(AudioOutput output);
    ~Mixer();

    void Start(Owner owner, const AudioClip& clip, float gain, bool loop, Tone tone);
    void Retune(Owner owner, Tone tone);
    void Stop(Owner owner);
    bool IsPlaying(Owner owner) const;

    void SetMasterVolume(float volume);
    void SetPaused(bool paused);

    /// The next `frames` of interleaved stereo. Silence unless the output is memory.
    std::vector<float> Render(int frames);

    /// Each clip that starts, with its volume, whether or not there is a device.
    Event<const AudioClip&, float> Started;

private:
    struct Device;

    struct Voice {
        Owner Of;
        unsigned Source;
        float Gain;
        AudioClip Clip;  ///< Keeps its buffer from being freed.
    };

    /// A clip's copy on the device, made when it first plays and freed once the clip is gone.
    struct Buffer {
        std::weak_ptr<const AudioClip::Data> Of;
        unsigned Id;
    };

    unsigned BufferOf(const AudioClip& clip);
    template <class Predicate>
    void DropVoices(const Predicate& doomed);

    AudioOutput _output;
    std::unique_ptr<Device> _device;  ///< Null when there is none.
    std::vector<Voice> _voices;
    std::vector<Buffer> _buffers;
};

}  // namespace Tessaril::Platform
