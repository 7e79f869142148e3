/*
 * Runs one window inside a TestApp and lets tests work it by its visible texts. Start loads the
 * texts and hooks up the callbacks; on each pass the interface callback sets the scale, empties
 * UiRects and calls the function given to Show. Taps look up what the last frame drew, so whatever
 * changes the picture has to be followed by a frame. Messages pile up in a list until the test
 * takes them.
 */
#include "tests/client/ui/window_test_fixture.h"

#include <algorithm>
#include <cstdlib>

#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "client/content/content_store.h"
#include "client/content/l10n.h"
#include "client/kit/multi_touch.h"
#include "client/kit/skin_styles.h"
#include "platform/app/screen.h"
#include "platform/gui/gui.h"
#include "platform/scene/camera.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;

constexpr Vec2Int Desktop{1280, 720};
constexpr Vec2Int Phone{2400, 1080};

// The smaller ratio wins, so the virtual screen keeps at least 560 x 720 units. A 2400 x 1080
// screen gives 1.5 and 1600 x 720 units; 240 x 320 gives 3/7 and 560 x about 747.
float Scale() {
    return std::min(Screen::Height() / 720.0f, Screen::Width() / 560.0f);
}

bool HasRawKey(std::string_view text) {
    constexpr std::string_view Starts[] = {"ui.",  "class.",   "item.",  "spell.", "rarity.",
                                           "npc.", "monster.", "quest.", "mount.", "outfit."};
    return std::ranges::any_of(Starts, [text](std::string_view start) {
        const std::size_t at = text.find(start);
        if (at == std::string_view::npos) return false;
        const std::string_view rest = text.substr(at + start.size());
        // A lower-case letter has to follow, so "npc.guard" is a key but a sentence ending in
        // "item." is not.
        return !rest.empty() && rest.front() >= 'a' && rest.front() <= 'z';
    });
}

/// Whether it ends in a "…" that no translator wrote.
bool WasShortened(std::string_view text) {
    if (!text.ends_with("…")) return false;
    for (const auto& [name, file] : ContentStore::NamedTexts("Locales/" + L10n::Locale())) {
        for (const auto& [key, value] : Json::Parse(file).Members()) {
            const std::string written(value.String());
            // What follows the last placeholder is the part of a text that is known in advance.
            // For "Wait for {0}…" that is a bare "…", which would excuse every shortened text and
            // is therefore left out; "Loading…" counts as a whole.
            const std::string_view ending = Text::Split(written, '}').back();
            if (ending.ends_with("…") && ending != "…" && text.ends_with(ending)) return false;
        }
    }
    return true;
}

}  // namespace

// Send and Ui fill lists that are declared after them, so neither may be called before
// construction is over.
WindowFixture::WindowFixture(AppOptions options)
    : App(std::move(options)),
      Button(UiSkin::Button(19).WithFixedHeight(48)),
      Send([this](Frame frame) { _sent.push_back(std::move(frame)); }),
      Ui([this](Rect rect) { return UiRects.emplace_back(rect); }) {
    Start();
}

void WindowFixture::Start() {
    L10n::Load();
    App.OnStep(MultiTouch::Track);
    App.OnInterface([this] {
        const Gui::ScaleScope scaled(Scale());
        // Without a camera nothing else paints the background. With one, the fill would hide the
        // scene.
        if (!Camera::Main()) Gui::Fill({0, 0, Width(), Height()}, {0.2f, 0.3f, 0.2f});
        UiRects.clear();
        if (_draw) _draw();
    });
}

void WindowFixture::Show(std::function<void()> draw) {
    _draw = std::move(draw);
    App.Frame();
}

// The callbacks are hooked up again after the restart. `_draw` lives in the fixture, so the same
// window comes back.
void WindowFixture::Restart() {
    App.Restart();
    Start();
    App.Frame();
}

void WindowFixture::SetLanguage(std::string_view locale) {
    L10n::Load(locale);
    App.Frame();
}

float WindowFixture::Width() {
    return Screen::Width() / Scale();
}

float WindowFixture::Height() {
    return Screen::Height() / Scale();
}

void WindowFixture::Tap(float x, float y) {
    App.Tap(Vec2(x, y) * Scale());
}

std::vector<Gui::DrawnText> WindowFixture::Showing(std::string_view key) const {
    std::vector<Gui::DrawnText> found;
    // The whole text has to match, so keys with equal texts cannot be told apart, and a text with
    // a filled-in placeholder is not found.
    std::ranges::copy_if(App.Texts(), std::back_inserter(found),
                         [&text = L10n::T(key)](const Gui::DrawnText& drawn) { return drawn.Text == text; });
    return found;
}

// Bounds are in screen pixels already, so unlike Tap this does not scale. A failed ASSERT leaves
// only this function; the calling test goes on.
void WindowFixture::TapKey(std::string_view key, int nth) {
    const std::vector<Gui::DrawnText> found = Showing(key);
    ASSERT_LT(nth, std::ssize(found)) << key << " is not shown that often";
    App.Tap(found[nth].Bounds.Center());
}

int WindowFixture::CountKey(std::string_view key) const {
    return static_cast<int>(Showing(key).size());
}

void ExpectReadable(const TestApp& app) {
    for (const Gui::DrawnText& drawn : app.Texts()) {
        EXPECT_FALSE(drawn.Overflows || WasShortened(drawn.Text)) << "No room for: " << drawn.Text;
        EXPECT_FALSE(HasRawKey(drawn.Text) || drawn.Text.find("{0}") != std::string::npos) << "Raw: " << drawn.Text;
    }
}

void WindowFixture::ExpectReadableEverywhere(std::string_view name) {
    // A copy, because SetLanguage changes the current locale before it is put back at the end.
    const std::string language = L10n::Locale();
    const Vec2Int screen{Screen::Width(), Screen::Height()};
    for (const std::string_view locale : L10n::Locales) {
        SetLanguage(locale);
        for (const Vec2Int size : {Desktop, Phone}) {
            const std::string picture = Text::Concat(name, "-", locale, "-", size.Y, ".png");
            SCOPED_TRACE(picture);
            App.Resize(size.X, size.Y);
            // A window that draws nothing would pass the readability check without proof.
            EXPECT_FALSE(App.Texts().empty());
            ExpectReadable();
            if (const char* folder = std::getenv("TESSARIL_PICTURES")) App.SavePng(Files::Join(folder, picture));
        }
    }
    App.Resize(screen.X, screen.Y);
    SetLanguage(language);
}

void WindowFixture::ExpectSurvivesTinyScreens() {
    const Vec2Int screen{Screen::Width(), Screen::Height()};
    // The last size is the original one, so the test can go on tapping afterwards.
    for (const Vec2Int size : {Vec2Int{320, 240}, Vec2Int{240, 320}, Vec2Int{1, 1}, screen}) App.Resize(size.X, size.Y);
    EXPECT_EQ(App.TakeErrors(), std::vector<std::string>{});
}

}  // namespace Tessaril::Testing
