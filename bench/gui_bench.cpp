/*
 * Measures a steady frame of the interface, in time and in allocations. BusyScreen prepares its
 * textures, styles and texts once, and Draw only reads them. InterfaceFrame runs one frame
 * untimed, then repeats the same frame through the toolkit into one canvas.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/allocations.h"
#include "platform/gui/gui.h"
#include "platform/gui/toolkit.h"
#include "tests/support/test_app.h"

namespace Tessaril::Platform {
namespace {

/// A busy 1920x1080 screen: 6 panels, 150 buttons, 100 images and 300 outlined labels of 12 characters.
class BusyScreen {
public:
    BusyScreen() {
        for (int i = 0; i < 300; ++i) _texts.push_back(fmt::format("Guerreiro{:03}", i));
        for (int i = 0; i < 10; ++i) _icons.emplace_back(Image(16, 16));
    }

    void Draw() const {
        const Gui::ScaleScope scale(1.5f);
        for (std::size_t i = 0; i < 6; ++i) Gui::DrawSliced(Cell(i, 3, 426, 360), _frame, 12);
        for (std::size_t i = 0; i < 150; ++i) Gui::Button(Cell(i, 15, 85, 36), "Equipar", _button);
        // Ten icons take turns, so neighbouring images use different textures.
        for (std::size_t i = 0; i < 100; ++i) Gui::DrawTexture(Cell(i, 25, 48, 48), _icons[i % _icons.size()]);
        for (std::size_t i = 0; i < _texts.size(); ++i) {
            Gui::OutlinedLabel(Cell(i, 10, 128, 24), _texts[i], _label, Colors::White);
        }
    }

private:
    // Fills rows from the left: index 4 of 3 columns at 426 by 360 lies at (426, 360). Each grid
    // begins at the origin, so the kinds overlap; 1920x1080 divided by the scale of 1.5 is
    // 1280x720, which two rows of three panels nearly fill.
    static Rect Cell(std::size_t index, std::size_t columns, float width, float height) {
        const std::size_t row = index / columns;
        return {static_cast<float>(index % columns) * width, static_cast<float>(row) * height, width, height};
    }

    Texture _frame{Image(40, 40)};
    Gui::Style _button{.Normal = {Texture(Image(24, 24))},
                       .FontSize = 16,
                       .Bold = true,
                       .Align = Gui::Anchor::MiddleCenter,
                       .WordWrap = true,
                       .Border = Gui::Insets::All(8)};
    Gui::Style _label = Gui::LabelStyle().WithSize(15).WithAlign(Gui::Anchor::MiddleCenter);
    std::vector<std::string> _texts;
    std::vector<Texture> _icons;
};

/// Layout and repaint up to the finished draw list. Target: at most 4 times `VertexCopy`, and no allocation.
void InterfaceFrame(benchmark::State& state) {
    const Testing::TestApp app;
    Gui::Toolkit& toolkit = Gui::Toolkit::Current();
    toolkit.RecordTexts(false);
    const BusyScreen screen;
    // Built once out here, so that wrapping the lambda adds nothing to the counted allocations.
    const Gui::Toolkit::DrawFunction draw = [&screen] { screen.Draw(); };
    DrawList canvas;
    const auto runFrame = [&] {
        canvas.Reset({});
        toolkit.RunFrame({.ScreenSize = {1920, 1080}}, canvas, draw);
    };

    // Lets first-use work such as growing buffers happen before anything is counted.
    runFrame();
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto step : state) {
        const std::size_t before = Testing::AllocationCount();
        runFrame();
        allocations += Testing::AllocationCount() - before;
    }
    state.counters["quads"] = static_cast<double>(canvas.Quads().size());
    // A total over the whole loop, not an average, so a single allocation in any frame shows and
    // fails the run below.
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("a steady frame allocated");
}
BENCHMARK(InterfaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tessaril::Platform
