/*
 * Plays clips through OpenAL, one device source per voice. `Start` raises `Started`, clears
 * finished voices, finds or uploads the clip's buffer and plays it on a new source; `Retune`,
 * `Stop` and `IsPlaying` then pick voices by owner. A voice holds its clip, and a buffer only
 * watches it, so a buffer outlives every voice that uses it. When `_device` is null there are no
 * voices, and calls that loop over them need no check of their own.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cstdint>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "base/log.h"
#include "base/numbers.h"

namespace Tessaril::Platform {
namespace {

constexpr int Stereo = 2;

// The game has no positions to put around the listener's head, so filters for that would only colour the sound.
constexpr std::array<ALCint, 3> SpeakerAttributes = {ALC_HRTF_SOFT, ALC_FALSE, 0};
// A loopback device has to be told its output format; stereo floats match the vector that `Render`
// fills.
constexpr std::array<ALCint, 7> MemoryAttributes = {ALC_FORMAT_CHANNELS_SOFT,
                                                    ALC_STEREO_SOFT,
                                                    ALC_FORMAT_TYPE_SOFT,
                                                    ALC_FLOAT_SOFT,
                                                    ALC_FREQUENCY,
                                                    Mixer::RenderRate,
                                                    0};

bool IsRunning(ALuint source) {
    // Starts as stopped, so a query that fails counts as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Tune(ALuint source, float gain, Mixer::Tone tone) {
    // A one-shot of gain 0.5 on a source of volume 0.8 plays at 0.4; setting the source to 0.4
    // later brings it to 0.2.
    alSourcef(source, AL_GAIN, gain * tone.Volume);
    alSourcef(source, AL_PITCH, tone.Pitch);
}

/// The first `channels` of each frame. Integers also keep a downloaded sample that is huge or not a number from
/// poisoning the whole mix.
std::vector<std::int16_t> ToPcm(const AudioClip& clip, int channels) {
    constexpr float FullScale = 32768;
    std::vector<std::int16_t> pcm;
    pcm.reserve(clip.Frames() * channels);
    const std::span<const float> samples = clip.Samples();
    // Steps by the clip's own channel count: with six channels and two kept, samples 0, 1, 6 and 7
    // are taken. Clips hold whole frames only, so the index stays in range.
    for (std::size_t frame = 0; frame < samples.size(); frame += clip.Channels()) {
        // 0.5 becomes 16384, while 1.0 gives 32768, one more than the type holds, hence the
        // saturation.
        for (int i = 0; i < channels; ++i) pcm.push_back(Saturate<std::int16_t>(samples[frame + i] * FullScale));
    }
    return pcm;
}

}  // namespace

struct Mixer::Device {
    explicit Device(bool memory)
        : Handle(memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr), alcCloseDevice) {
        if (Handle)
            Context.reset(alcCreateContext(Handle.get(), memory ? MemoryAttributes.data() : SpeakerAttributes.data()));
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> Handle;
    // Declared after `Handle` so that it is destroyed first; a context must go before its device
    // is closed.
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> Context{nullptr, alcDestroyContext};
};

Mixer::Mixer(AudioOutput output) : _output(output) {
    if (output == AudioOutput::None) return;
    _device = std::make_unique<Device>(output == AudioOutput::Memory);
    if (_device->Context && alcMakeContextCurrent(_device->Context.get()) == ALC_TRUE) return;
    // A device without a usable context is dropped as well, so a non-null `_device` means that
    // sound calls can be made.
    _device.reset();
    Log::Warning("[Tessaril] Sem dispositivo de som: o jogo segue em silêncio.");
}

Mixer::~Mixer() {
    if (!_device) return;
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. The context is released last, since both deletions need it.
    for (const Voice& voice : _voices) alDeleteSources(1, &voice.Source);
    for (const Buffer& buffer : _buffers) alDeleteBuffers(1, &buffer.Id);
    alcMakeContextCurrent(nullptr);
}

template <class Predicate>
void Mixer::DropVoices(const Predicate& doomed) {
    std::erase_if(_voices, [&doomed](const Voice& voice) {
        if (!doomed(voice)) return false;
        // Deleting a source also stops it, so `Stop` needs no separate call.
        alDeleteSources(1, &voice.Source);
        return true;
    });
}

unsigned Mixer::BufferOf(const AudioClip& clip) {
    // Buffers of vanished clips are freed here, on the next start that gets this far, not at the
    // moment the clip goes.
    std::erase_if(_buffers, [](const Buffer& buffer) {
        if (!buffer.Of.expired()) return false;
        alDeleteBuffers(1, &buffer.Id);
        return true;
    });
    for (const Buffer& buffer : _buffers) {
        // Compares identity, not content: two clips made from equal samples get a buffer each.
        if (buffer.Of.lock() == clip._data) return buffer.Id;
    }

    // Clips with more than two channels keep their first two; mono stays mono.
    const int channels = std::min(clip.Channels(), Stereo);
    const std::vector<std::int16_t> pcm = ToPcm(clip, channels);
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, channels == Stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 Saturate<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.SampleRate());
    _buffers.push_back({clip._data, id});
    return id;
}

void Mixer::Start(Owner owner, const AudioClip& clip, float gain, bool loop, Tone tone) {
    if (!clip || clip.Frames() == 0) return;
    // Comes before the device check, so listeners hear of the clip even in silence.
    Started.Raise(clip, gain * tone.Volume);
    if (!_device) return;

    // Finished voices give their sources back first, leaving room for the new one.
    DropVoices([](const Voice& voice) { return !IsRunning(voice.Source); });
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return;  // With every voice of the device busy, one more would not be missed.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    Tune(source, gain, tone);
    alSourcePlay(source);
    // The stored gain is without the source's volume, which lets `Retune` apply a new tone from
    // scratch.
    _voices.push_back({owner, source, gain, clip});
}

void Mixer::Retune(Owner owner, Tone tone) {
    for (const Voice& voice : _voices) {
        if (voice.Of == owner) Tune(voice.Source, voice.Gain, tone);
    }
}

void Mixer::Stop(Owner owner) {
    DropVoices([owner](const Voice& voice) { return voice.Of == owner; });
}

bool Mixer::IsPlaying(Owner owner) const {
    return std::ranges::any_of(_voices,
                               [owner](const Voice& voice) { return voice.Of == owner && IsRunning(voice.Source); });
}

void Mixer::SetMasterVolume(float volume) {
    if (_device) alListenerf(AL_GAIN, Clamp01(volume));
}

void Mixer::SetPaused(bool paused) {
    // Memory output needs no pausing, as its time passes only when `Render` is called.
    if (!_device || _output != AudioOutput::Speakers) return;
    if (paused) {
        alcDevicePauseSOFT(_device->Handle.get());
    } else {
        alcDeviceResumeSOFT(_device->Handle.get());
    }
}

std::vector<float> Mixer::Render(int frames) {
    // Zero-filled, so without memory output the caller gets silence of the full length.
    std::vector<float> samples(static_cast<std::size_t>(frames) * Stereo);
    if (_device && _output == AudioOutput::Memory) alcRenderSamplesSOFT(_device->Handle.get(), samples.data(), frames);
    return samples;
}

}  // namespace Tessaril::Platform
