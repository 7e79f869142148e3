#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "client/ui/common/ui_function.h"
#include "platform/gui/style.h"
#include "tests/client/world/sent_frames.h"
#include "tests/support/test_app.h"

namespace Tessaril::Testing {

/// No text is cut off, sticks out, had to be shortened with "…", or shows a raw key or placeholder.
void ExpectReadable(const TestApp& app);

/// Drives one window alone, on the shipped content and in English. At the default 1280 x 720 a virtual unit is a pixel.
class WindowFixture : public testing::Test {
protected:
    explicit WindowFixture(AppOptions options = {});

    /// From now on `draw` is the whole interface, in virtual units. Runs a frame.
    void Show(std::function<void()> draw);
    /// Starts again on the same data folder with `App.Options` as they are now, and goes on showing the same.
    void Restart();
    void SetLanguage(std::string_view locale);

    /// The virtual screen.
    static float Width();
    static float Height();

    /// At a point in virtual units.
    void Tap(float x, float y);
    /// Taps the text of a locale key: the one drawn `nth`, where it is shown several times.
    void TapKey(std::string_view key, int nth = 0);
    /// How many of the texts shown are exactly that of `key`.
    int CountKey(std::string_view key) const;

    /// The frames sent since the last call.
    Frames TakeSent() { return std::exchange(_sent, {}); }

    void ExpectReadable() const { Testing::ExpectReadable(App); }
    /// `ExpectReadable` in the three languages, at 1280 x 720 and 2400 x 1080. When TESSARIL_PICTURES names a folder,
    /// each picture is saved there as `name`-locale-height.png.
    void ExpectReadableEverywhere(std::string_view name);
    /// Draws on screens far too small for any window, where a negative rectangle would log an error.
    void ExpectSurvivesTinyScreens();

    TestApp App;
    /// The game's standard button.
    const Gui::Style Button;
    const Shared::SendFunction Send;
    const Client::UiFunction Ui;
    /// What went through `Ui` in the last pass.
    std::vector<Rect> UiRects;

private:
    void Start();
    std::vector<Gui::DrawnText> Showing(std::string_view key) const;

    std::function<void()> _draw;
    Frames _sent;
};

}  // namespace Tessaril::Testing
