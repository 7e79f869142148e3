/*
 * Draws the settings window from a table that pairs each label with the function drawing its
 * control. A control reads its value through a getter in every pass and hands changes straight to
 * the matching setter, so the panel holds no copy of any setting and has nothing to apply on
 * closing. Choices among a few values all go through Options; volumes use Slider. A new setting
 * needs a row in the table, and the window's height follows.
 */
#include "client/ui/settings/settings_panel.h"

#include <array>
#include <span>

#include "client/content/l10n.h"
#include "client/kit/game_settings.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "platform/gui/controls.h"

namespace Tessaril::Client {
namespace {

using namespace GameSettings;

/// Each language is named in itself, so that a player can find theirs from any other.
std::string_view LocaleName(std::string_view locale) {
    if (locale == "pt-BR") return "Português";
    if (locale == "en") return "English";
    // A language without a name here shows its locale code, so it can still be chosen.
    return locale == "es" ? "Español" : locale;
}

// Rounds rather than cuts, so 0.856 reads 86%.
std::string Percent(float fraction) {
    return Text::Concat(RoundToInt(fraction * 100), "%");
}

/// The earlier option wins a tie.
float Nearest(std::span<const float> options, float value) {
    // Returns one of the options exactly, so that Options, which compares with ==, lights one
    // button even for a stored value between two. With options 1 and 1.5, a value of 1.2 lights 1.
    // `options` must not be empty.
    return *std::ranges::min_element(options, {}, [value](float option) { return std::abs(option - value); });
}

/// A row of equal buttons, captioned `name(option)`. Choosing another than `current` calls `choose(option)`.
template <class Option, std::size_t Count>
void Options(Rect area, const std::array<Option, Count>& options, const auto& current, const auto& name,
             const auto& choose) {
    constexpr float Gap = 8;
    // The gaps are taken off before dividing: three buttons in 398 are (398 - 16) / 3, about 127
    // wide, and two are 195.
    Rect rect = Inside(area, 0, 0, (area.Width - (Count - 1) * Gap) / Count, area.Height);
    for (const Option& option : options) {
        const bool selected = option == current;
        const Gui::Style style = selected ? UiSkin::ButtonOn(16) : UiSkin::Button(16);
        // The button comes first in the condition because it must be drawn even when selected; a
        // click on the selected one is then ignored.
        if (UiSkin::FitButton(rect, name(option), style) && !selected) choose(option);
        rect.X += rect.Width + Gap;
    }
}

void Language(Rect area) {
    Options(area, L10n::Locales, L10n::Locale(), LocaleName, L10n::SetLocale);
}

void InterfaceSize(Rect area) {
    Options(area, UiScaleOptions, Nearest(UiScaleOptions, UiScale()), Percent, SetUiScale);
}

// The getter and setter are template arguments because the table holds plain function pointers,
// which cannot carry them along. Each pair thus becomes a function of its own that takes only the
// area.
template <auto Get, auto Set>
void ControlSize(Rect area) {
    const auto name = [](float scale) -> std::string_view {
        // Comparing floats with == works here since Options passes the very elements of this
        // array. Anything after the second is captioned as larger.
        if (scale == ControlsScaleOptions[0]) return L10n::T("ui.settings.controls.normal");
        return L10n::T(scale == ControlsScaleOptions[1] ? "ui.settings.controls.large" : "ui.settings.controls.larger");
    };
    Options(area, ControlsScaleOptions, Nearest(ControlsScaleOptions, Get()), name, Set);
}

void FrameRate(Rect area) {
    const auto name = [](int fps) { return Text::Concat(fps, " FPS"); };
    Options(area, FpsOptions, FpsLimit(), name, SetFpsLimit);
}

void AreaLoot(Rect area) {
    // The two branches meet in a std::string by value, so the number's caption outlives the
    // lambda.
    const auto name = [](int radius) { return radius == 0 ? L10n::T("ui.settings.off") : Text::Concat(radius); };
    Options(area, std::array{0, 1, 2, 3}, AreaLootRadius(), name, SetAreaLootRadius);
}

// Switches and sliders write their value back in every pass, changed or not, so that the setter's limits mend a
// stored value outside them as soon as it is shown. Storing an unchanged value costs nothing.

template <auto Get, auto Set>
void OnOff(Rect area) {
    const auto name = [](bool on) -> std::string_view { return L10n::T(on ? "ui.settings.on" : "ui.settings.off"); };
    // Options keeps `current` by reference and `on` may change halfway through the row. This
    // separate copy keeps the highlight the same for both buttons throughout the pass.
    const bool shown = Get();
    bool on = shown;
    Options(area, std::array{true, false}, shown, name, [&on](bool chosen) { on = chosen; });
    Set(on);
}

template <auto Get, auto Set>
void Slider(Rect area) {
    // The 80 makes room for the percentage: with an area of 398 the track is 318 wide, and the
    // label starts 10 after it.
    const float track = area.Width - 80;
    const float before = Get();
    // Drawn first, as the track beneath the thumb; the slider itself gets an empty track style.
    // The bar shows the value from before this pass, so during a drag it follows the thumb one
    // pass behind.
    UiSkin::Bar(Inside(area, 0, 12, track, 20), before, {1, 0.78f, 0.3f});

    const Gui::Style thumb{.Normal = {UiSkin::JoystickKnob()}, .FixedWidth = 30, .FixedHeight = 30};
    const float volume = Gui::Slider(Inside(area, 0, 6, track, 32), before, {}, thumb);
    UiSkin::FitLabel(Inside(area, track + 10, 0, 70, 44), Percent(volume), PlainText(15), UiSkin::TextLight);
    Set(volume);
}

struct SettingRow {
    std::string_view LabelKey;
    void (*Control)(Rect area);
};

// Shown from top to bottom in this order.
constexpr SettingRow Rows[] = {
    {"ui.settings.language", Language},
    {"ui.settings.ui_scale", InterfaceSize},
    {"ui.settings.joystick_size", ControlSize<JoystickScale, SetJoystickScale>},
    {"ui.settings.spells_size", ControlSize<SpellsScale, SetSpellsScale>},
    {"ui.settings.fps", FrameRate},
    {"ui.settings.music", Slider<MusicVolume, SetMusicVolume>},
    {"ui.settings.sfx", Slider<SfxVolume, SetSfxVolume>},
    {"ui.settings.auto_target", OnOff<AutoTarget, SetAutoTarget>},
    {"ui.settings.area_loot", AreaLoot},
    {"ui.settings.names", OnOff<ShowNames, SetShowNames>},
    {"ui.settings.damage_numbers", OnOff<ShowDamageNumbers, SetShowDamageNumbers>},
    {"ui.settings.debug_line", OnOff<ShowDebugLine, SetShowDebugLine>},
};

constexpr float HeaderHeight = 78;
constexpr float FooterHeight = 84;
// Twelve rows make 13.
constexpr float RowsHigh = std::size(Rows) + 1;  ///< One row stays free above the footer.

}  // namespace

void SettingsPanel::Draw(float width, float height, const Gui::Style& button) {
    if (!Open) return;

    // The rows close up on a low screen. At a height of 720, (720 - 16 - 78 - 84) / 13 gives a
    // pitch of about 41.7. From 802 up it stays at 48, and below 672 at 38, where the window asks
    // for 656 and fitting it is left to FitScope.
    const float pitch = Clamp((height - 16 - HeaderHeight - FooterHeight) / RowsHigh, 38, 48);
    // Named so that it lasts until the end of Draw, with everything below drawn inside it.
    const Window::FitScope fit(width, height, {760, HeaderHeight + RowsHigh * pitch + FooterHeight});
    const Rect window = fit.Bounds();
    Window::DrawMenuFrame(window, L10n::T("ui.settings.title"), 32, 18);

    // The 4 taken off the pitch is the gap between one row's controls and the next.
    Rect label = Inside(window, Window::MenuInset, HeaderHeight, 290, pitch - 4);
    for (const SettingRow& row : Rows) {
        UiSkin::FitLabel(label, L10n::T(row.LabelKey), BoldText(19), UiSkin::TextLight);
        row.Control({label.Right(), label.Y, 398, label.Height});
        label.Y += pitch;
    }

    if (Window::MenuCloseButton(window, button)) Open = false;
    FitParagraph(Inside(window, Window::MenuInset, window.Height - 70, 420, 40), L10n::T("ui.settings.saved_hint"),
                 PlainText(15), HintColor);
}

}  // namespace Tessaril::Client
