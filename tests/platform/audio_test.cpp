/*
 * Plays flat clips, whose loudness is known exactly, and checks the mixed output against sums
 * worked out by hand. The fixture's app keeps its sound in memory, so a test moves time on by
 * asking for loudness or rendering samples, and each reading starts where the last one ended. The
 * final test instead asks for speakers, in a process of its own.
 */
#include <cmath>
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "platform/audio/audio_source.h"
#include "tests/support/loudness.h"
#include "tests/support/test_app.h"

namespace Tessaril::Testing {
namespace {

constexpr float Tolerance = 0.003f;

AudioClip Flat(float level, double seconds) {
    constexpr int Rate = 22050;
    return {"flat", std::vector<float>(static_cast<std::size_t>(seconds * Rate), level), 1, Rate};
}

class AudioPlayback : public testing::Test {
protected:
    TestApp App{{.Audio = AudioOutput::Memory}};
    AudioSource Source;
};

TEST_F(AudioPlayback, LayersOneShotsUnderTheSourceAndMasterVolumes) {
    // The clips are gone as soon as they have started.
    Source.PlayOneShot(Flat(0.4f, 1));
    Source.PlayOneShot(Flat(0.2f, 2), 0.5f);
    // The volume of a one-shot scales that clip alone: 0.4 + 0.2 * 0.5 = 0.5.
    EXPECT_NEAR(Loudness(), 0.5f, Tolerance);
    Source.SetVolume(0.5f);
    EXPECT_NEAR(Loudness(), 0.25f, Tolerance);
    Audio::SetMasterVolume(0.4f);
    EXPECT_NEAR(Loudness(), 0.1f, Tolerance);

    // The one second clip has ended by now, which leaves 0.2 * 0.5 * 0.5 * 0.4 = 0.02.
    EXPECT_NEAR(Loudness(1), 0.02f, Tolerance);
    EXPECT_TRUE(Source.IsPlaying());
    EXPECT_NEAR(Loudness(1), 0, Tolerance);
    EXPECT_FALSE(Source.IsPlaying());
}

TEST_F(AudioPlayback, LoopsUntilItsOwnSourceStopsOrIsDestroyed) {
    std::optional<AudioSource> other(std::in_place);
    for (AudioSource* source : {&Source, &*other}) {
        source->Clip = Flat(0.25f, 0.1);
        source->Loop = true;
        source->Play();
    }
    // A second Play must not add another voice: two sources at 0.25 still make 0.5, not 0.75.
    Source.Play();
    EXPECT_NEAR(Loudness(1), 0.5f, Tolerance);
    other.reset();
    EXPECT_NEAR(Loudness(), 0.25f, Tolerance);
    Source.Stop();
    EXPECT_NEAR(Loudness(), 0, Tolerance);
}

TEST_F(AudioPlayback, PitchChangesTheSpeed) {
    Source.SetPitch(2);
    Source.PlayOneShot(Flat(0.5f, 1));
    // At double speed the one second clip lasts 0.5 seconds: it still sounds after 0.45 and is
    // over 0.1 later.
    EXPECT_NEAR(Loudness(0.45), 0.5f, Tolerance);
    EXPECT_NEAR(Loudness(0.1), 0, Tolerance);
}

TEST_F(AudioPlayback, KeepsLeftAndRightOfAClipWithMoreChannels) {
    std::vector<float> samples;
    for (int i = 0; i < 8000; ++i) samples.insert(samples.end(), {0.5f, 0, 1});
    Source.PlayOneShot({"surround", samples, 3, 8000});
    // The output interleaves left and right, so its last two samples are one pair. The third
    // channel's 1 must reach neither.
    const std::vector<float> out = Mixer::Current().Render(4000);
    EXPECT_NEAR(out[out.size() - 2], 0.5f, 0.05f);
    EXPECT_NEAR(out.back(), 0, 0.1f);
}

TEST_F(AudioPlayback, IsNotUpsetByBadClips) {
    EXPECT_THROW(AudioClip("", {}, 0, 8000), ArgumentError);
    EXPECT_THROW(AudioClip("", {}, 1, 0), ArgumentError);
    Source.PlayOneShot({});
    Source.PlayOneShot({"half a frame", {1}, 2, 8000});
    EXPECT_FALSE(Source.IsPlaying());

    Source.PlayOneShot(Flat(NAN, 1));
    // The huge level is limited to 1 before the volume halves it, and the NaN clip adds nothing,
    // hence 0.5.
    Source.PlayOneShot(Flat(1e30f, 1), 0.5f);
    EXPECT_NEAR(Loudness(), 0.5f, Tolerance);
}

TEST_F(AudioPlayback, NeverRunsOutOfVoices) {
    for (int i = 0; i < 600; ++i) {
        Source.PlayOneShot(Flat(0.5f, 0.001));
        Loudness(0.005);
    }
    Source.PlayOneShot(Flat(0.5f, 1));
    EXPECT_NEAR(Loudness(), 0.5f, Tolerance);
}

bool IsSilentWithoutADriver() {
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    const TestApp app({.Audio = AudioOutput::Speakers});
    AudioSource source;
    source.PlayOneShot(Flat(1, 1));
    Audio::SetMasterVolume(1);
    Mixer::Current().SetPaused(true);
    return app.Logged("Sem dispositivo de som") && !source.IsPlaying();
}

TEST(AudioDeathTest, RunsSilentWithoutASoundCard) {
    // In a new process, because OpenAL chooses its driver once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The result travels as the exit code, and _Exit skips static destructors and exit handlers in
    // the child.
    EXPECT_EXIT(std::_Exit(IsSilentWithoutADriver() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Tessaril::Testing
