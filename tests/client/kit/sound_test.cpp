/*
 * Checks the stored game settings, then the sound effects and music that use them. The fixture
 * ships clips that hold one constant level, so the measured loudness tells how much of a track is
 * heard and how far a fade has come, while the app's list of played clips tells which ones were
 * started. Time moves only as the tests advance it, which makes the waits and fades exact. Options
 * such as the start function and the audio output are set first and take effect with a restart.
 */
#include "client/kit/sound.h"

#include <cstdint>

#include "client/kit/game_settings.h"
#include "client/kit/multi_touch.h"
#include "platform/storage/preferences.h"
#include "tests/client/content/content_fixture.h"
#include "tests/support/loudness.h"

namespace Tessaril::Client {
namespace {

using Testing::Loudness;
using Testing::TestApp;

TEST(GameSettings, HaveDefaultsAndLimits) {
    const TestApp app;
    struct Case {
        float (*Get)();
        void (*Set)(float);
        const char* Key;
        float Default, Min, Max;
    };
    using namespace GameSettings;
    for (const Case& c : {Case{MusicVolume, SetMusicVolume, "settings.music", 0.7f, 0, 1},
                          Case{SfxVolume, SetSfxVolume, "settings.sfx", 0.8f, 0, 1},
                          Case{UiScale, SetUiScale, "settings.ui_scale", 1, 0.7f, 1.5f},
                          Case{JoystickScale, SetJoystickScale, "settings.joystick_scale", 1, 1, 1.3f},
                          Case{SpellsScale, SetSpellsScale, "settings.spells_scale", 1, 1, 1.3f}}) {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(c.Get(), c.Default);
        // -0.2 and 2 lie outside the limits of each setting in the table. The lower limit is read
        // back through the getter, the upper one from the stored preference, so both paths see the
        // clamped value.
        c.Set(-0.2f);
        EXPECT_EQ(c.Get(), c.Min);
        c.Set(2);
        EXPECT_EQ(Preferences::GetFloat(c.Key), c.Max);
    }

    EXPECT_EQ(AreaLootRadius(), 2);
    SetAreaLootRadius(-1);
    // The fallback of 9 differs from the expected 0, so a value that had not been stored would
    // show.
    EXPECT_EQ(Preferences::GetInt("settings.area_loot", 9), 0);
    EXPECT_EQ(FpsLimit(), 60);
    SetFpsLimit(30);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

TEST(GameSettings, ReadWhatSomethingElseStored) {
    const TestApp app;
    using namespace GameSettings;
    // These values bypass the setters and their limits. The interface scale comes back as stored,
    // even above the setter's limit of 1.5, whereas the loot radius and the spell scale are
    // brought into range on reading. The joystick, with no value of its own yet, takes the one
    // under "settings.controls_scale".
    Preferences::SetFloat("settings.ui_scale", 2);
    Preferences::SetInt("settings.area_loot", 7);
    Preferences::SetFloat("settings.controls_scale", 1.2f);
    Preferences::SetFloat("settings.spells_scale", 0.8f);
    EXPECT_EQ(UiScale(), 2);
    EXPECT_EQ(AreaLootRadius(), 3);
    EXPECT_EQ(SpellsScale(), 1);
    EXPECT_EQ(JoystickScale(), 1.2f);
    Preferences::SetFloat("settings.joystick_scale", 1.1f);
    EXPECT_EQ(JoystickScale(), 1.2f);

    for (const auto& [get, set, key] :
         {std::tuple(&AutoTarget, &SetAutoTarget, "settings.auto_target"),
          std::tuple(&ShowNames, &SetShowNames, "settings.names"),
          std::tuple(&ShowDebugLine, &SetShowDebugLine, "settings.debug_line"),
          std::tuple(&ShowDamageNumbers, &SetShowDamageNumbers, "settings.damage_numbers")}) {
        EXPECT_TRUE(get()) << key;
        // A switch counts as on by default, but a stored 2 reads as off, so not just any number
        // other than zero means on.
        Preferences::SetInt(key, 2);
        EXPECT_FALSE(get()) << key;
        set(false);
        EXPECT_EQ(Preferences::GetInt(key, 9), 0) << key;
    }
}

/// A second of 16-bit mono that stays at `level`.
std::string FlatWav(float level) {
    // A level of 0.5 becomes 16384, or 0x4000, written low byte first. The level must stay below
    // 1, since 32768 would be read as the most negative sample.
    const auto sample = static_cast<std::uint16_t>(level * 32768);
    // There is no format chunk, so the decoder falls back to 16-bit mono at 44100 Hz. The declared
    // length is the largest 32-bit one and is cut to the samples that follow.
    std::string wav = "RIFF....WAVEdata\xFF\xFF\xFF\x7F";
    for (int i = 0; i < 44100; ++i) wav += {static_cast<char>(sample & 0xFFU), static_cast<char>(sample >> 8U)};
    return wav;
}

class Sounds : public Testing::ContentFixture {
protected:
    static constexpr float Title = 0.8f;
    static constexpr float Fields = 0.2f;

    Sounds() {
        Ship("Audio/Sfx/coin.wav", FlatWav(0.04f));
        Ship("Audio/Sfx/ui_click.wav", FlatWav(0.5f));
        Ship("Audio/Music/title.wav", FlatWav(Title));
        // These three share one level, so loudness cannot tell them apart; tests that choose
        // between them compare clip names instead.
        for (const std::string track : {"fields", "cave", "town"})
            Ship("Audio/Music/" + track + ".wav", FlatWav(Fields));
        App.Options.Audio = AudioOutput::Memory;
        App.Options.Mobile = true;
        App.Options.Load = Sound::Ensure;
        App.Restart();
    }

    /// The names of the clips started since the last call.
    std::string Heard() {
        std::string names;
        // The exchange empties the list, so a second call reports only what started in between.
        for (const auto& clip : std::exchange(App.Played, {})) names += (names.empty() ? "" : " ") + clip.Name;
        return names;
    }

    std::string TrackOf(std::string_view map, std::optional<std::string_view> area) {
        Sound::WorldMusic(map, area);
        // Four seconds cover the 1.2 a new wish has to settle plus the 2.5 of the fade, so the
        // next call starts from a finished change.
        App.Advance(4, 0.5);
        return Heard();
    }

    /// What plays, as a share of the music's default volume.
    static float Music() { return Loudness() / (0.7f * 0.55f); }
};

TEST_F(Sounds, AreSilentUntilEnsured) {
    App.Options.Load = nullptr;
    App.Restart();
    Sound::Play("coin");
    Sound::TitleMusic();
    Sound::Reload();
    App.Frame();
    EXPECT_EQ(Heard(), "");
}

TEST_F(Sounds, PlayEachCueOnceInFiftyMilliseconds) {
    GameSettings::SetSfxVolume(0.001f);
    Sound::Play("coin");
    GameSettings::SetSfxVolume(0.5f);
    // Neither of the two nearly inaudible cues is started, and neither begins the 50 ms wait,
    // because "coin" is heard at full setting right after.
    Sound::Play("coin", 0.001f);
    Sound::Play("missing");
    EXPECT_EQ(Heard(), "");

    Sound::Play("coin");
    // The factor 3 at a setting of 0.5 would give 1.5; the volume stops at 1.
    Sound::Play("ui_click", 3);
    EXPECT_EQ(App.Played.at(0).Volume, 0.5f);
    EXPECT_EQ(App.Played.at(1).Volume, 1);
    App.Jump(0.04);
    Sound::Play("coin");
    EXPECT_EQ(Heard(), "coin ui_click");
    // Now 60 ms after the cue that was heard but 20 ms after the one that was dropped. It plays,
    // so a dropped cue does not restart the wait.
    App.Jump(0.02);
    Sound::Play("coin");
    EXPECT_EQ(Heard(), "coin");
}

TEST_F(Sounds, LayerASeventeenthCueOverTheOthers) {
    for (int i = 0; i < 17; ++i) {
        Sound::Play("coin");
        App.Jump(0.06);
    }
    // The clips add up to 17 × 0.04 × 0.8 = 0.544. With one cue lost the sum would be 0.512, well
    // outside the tolerance.
    EXPECT_NEAR(Loudness(), 17 * 0.04f * 0.8f, 0.01f);
}

TEST_F(Sounds, FadeWithDistanceFromTheListener) {
    GameSettings::SetSfxVolume(1);
    const auto volumeAt = [this](Position where) {
        App.Played.clear();
        // Passes the 50 ms during which the same cue would be dropped, so a 0 here comes from the
        // distance.
        App.Jump(1);
        Sound::PlayAt("coin", where);
        return App.Played.empty() ? 0 : App.Played[0].Volume;
    };
    EXPECT_EQ(volumeAt({}), 0);
    Sound::SetListener(Position(20, 20, 1));
    EXPECT_EQ(volumeAt({20, 20, 1}), 1);
    // The expected values fit 0.25 + 0.75 × (1 - d / 12)², where d is the larger of the two axis
    // distances. Offsets of 6 and 3 give d = 6 and 0.4375; offsets of 11 give about 0.255. At 12,
    // or on another level, the cue is silent.
    EXPECT_FLOAT_EQ(volumeAt({14, 23, 1}), 0.4375f);
    EXPECT_NEAR(volumeAt({31, 9, 1}), 0.255f, 0.001f);
    EXPECT_EQ(volumeAt({20, 32, 1}), 0);
    EXPECT_EQ(volumeAt({20, 20, 0}), 0);
}

TEST_F(Sounds, CrossFadeOnceAWishHasSettled) {
    Sound::TitleMusic();
    // The first track starts without a wait, and 1.25 seconds are half of its fade.
    App.Advance(1.25);
    EXPECT_NEAR(Music(), Title / 2, 0.01f);
    App.Advance(2);

    Sound::WorldMusic("anywhere", std::nullopt);
    // Taken back after 1.1 seconds, short of the 1.2 a wish needs, so the other track is never
    // started and the title is not restarted.
    App.Advance(1.1);
    Sound::TitleMusic();
    App.Advance(2);
    EXPECT_EQ(Heard(), "title");

    Sound::WorldMusic("anywhere", std::nullopt);
    App.Advance(1.2 + 0.5);
    EXPECT_NEAR(Music(), 0.8f * Title + 0.2f * Fields, 0.02f);

    // A change in the middle of a fade goes on from the volumes reached.
    Sound::TitleMusic();
    // The old fade runs on while the new wish settles: fields climb from 0.2 by 1.2 / 2.5 to 0.68.
    // Then 0.2 seconds of the way back take off 0.08, which leaves 0.6 for fields and 0.4 for the
    // title.
    App.Advance(1.2 + 0.2);
    EXPECT_NEAR(Music(), 0.4f * Title + 0.6f * Fields, 0.02f);
    App.Advance(2);
    EXPECT_NEAR(Music(), Title, 0.01f);

    GameSettings::SetMusicVolume(0.35f);
    App.Frame();
    EXPECT_NEAR(Music(), Title / 2, 0.01f);
}

TEST_F(Sounds, ChooseTheTrackByMapThenAreaThenDefault) {
    Download("Audio/music.json",
             R"({"title": 1, "maps": {"mine": "cave", "void": "lost"}, "areas": {"fort": "town"}})");
    Sound::Reload();
    EXPECT_EQ(TrackOf("mine", "fort"), "cave");
    EXPECT_EQ(TrackOf("plains", "fort"), "town");
    EXPECT_EQ(TrackOf("plains", "meadow"), "fields");
    // The map names a clip that does not exist. Nothing is started in its place, not even the
    // default, and the previous track fades to silence.
    EXPECT_EQ(TrackOf("void", std::nullopt), "");
    EXPECT_NEAR(Music(), 0, 0.01f);

    // A reload forgets that a clip was missing.
    Download("Audio/Music/lost.wav", FlatWav(Fields));
    Download("Audio/music.json", R"({"default": "lost", "maps": [], "areas": {"fort": "town"}})");
    Sound::Reload();
    EXPECT_EQ(TrackOf("mine", "fort"), "town");
    EXPECT_EQ(TrackOf("mine", std::nullopt), "lost");
}

TEST_F(Sounds, SkipAMalformedMusicTableWhole) {
    for (const char* table : {"{", "[]"}) {
        Ship("Audio/music.json", table);
        App.Restart();
        EXPECT_EQ(TrackOf("mine", std::nullopt), "fields") << table;
    }
    EXPECT_EQ(App.CountLogged("Audio/music"), 2);
}

TEST_F(Sounds, PassOverPlacesWhoseTrackIsNotText) {
    // An empty object, a number and null are passed over one by one, and the entries beside them
    // stay valid. "pit" in "fort" thus falls through to the default, and "deep" in "camp" to its
    // area.
    Ship("Audio/music.json", R"({"default": "town", "maps": {"pit": {}, "mine": "cave", "deep": 3},
                                 "areas": {"fort": null, "camp": "cave"}})");
    App.Restart();
    // Neighbouring checks expect different tracks, because a track that is already playing is not
    // started again and would leave the list of names empty.
    EXPECT_EQ(TrackOf("mine", std::nullopt), "cave");
    EXPECT_EQ(TrackOf("pit", "fort"), "town");
    EXPECT_EQ(TrackOf("deep", "camp"), "cave");
}

TEST_F(Sounds, ClickWhenAButtonIsPressed) {
    std::string presses;
    const Texture icon(Image(2, 2, Colors::White.ToColor32()), Filter::Point);
    App.OnStep(MultiTouch::Track);
    App.OnInterface([&] {
        if (Sound::Button({0, 0, 100, 50}, "", {})) presses += 't';
        if (Sound::Button({100, 0, 100, 50}, icon, {})) presses += 'i';
        const Gui::Layout::Area area({200, 0, 100, 50});
        if (Sound::LayoutButton("", {}, {.Height = 50})) presses += 'l';
    });
    // The last tap lands beside the three buttons and must stay silent. The jump after each tap
    // keeps the clicks further apart than 50 ms, or the later ones would be dropped.
    for (const float x : {50.0f, 150.0f, 250.0f, 350.0f}) {
        App.Tap({x, 25});
        App.Jump(1);
    }
    EXPECT_EQ(Heard(), "ui_click ui_click ui_click");

    // With two fingers down, only a button that was given its rectangle can be pressed.
    App.FingerDown(0, {250, 25});
    App.FingerDown(1, {50, 25});
    App.FingerUp(0, {250, 25});
    // The first three letters come from the single taps. Of the two fingers, the one lifted from
    // the layout button adds nothing, and the one on the text button adds the final t.
    EXPECT_EQ(presses, "tilt");
    EXPECT_EQ(Heard(), "ui_click");
}

}  // namespace
}  // namespace Tessaril::Client
