#pragma once

#include "platform/audio/audio_clip.h"

namespace Tessaril::Platform {

/// Plays one clip of its own, and any number of one-shots layered over it. Falls silent when destroyed.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// What `Play` starts.
    AudioClip Clip;
    bool Loop = false;

    /// Starts `Clip` from its beginning, in place of all that the source was playing. None just stops it.
    void Play();
    /// `volume` multiplies the source's own.
    void PlayOneShot(const AudioClip& clip, float volume = 1);
    void Stop();
    /// One-shots count.
    bool IsPlaying() const;

    /// 0..1. Like the pitch, it also changes what is already playing.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// The speed of playback: 2 is an octave up.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

private:
    float _volume = 1;
    float _pitch = 1;
};

namespace Audio {

/// 0..1, over everything that plays.
void SetMasterVolume(float volume);

}  // namespace Audio
}  // namespace Tessaril::Platform
