/*
 * Drives the settings window by taps and checks the effect on the stored settings. SetUp opens the
 * panel and keeps it drawn, and tests then tap a control beside its label or write odd values
 * straight into the preferences. Restart is what separates a setting that was stored from one that
 * only changed in memory.
 */
#include "client/ui/settings/settings_panel.h"

#include "client/content/l10n.h"
#include "client/kit/game_settings.h"
#include "client/kit/skin_palette.h"
#include "platform/storage/preferences.h"
#include "tests/client/ui/window_test_fixture.h"

namespace Tessaril::Client {
namespace {

class SettingsWindow : public Testing::WindowFixture {
protected:
    /// At a share of the width of the control beside that label.
    void TapControl(std::string_view labelKey, float across) {
        // Controls start at x 586 and are 398 wide, so 0.5 taps at x 785. The height comes from
        // the label, which must therefore be on screen.
        Tap(586 + 398 * across, App.FindText(L10n::T(labelKey)).value().Area.Center().Y);
    }

    bool IsHighlighted(std::string_view caption) const { return App.FindText(caption).value().Tint == UiSkin::Gold; }

    void SetUp() override {
        Panel.Open = true;
        Show([this] { Panel.Draw(Width(), Height(), Button); });
    }

    SettingsPanel Panel;
};

TEST_F(SettingsWindow, EachRowChangesItsOwnSettingForGood) {
    using namespace GameSettings;
    struct Case {
        const char* LabelKey;
        float Across;
        bool (*Changed)();
    };
    // Each check has to be false before its own tap, which also shows that no earlier row changed
    // it. The sound slider already gives 1 at 0.79 of the width, so its full end lies before the
    // right edge of the control.
    const Case cases[] = {
        {"ui.settings.language", 0.9f, [] { return L10n::Locale() == "es"; }},
        {"ui.settings.ui_scale", 0.1f, [] { return UiScale() == 0.85f; }},
        {"ui.settings.joystick_size", 0.5f, [] { return JoystickScale() == 1.15f; }},
        {"ui.settings.spells_size", 0.9f, [] { return SpellsScale() == 1.3f; }},
        {"ui.settings.fps", 0.1f, [] { return FpsLimit() == 30; }},
        {"ui.settings.music", 0.01f, [] { return MusicVolume() == 0; }},
        {"ui.settings.sfx", 0.79f, [] { return SfxVolume() == 1; }},
        {"ui.settings.auto_target", 0.9f, [] { return !AutoTarget(); }},
        {"ui.settings.area_loot", 0.9f, [] { return AreaLootRadius() == 3; }},
        {"ui.settings.names", 0.9f, [] { return !ShowNames(); }},
        {"ui.settings.damage_numbers", 0.9f, [] { return !ShowDamageNumbers(); }},
        {"ui.settings.debug_line", 0.1f, ShowDebugLine},
    };
    // The last row switches the debug line on, so it has to be off beforehand for the first check
    // to hold.
    SetShowDebugLine(false);
    for (const auto& [key, across, changed] : cases) {
        EXPECT_FALSE(changed()) << key;
        TapControl(key, across);
    }
    // All rows are checked again only after the restart, so a later tap that undid an earlier one
    // would show too.
    Restart();
    for (const Case& row : cases) EXPECT_TRUE(row.Changed()) << row.LabelKey;

    TapKey("ui.inventory.close");
    EXPECT_FALSE(Panel.Open);
}

TEST_F(SettingsWindow, ShowsOddStoredValuesWithoutChangingThem) {
    // 1.2 lies between the offered sizes and lights up the 115% option, while 45 lights up neither
    // frame rate.
    GameSettings::SetUiScale(1.2f);
    GameSettings::SetFpsLimit(45);
    App.Frame();
    EXPECT_TRUE(IsHighlighted("115%"));
    EXPECT_FALSE(IsHighlighted("30 FPS") || IsHighlighted("60 FPS"));

    // Tapping the option that is already lit must not replace 1.2 with 1.15, nor store a language.
    App.TapText("115%");
    App.TapText("English");
    EXPECT_EQ(GameSettings::UiScale(), 1.2f);
    EXPECT_FALSE(Preferences::Has("locale"));
}

TEST_F(SettingsWindow, MendsDamagedVolumesAndSwitchesAsSoonAsItShowsThem) {
    Preferences::SetFloat("settings.music", 1.4f);
    Preferences::SetFloat("settings.sfx", -0.2f);
    Preferences::SetInt("settings.names", 2);
    Preferences::SetInt("settings.debug_line", -1);
    Preferences::SetInt("settings.area_loot", 7);
    App.Frame();
    EXPECT_EQ(Preferences::GetFloat("settings.music"), 1);
    EXPECT_EQ(Preferences::GetFloat("settings.sfx"), 0);
    // The fallback of 1 differs from the expected 0, so a missing entry would not pass.
    EXPECT_EQ(Preferences::GetInt("settings.names", 1), 0);
    EXPECT_EQ(Preferences::GetInt("settings.debug_line", 1), 0);
    EXPECT_TRUE(App.FindText("100%") && App.FindText("0%"));
    // A row of options stores only what is chosen.
    EXPECT_EQ(Preferences::GetInt("settings.area_loot"), 7);
}

TEST_F(SettingsWindow, IsReadable) {
    EXPECT_TRUE(App.FindText("70%") && App.FindText("80%"));
    ExpectReadableEverywhere("settings");
    ExpectSurvivesTinyScreens();
}

}  // namespace
}  // namespace Tessaril::Client
