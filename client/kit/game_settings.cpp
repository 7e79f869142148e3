/*
 * Reads and writes the player's settings through the preference store. Plain sliders and switches
 * are constants that hold just a key and limits, so each read goes to the store. The two control
 * sizes instead keep their value in run state, filled by the first read or write. Among the
 * setters only `SetFpsLimit` acts at once: it stores the cap and then calls `Apply`.
 */
#include "client/kit/game_settings.h"

#include <optional>
#include <string_view>

#include "base/numbers.h"
#include "platform/app/application.h"
#include "platform/app/run_state.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/preferences.h"

namespace Tessaril::Client::GameSettings {
namespace {

/// A number that is stored within its limits and read as it is found.
struct Slider {
    std::string_view Key;
    float Default;
    float Min;
    float Max;

    float Read() const { return Preferences::GetFloat(Key, Default); }
    void Write(float value) const { Preferences::SetFloat(Key, Clamp(value, Min, Max)); }
};

/// On until it is turned off.
struct Switch {
    std::string_view Key;

    // Only a stored 1 counts as on; a 2 would read as off.
    bool Read() const { return Preferences::GetInt(Key, 1) == 1; }
    void Write(bool on) const { Preferences::SetInt(Key, on ? 1 : 0); }
};

/// The size of one touch control, read from the preferences once.
class ControlScale {
public:
    explicit ControlScale(std::string_view key) : _key(key) {}

    // The control's own key wins, then the shared key, then 1. With only the shared key stored, at
    // 1.5, both controls read 1.3. The result is kept, so a later change to either preference
    // outside `Write` is not seen by this object.
    float Read() {
        // One further preference is the default of both controls.
        if (!_value) _value = Limited(Preferences::GetFloat(_key, Preferences::GetFloat("settings.controls_scale", 1)));
        return *_value;
    }

    void Write(float scale) {
        // The limited value is kept as well as stored, so a read right after gives the same size
        // as the next start.
        _value = Limited(scale);
        Preferences::SetFloat(_key, *_value);
    }

private:
    static float Limited(float scale) { return Clamp(scale, 1.0f, 1.3f); }

    // A view, not a copy, so the key must outlive this object; the keys used below are literals.
    std::string_view _key;
    std::optional<float> _value;
};

struct Controls {
    ControlScale Joystick{"settings.joystick_scale"};
    ControlScale Spells{"settings.spells_scale"};
};

constexpr Slider Music{"settings.music", 0.7f, 0, 1};
constexpr Slider Sfx{"settings.sfx", 0.8f, 0, 1};
constexpr Slider Ui{"settings.ui_scale", 1, 0.7f, 1.5f};

constexpr Switch Targeting{"settings.auto_target"};
constexpr Switch Names{"settings.names"};
constexpr Switch DebugLine{"settings.debug_line"};
constexpr Switch DamageNumbers{"settings.damage_numbers"};

constexpr std::string_view FpsKey = "settings.fps";
constexpr int DefaultFps = 60;

constexpr std::string_view AreaLootKey = "settings.area_loot";
constexpr int DefaultAreaLoot = 2;
constexpr int MaxAreaLoot = 3;

}  // namespace

void Apply() {
    Application::SetTargetFrameRate(FpsLimit());
    Audio::SetMasterVolume(1);
}

float MusicVolume() {
    return Music.Read();
}

void SetMusicVolume(float volume) {
    Music.Write(volume);
}

float SfxVolume() {
    return Sfx.Read();
}

void SetSfxVolume(float volume) {
    Sfx.Write(volume);
}

float UiScale() {
    return Ui.Read();
}

void SetUiScale(float scale) {
    Ui.Write(scale);
}

float JoystickScale() {
    return RunState<Controls>().Joystick.Read();
}

void SetJoystickScale(float scale) {
    RunState<Controls>().Joystick.Write(scale);
}

float SpellsScale() {
    return RunState<Controls>().Spells.Read();
}

void SetSpellsScale(float scale) {
    RunState<Controls>().Spells.Write(scale);
}

int FpsLimit() {
    return Preferences::GetInt(FpsKey, DefaultFps);
}

void SetFpsLimit(int framesPerSecond) {
    Preferences::SetInt(FpsKey, framesPerSecond);
    // `Apply` reads the cap back from the store, so it must be stored before this call.
    Apply();
}

int AreaLootRadius() {
    // Limited here as well as when it is stored, so a stored 7 still reads as 3 tiles.
    return Clamp(Preferences::GetInt(AreaLootKey, DefaultAreaLoot), 0, MaxAreaLoot);
}

void SetAreaLootRadius(int tiles) {
    Preferences::SetInt(AreaLootKey, Clamp(tiles, 0, MaxAreaLoot));
}

bool AutoTarget() {
    return Targeting.Read();
}

void SetAutoTarget(bool on) {
    Targeting.Write(on);
}

bool ShowNames() {
    return Names.Read();
}

void SetShowNames(bool on) {
    Names.Write(on);
}

bool ShowDebugLine() {
    return DebugLine.Read();
}

void SetShowDebugLine(bool on) {
    DebugLine.Write(on);
}

bool ShowDamageNumbers() {
    return DamageNumbers.Read();
}

void SetShowDamageNumbers(bool on) {
    DamageNumbers.Write(on);
}

}  // namespace Tessaril::Client::GameSettings
