/*
 * Draws through the interface and judges the result by its pixels, often by the box around those
 * of one colour on the black background. A test's callback reads captured variables, which the
 * test changes between frames to compare two states. Text is checked by comparing whole pictures,
 * by measured sizes and by heap use. Extent counts screen pixels from the top left, so a scale set
 * in the callback multiplies the boxes to expect.
 */
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/text_fill.h"
#include "platform/gui/gui.h"
#include "platform/gui/toolkit.h"
#include "tests/base/temp_folder.h"
#include "tests/support/heap_usage.h"
#include "tests/support/test_app.h"

namespace Tessaril::Testing {
namespace {

constexpr Color32 Black{0, 0, 0, 255};
constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

AppOptions Small() {
    return {.Width = 200, .Height = 120};
}

/// From rows of letters, top row first.
Texture Picture(const std::vector<std::string>& rows) {
    // Takes the size from the first row, so there has to be one and the others must be as long.
    // Rows are written top first while images store the bottom row first, hence the flip at the
    // end.
    Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    auto pixel = image.Pixels().begin();
    for (const std::string& row : rows) {
        for (const char letter : row)
            *pixel++ = letter == 'r' ? Red : letter == 'g' ? Green : letter == 'b' ? Blue : White;
    }
    image.FlipRows();
    return Texture(image);
}

/// The box around the pixels of this colour, or of any but the black background.
Rect Extent(TestApp& app, std::optional<Color32> color = std::nullopt) {
    // Has no value until a pixel matches, so that the first match starts the box and the origin is
    // not drawn into it.
    std::optional<Gui::Box> extent;
    for (int y = 0; y < app.Options.Height; ++y) {
        for (int x = 0; x < app.Options.Width; ++x) {
            if (color ? app.Pixel(x, y) != *color : app.Pixel(x, y) == Black) continue;
            const auto pixel = Gui::Box::Of(Rect(static_cast<float>(x), static_cast<float>(y), 1, 1));
            extent = extent.value_or(pixel).Union(pixel);
        }
    }
    return extent.value_or(Gui::Box{}).ToRect();
}

TEST(GuiDrawing, NineSlicingKeepsCornersAndStretchesTheRest) {
    TestApp app(Small());
    // The borders are 2 pixels wide, and the scale of 2 doubles everything: corners become 4 by 4,
    // while the green centre grows to 2 * (60 - 4) = 112 by 2 * (40 - 4) = 72.
    const Texture frame = Picture({"rrwwww", "rrwwww", "wwggww", "wwggww", "wwwwbb", "wwwwbb"});
    Rect rect{5, 5, 60, 40};
    app.OnInterface([&] {
        const Gui::ScaleScope scale(2);
        Gui::DrawSliced(rect, frame, 2);
    });

    app.Frame();
    EXPECT_EQ(Extent(app), Rect(10, 10, 120, 80));
    EXPECT_EQ(Extent(app, Red), Rect(10, 10, 4, 4));
    EXPECT_EQ(Extent(app, Green), Rect(14, 14, 112, 72));
    EXPECT_EQ(Extent(app, Blue), Rect(126, 86, 4, 4));

    // Narrower than the two borders together: each corner is squeezed from 2 units to 1, which is
    // 2 pixels.
    rect.Width = 2;
    app.Frame();
    EXPECT_EQ(Extent(app), Rect(10, 10, 4, 80));
    EXPECT_EQ(Extent(app, Red), Rect(10, 10, 2, 4));
}

TEST(GuiDrawing, LinesStayStraightAtAFractionalScale) {
    TestApp app({.Width = 900, .Height = 600});
    std::vector<std::string> stripes;
    for (int row = 0; row < 24; ++row) stripes.emplace_back(24, row % 2 == 0 ? 'r' : 'g');
    const Texture texture = Picture(stripes);
    app.OnInterface([&] {
        const Gui::ScaleScope scale(1.5f);
        // Places such as 201 * 1.5 = 301.5 fall between pixels. If the slices beside each other
        // rounded differently, their stripes would not meet and a pixel row would show two
        // colours.
        for (const float y : {0.0f, 50.0f, 134.0f, 201.0f}) Gui::DrawSliced({0, y, 600, 46}, texture, 8);
        for (const float y : {260.0f, 302.0f, 366.0f}) Gui::DrawTexture({0, y, 600, 24}, texture);
    });

    app.Frame();

    for (int y = 0; y < 600; ++y) {
        const auto row = app.Picture().Row(y);
        EXPECT_EQ(std::ranges::count(row, row[0]), 900) << y;
    }
}

TEST(GuiDrawing, TexturesAreFittedCoveredCutTurnedAndClipped) {
    struct Case {
        const char* Name;
        void (*Draw)(const Texture&);
        Rect Whole;
        Rect RedPart;
    };
    static constexpr Rect Square{20, 20, 40, 40};
    // The texture has 4 by 2 pixels, with red in the second column of the top row. Fitted into 40
    // by 40, each pixel is 10 wide; covering needs 20, which leaves just the two middle columns in
    // view.
    const std::vector<Case> cases = {
        {"fit", [](const Texture& t) { Gui::DrawTextureFit(Square, t); }, {20, 30, 40, 20}, {30, 30, 10, 10}},
        {"cover", [](const Texture& t) { Gui::DrawTextureCover(Square, t); }, Square, {20, 20, 20, 20}},
        {"part",
         [](const Texture& t) {
             // Texture parts count from the bottom left, so this is the left half of the top row:
             // one white and one red pixel, each stretched to 20 by 40.
             Gui::DrawTexturePart(Square, t, {0, 0.5f, 0.5f, 0.5f});
         },
         Square,
         {40, 20, 20, 40}},
        {"turned",
         [](const Texture& t) {
             // Unturned, red would cover 30 to 40 across and 20 to 40 down. A quarter turn
             // clockwise about (40, 40) takes it to 40 to 60 across and 30 to 40 down.
             const Gui::RotateScope turn(90, Square.Center());
             Gui::DrawTexture(Square, t);
         },
         Square,
         {40, 30, 20, 10}},
        {"nested groups",
         [](const Texture& t) {
             // The inner group starts at (15, 35) and the outer one ends at x = 60, which leaves
             // 45 by 20. Red starts at (25, 25), above the clip, so only its lower 10 rows show.
             const Gui::Group outer({10, 10, 50, 100});
             const Gui::Group inner({5, 25, 100, 20});
             Gui::DrawTexture({-10, -10, 80, 40}, t);
         },
         {15, 35, 45, 20},
         {25, 35, 20, 10}},
    };
    TestApp app(Small());
    const Texture texture = Picture({"wrww", "wwww"});
    const Case* current = nullptr;
    app.OnInterface([&] { current->Draw(texture); });
    for (const Case& c : cases) {
        current = &c;
        app.Frame();
        EXPECT_EQ(Extent(app), c.Whole) << c.Name;
        EXPECT_EQ(Extent(app, Red), c.RedPart) << c.Name;
    }
}

TEST(GuiDrawing, AButtonShowsItsStateUnderTheTintAndFadesWhenDisabled) {
    TestApp app(Small());
    const Gui::Style style{.Normal = {Picture({"w"})}, .Hover = {Picture({"g"})}, .Pressed = {Picture({"r"})}};
    bool enabled = true;
    app.OnInterface([&] {
        const Gui::TintScope tint({1, 1, 0});
        const Gui::EnabledScope scope(enabled);
        Gui::Button({0, 0, 50, 50}, "", style);
    });

    app.Frame();
    // The tint multiplies, so white loses its blue, while the green and red pictures have none to
    // lose and stay exact.
    EXPECT_EQ(app.Pixel(5, 5), (Color32{255, 255, 0, 255}));
    app.MoveTo({9, 9});
    EXPECT_EQ(app.Pixel(5, 5), Green);
    app.Press({9, 9});
    EXPECT_EQ(app.Pixel(5, 5), Red);
    enabled = false;
    app.Frame();
    // Half of 255 over black is 128. The pressed picture has no green, so the disabled button must
    // also have dropped its pressed look.
    EXPECT_NEAR(app.Pixel(5, 5).G, 128, 1);
}

TEST(GuiText, IsRasterisedAtItsFinalSizeAndMeasuresTheSameAtAnyScale) {
    TestApp app(Small());
    int scale = 1;
    std::vector<float> widths;
    app.OnInterface([&] {
        const Gui::ScaleScope scope(static_cast<float>(scale));
        // 48 at scale 1 and 12 at scale 4 both come to 48 pixels on the screen, so the two
        // pictures have to be equal.
        Gui::Label({0, 0, 200, 120}, "Ação ★", {.FontSize = 48 / scale});
        // Counted in the repaint alone, since the layout pass runs this callback too. Index 0 then
        // belongs to scale 1 and index 1 to scale 4.
        if (Gui::IsRepaint()) widths.push_back(Gui::MeasureWidth("Ação ★", {.FontSize = 16}));
    });

    app.Frame();
    const Image large = app.Picture();
    EXPECT_GT(Extent(app).Width, 130);
    scale = 4;
    app.Frame();

    EXPECT_TRUE(std::ranges::equal(large.Pixels(), app.Picture().Pixels()));
    EXPECT_EQ(widths[0], widths[1]);
}

TEST(GuiText, AnOutlineLooksLikeEightDarkCopiesAtAnyOpacity) {
    struct Case {
        const char* Name;
        Color Tint;
        bool Enabled;
    };
    // Where copies overlap, a faint outline darkens more than a faint merged one would.
    for (const Case& look : {Case{"opaque", Colors::White, true}, Case{"half transparent", {1, 0.9f, 0.6f, 0.5f}, true},
                             Case{"disabled", Colors::White, false}}) {
        SCOPED_TRACE(look.Name);
        TestApp app(Small());
        const Gui::Style style = Gui::LabelStyle().WithSize(17).WithBold();
        const Rect rect{5, 5, 90, 50};
        bool byHand = true;
        app.OnInterface([&] {
            const Gui::ScaleScope scale(2);
            Gui::Fill({0, 0, 100, 60}, {0.3f, 0.7f, 0.4f});
            const Gui::EnabledScope enabled(look.Enabled);
            if (!byHand) return Gui::OutlinedLabel(rect, "Guerreiro do Norte", style, look.Tint);
            for (const Vec2 by : {Vec2{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}) {
                // The copies fade with the text: at an opacity of 0.5 each dark one has 0.45. They
                // are drawn first, so that the text lies on top.
                Gui::Label(rect.Moved(by.X, by.Y), "Guerreiro do Norte", style, {0, 0, 0, 0.9f * look.Tint.A});
            }
            Gui::Label(rect, "Guerreiro do Norte", style, look.Tint);
        });

        app.Frame();
        const Image expected = app.Picture();
        byHand = false;
        app.Frame();

        const auto isClose = [](Color32 a, Color32 b) { return std::abs(a.G - b.G) <= 4; };
        EXPECT_TRUE(std::ranges::equal(expected.Pixels(), app.Picture().Pixels(), isClose));
    }
}

TEST(GuiText, WrapsBetweenWordsAndInsideOnlyOverlongOnes) {
    const TestApp app;
    const Gui::Style style{.FontSize = 20, .WordWrap = true};
    const float line = Gui::Measure("", style).Y;
    const float width = Gui::MeasureWidth("mmm mmm", style);
    // The width holds exactly two words of three letters. Trailing spaces do not wrap; four
    // letters do not fit beside three, so those words take a line each; a closing newline opens a
    // fourth, empty line.
    const std::vector<std::pair<const char*, float>> cases = {
        {"mmm mmm", 1}, {"mmm mmm    ", 1}, {"mmm mmmm mmm", 3}, {"mmmmmmmmmmmmm", 3}, {"m\n\nm\n", 4}};
    for (const auto& [text, lines] : cases)
        EXPECT_FLOAT_EQ(Gui::MeasureHeight(text, style, width), lines * line) << text;

    // With no room at all a line still takes one letter, so three letters make three lines and the
    // wrapping comes to an end.
    EXPECT_FLOAT_EQ(Gui::MeasureHeight("mmm", style, -5), 3 * line);
    EXPECT_FLOAT_EQ(Gui::MeasureHeight("mmm mmm", style.WithWrap(false), 5), line);
}

TEST(GuiText, ClippingCutsAtTheRectangleAndIsReported) {
    struct Case {
        const char* Text;
        Gui::Style Look;
        bool Overflows;
        bool CutOff;
    };
    const Gui::Style label = Gui::LabelStyle().WithSize(20).WithAlign(Gui::Anchor::MiddleCenter);
    const Rect rect{60, 40, 80, 30};
    const std::vector<Case> cases = {
        {"Wmm", label, false, false},
        {"WWW WWW", label, true, true},
        {"WWW WWW", label.WithWrap(false), true, true},
        {"WWW WWW", label.WithWrap(false).WithClip(false), true, false},
    };
    TestApp app(Small());
    const Case* current = nullptr;
    app.OnInterface([&] { Gui::Label(rect, current->Text, current->Look); });
    for (const Case& c : cases) {
        current = &c;
        app.Frame();
        const Gui::DrawnText& drawn = Gui::Toolkit::Current().DrawnTexts()[0];
        EXPECT_EQ(drawn.Overflows, c.Overflows);
        EXPECT_EQ(drawn.CutOff, c.CutOff);
        const Rect ink = Extent(app);
        EXPECT_EQ(rect.Intersection(ink) != ink, c.Overflows && !c.CutOff);
    }
}

TEST(GuiText, StaysTheSameWhileTheCachesFillAndAreEmptied) {
    TestApp app(Small());
    int round = 0;
    app.OnInterface([&] {
        Gui::Label({0, 0, 200, 50}, "Steady", {.FontSize = 20});
        if (round == 0) return;
        // A new size every round, 301 to 308, asks for other large glyphs, and the next line for a
        // long text not measured before. The clear colour keeps these letters out of the picture
        // that is compared.
        Gui::Label({0, 0, 200, 50}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {.FontSize = 300 + round}, Colors::Clear);
        Gui::Measure(std::string(12000, static_cast<char>('a' + round)), {});
    });

    app.Frame();
    const Image before = app.Picture();
    for (round = 1; round <= 8; ++round) {
        app.Frame();
        ASSERT_TRUE(std::ranges::equal(before.Pixels(), app.Picture().Pixels())) << round;
    }
}

// A changing figure, such as a count of gold, is a new text each time.
TEST(GuiText, ForgetsTextsNoLongerShownBeforeTheyHoldMuchMemory) {
    TestApp app(Small());
    int shown = 0;
    app.OnInterface([&] { Gui::Label({0, 0, 200, 50}, Text::Concat("Gold ", shown), {.FontSize = 20}); });
    // Lets the caches settle first, so that what they need anyway is not counted as growth.
    app.Frame(100);

    const std::size_t before = HeapBytes();
    std::size_t most = before;
    for (shown = 1; shown <= 5000; ++shown) {
        app.Frame();
        // Sampled along the way, since a peak that is freed before the end would otherwise go
        // unseen.
        if (shown % 50 == 0) most = std::max(most, HeapBytes());
    }
    EXPECT_LT(most - before, 2 * 1024 * 1024);
}

TEST(GuiText, NamedFontsShipAndMissingOnesFallBack) {
    TestApp app;
    const float standard = Gui::MeasureWidth("Lunaris", {});
    EXPECT_TRUE(Gui::HasFont("Fonts/MapTitle"));
    EXPECT_NE(Gui::MeasureWidth("Lunaris", {.Font = "Fonts/MapTitle"}), standard);
    EXPECT_FALSE(Gui::HasFont("Fonts/None"));
    EXPECT_EQ(Gui::MeasureWidth("Lunaris", {.Font = "Fonts/None"}), standard);
    // U+0378 is in no font, so it has the width of the box for missing glyphs.
    EXPECT_NE(Gui::MeasureWidth("⇄", {}), Gui::MeasureWidth("\u0378", {}));

    const TempFolder noAssets;
    app.Options.AssetFolder = noAssets.Path();
    app.Restart();
    app.OnInterface([] { Gui::Label({0, 0, 100, 20}, "Lunaris", {}); });
    app.Frame(2);
    EXPECT_EQ(app.TakeErrors().size(), 1U);
}

TEST(GuiBadInput, IsLoggedOnceAndTheRestOfTheFrameIsDrawn) {
    static constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    static constexpr auto UseEverywhere = [](Rect rect) {
        std::string value = "text";
        float scroll = NotANumber;
        Gui::Fill(rect, Colors::White);
        Gui::DrawTextureFit(rect, Texture::White());
        Gui::DrawSliced(rect, Texture::White(), 4);
        Gui::Button(rect, "text", Gui::LabelStyle());
        Gui::TextArea(rect, "field", value, 10, Gui::LabelStyle());
        // A list in an unusable rectangle has to clip everything inside it, or the fill that
        // follows would show up in the extent.
        const Gui::ScrollView view(rect, scroll, 500);
        Gui::Fill({0, 0, 50, 50}, Colors::White);
    };
    const std::vector<void (*)()> cases = {
        [] {
            UseEverywhere({50, 50, -20, 20});
        },
        [] {
            UseEverywhere({NotANumber, 0, 20, NotANumber});
        },
        [] {
            // 0xFF occurs nowhere in UTF-8, and 0xC3 opens a two byte sequence that the text ends
            // before finishing.
            Gui::Label({0, 0, 100, 100}, "a\xff\xc3", {}, Colors::Clear);
        },
        [] {
            Gui::Label({0, 0, 100, 100}, std::string(60'000, 'w'), Gui::LabelStyle().WithWrap(false), Colors::Clear);
        },
        [] {
            Gui::Label({0, 0, 100, 100}, std::string(60'000, 'w'), Gui::LabelStyle(), Colors::Clear);
        },
    };
    for (const auto draw : cases) {
        TestApp app(Small());
        app.OnInterface([draw] {
            draw();
            Gui::Fill({1, 2, 3, 4}, Colors::White);
        });

        // A tap runs the callback in several passes, so the same fault comes up repeatedly and
        // must still be logged only once.
        app.Tap({40, 60});

        EXPECT_EQ(app.TakeErrors().size(), 1U);
        EXPECT_EQ(Extent(app), Rect(1, 2, 3, 4));
    }
}

}  // namespace
}  // namespace Tessaril::Testing
