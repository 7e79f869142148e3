/*
 * Turns the calls on a source into calls on the current `Mixer`, with the source's address as the
 * owner of its voices. The source itself holds only settings.
 */
#include "platform/audio/audio_source.h"

#include "base/numbers.h"
#include "platform/audio/mixer.h"

namespace Tessaril::Platform {
namespace {

constexpr float MinPitch = 0.1f;
constexpr float MaxPitch = 4;

}  // namespace

AudioSource::~AudioSource() {
    // The mixer may already be gone, and `Current` would then throw out of a destructor.
    if (Mixer::Exists()) Stop();
}

void AudioSource::Play() {
    Stop();
    Mixer::Current().Start(this, Clip, 1, Loop, {_volume, _pitch});
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
    // No `Stop` first, so the one-shot layers over what is already playing.
    Mixer::Current().Start(this, clip, Clamp01(volume), false, {_volume, _pitch});
}

void AudioSource::Stop() {
    Mixer::Current().Stop(this);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Current().IsPlaying(this);
}

void AudioSource::SetVolume(float volume) {
    if (volume == _volume) return;
    _volume = Clamp01(volume);
    // Reaches voices already playing, each keeping its own gain.
    Mixer::Current().Retune(this, {_volume, _pitch});
}

void AudioSource::SetPitch(float pitch) {
    _pitch = Clamp(pitch, MinPitch, MaxPitch);
    Mixer::Current().Retune(this, {_volume, _pitch});
}

void Audio::SetMasterVolume(float volume) {
    Mixer::Current().SetMasterVolume(volume);
}

}  // namespace Tessaril::Platform
