/*
 * Checks the generated textures, the text fitting and the item icons from which the interface is
 * drawn. Single pixels are compared with their expected colours, text is fitted into rooms
 * measured with the same font, and item art is looked up before and after the art cache is
 * cleared. The last test draws icons and widgets on one sheet at two scales and fails if a text
 * was cut off. Tests that measure, store or draw keep a TestApp alive meanwhile; the pixel test
 * does without one.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text_fill.h"
#include "client/content/content_store.h"
#include "client/kit/hud.h"
#include "client/kit/ui_skin.h"
#include "platform/graphics/image_codec.h"
#include "platform/gui/gui.h"
#include "tests/support/test_app.h"

namespace Tessaril::Client {
namespace {

using Testing::TestApp;

TEST(SkinTextures, FollowTheirFormulas) {
    struct Case {
        const char* Name;
        const Texture& Picture;
        int X;
        int Y;
        Color32 Expected;
    };
    // Y counts from the bottom, as the gradient and night rows show. Empty braces expect a fully
    // transparent pixel. A pie of 0.25 is filled at (45, 45) and empty at (45, 20), so it starts
    // at the top and runs clockwise through the upper right quarter.
    const Case cases[] = {
        {"frame corner", UiSkin::StoneBar(true), 23, 0, {}},
        {"frame, lit top", UiSkin::StoneBar(true), 22, 22, UiSkin::ThGoldLight},
        {"frame, dark bottom", UiSkin::StoneBar(true), 12, 1, UiSkin::ThGoldDark},
        {"frame, inner outline", UiSkin::StoneSlot(false), 4, 12, UiSkin::Outline},
        {"slot shadow", UiSkin::Slot(), 22, 22, Color32::FromPacked(0xf50e0705)},
        {"slot light", UiSkin::Slot(), 22, 1, Color32::FromPacked(0xf578584e)},
        {"gradient bottom", UiSkin::Gradient(), 0, 0, {158, 158, 158, 255}},
        {"gradient top", UiSkin::Gradient(), 0, 11, {228, 228, 228, 255}},
        {"joystick ring", UiSkin::JoystickBase(), 31, 2, {124, 124, 134, 255}},
        {"night bottom", UiSkin::NightOverlay(), 0, 0, {10, 14, 38, 107}},
        {"night top", UiSkin::NightOverlay(), 0, 63, {10, 14, 58, 219}},
        {"inside the crater at (78.2, 61.4)", UiSkin::Lumo(), 78, 61, {221, 217, 191, 255}},
        {"icon top right", UiSkin::IconSword(), 15, 15, UiSkin::Outline},
        {"mana potion", UiSkin::IconManaPotion(), 5, 7, {110, 170, 240, 255}},
        {"below a short icon", UiSkin::IconSkull(), 7, 0, {}},
        {"cut corner", Hud::FrameTexture(false), 1, 1, {}},
        {"gem", Hud::FrameTexture(false), 34, 5, Color32::FromPacked(0xffffd6aa)},
        {"hot gem arm", Hud::FrameTexture(true), 4, 34, UiSkin::ThGoldLight},
        {"pie runs clockwise", Hud::PieTexture(0.25f), 45, 45, {0, 0, 5, 158}},
        {"pie ends", Hud::PieTexture(0.25f), 45, 20, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Picture.Pixels().At(c.X, c.Y), c.Expected) << c.Name;
}

TEST(SkinText, ShrinksBeforeItCuts) {
    TestApp app;
    const Gui::Style style = UiSkin::Label(20, Colors::White);
    // Accents and the emoji take several bytes, so a cut made by bytes could split a character.
    const std::string text = "Poção de vida 😀 pequena";
    const auto width = [&](std::string_view part, int size) {
        // Rounded up, so that the room passed to Fit is not a fraction of a pixel too small for
        // the text it was measured from.
        return std::ceil(Gui::MeasureWidth(part, style.WithSize(size)));
    };
    const auto fit = [&](float room, float minScale = UiSkin::FitMinScale) {
        const UiSkin::FittedText& fitted = UiSkin::Fit(text, style, room, minScale);
        return std::pair(fitted.Text, fitted.FontSize);
    };

    EXPECT_EQ(fit(width(text, 20)), std::pair(text, 20));
    EXPECT_EQ(fit(width(text, 17)), std::pair(text, 17));
    // The whole text no longer fits at 15, the smallest size the default scale allows from 20, so
    // words are dropped. The space ahead of the ellipsis goes too.
    EXPECT_EQ(fit(width("Poção de vida…", 15)), std::pair(std::string("Poção de vida…"), 15));
    EXPECT_EQ(fit(-5), std::pair(std::string("…"), 15));
    // A scale of 0.1 would ask for size 2, but the size stops at 8. Negative room is accepted and
    // leaves the ellipsis alone.
    EXPECT_EQ(fit(-5, 0.1f).second, 8);
}

TEST(SkinIcons, AnItemFallsBackToItsKindUntilItsArtIsCleared) {
    TestApp app;
    ContentStore::Store("Items/zz.json", AsBytes(R"([{"id":"bow_test","slot":"main_hand"}])"), "");
    EXPECT_EQ(UiSkin::ItemIcon("bow_test"), UiSkin::SlotIcon(EquipmentSlotIcon::Bow));
    EXPECT_EQ(UiSkin::ItemIcon("../unknown"), UiSkin::IconBag());

    ContentStore::Store("ItemIcons/bow_test.png", EncodePng(Image(5, 5)), "");
    // The lookup before the art was stored is remembered, so the generated icon, 16 wide, is still
    // returned. Storing the file is not enough: ClearItemArt has to run before the new art, 5
    // wide, appears.
    EXPECT_EQ(UiSkin::ItemIcon("bow_test").Width(), 16);
    UiSkin::ClearItemArt();
    EXPECT_EQ(UiSkin::ItemIcon("bow_test").Width(), 5);
}

void DrawIcons(Vec2 at) {
    using namespace UiSkin;
    std::vector<Texture> icons{IconBook(),      IconLock(),      IconMenu(),       IconGear(), IconStar(),
                               IconSkull(),     IconTarget(),    IconMount(),      IconChat(), IconScroll(),
                               IconFort(),      IconTemple(),    IconRespawn(),    IconShop(), IconQuestReady(),
                               IconQuestTalk(), Hud::IconDove(), Hud::IconSwords()};
    // The numbers 0 to 17 are cast straight to icon kinds, so a kind added to the enum needs a
    // higher limit here to be drawn. With the 18 icons above this makes 36, or three rows of
    // twelve.
    for (int kind = 0; kind < 18; ++kind) icons.push_back(SlotIcon(static_cast<EquipmentSlotIcon>(kind)));
    for (int i = 0; const Texture& icon : icons) {
        const int row = i / 12;
        // The index moves on inside this expression, after the row was computed from its old
        // value. The comparison with 1 on the next line therefore picks out the first icon.
        const Rect cell(at.X + 64 * (i++ % 12), at.Y + 64 * row, 60, 60);
        Draw9(cell, StoneSlot(i == 1), 8);
        Gui::DrawTexture(cell.Inset(6), icon);
    }
}

void DrawWidgets(Vec2 at) {
    // Positions below are relative to this group. Three icon rows of 64 from y = 32 end at 224,
    // just above the 236 at which the test places the widgets.
    const Gui::Group origin({at.X, at.Y, 800, 260});
    const Gui::Style caption = UiSkin::Label(11, UiSkin::TextLight, Gui::Anchor::MiddleCenter, true);
    UiSkin::FitButton({0, 0, 150, 44}, "Button", UiSkin::Button(19));
    UiSkin::FitButton({156, 0, 150, 44}, "A caption that is much too long", UiSkin::ButtonOn(19));
    Gui::Label({312, 0, 150, 44}, "Field", UiSkin::Field(19));
    UiSkin::Draw9({468, 0, 90, 44}, UiSkin::StoneBar(false), 8);
    UiSkin::Draw9({564, 0, 90, 44}, UiSkin::StoneBar(true), 8);
    UiSkin::Draw9({660, 0, 90, 44}, UiSkin::Panel(), 8);

    UiSkin::Bar({0, 56, 220, 22}, 0.6f, {0.85f, 0.2f, 0.2f}, "60 / 100", caption);
    Hud::Bar({230, 58, 220, 18}, 0.7f, {0.3f, 0.5f, 1}, "70 / 100", caption);
    // A share of 0.001 fills 0.14 of a unit of the 140 wide bar, the case in which the filled part
    // is thinner than a pixel.
    Hud::Bar({460, 58, 140, 18}, 0.001f, {0.3f, 0.8f, 0.3f});
    Hud::Badge({610, 56, 22, 22}, "123456");

    Hud::RoundButton({8, 100, 80, 80}, UiSkin::IconSword(), {.Caption = "Attack", .CaptionStyle = &caption});
    Hud::RoundButton({108, 100, 80, 80}, UiSkin::IconBag(), {.Highlighted = true, .Badge = "12"});
    {
        // The braces end the disabled state after one button; without them the widgets that follow
        // would be drawn disabled too.
        const Gui::EnabledScope off(false);
        Hud::RoundButton({208, 100, 80, 80}, UiSkin::IconPotion(), {.Badge = "0", .BadgeLeft = true});
    }
    Hud::Ring({300, 100, 80, 80});
    Hud::Cooldown({300, 100, 80, 80}, 0.6f);
    UiSkin::IconButton({392, 100, 80, 80}, UiSkin::IconBook(), "Spells", UiSkin::Button(19), caption);
    Gui::DrawTexture({484, 100, 80, 80}, UiSkin::JoystickBase());
    Gui::DrawTexture({504, 120, 40, 40}, UiSkin::JoystickKnob());
    Gui::DrawTexture({566, 90, 100, 100}, UiSkin::Lumo());
    Hud::Panel({672, 100, 80, 80}, true);
}

/// Set TESSARIL_PICTURES to a folder to look at the sheets.
TEST(SkinSheet, DrawsEverythingWithoutLosingText) {
    for (const float scale : {1.0f, 1.5f}) {
        TestApp app;
        app.OnInterface([scale] {
            const Gui::ScaleScope scaled(scale);
            UiSkin::DrawWoodPanel({10, 10, 810, 440});
            DrawIcons({32, 32});
            DrawWidgets({32, 236});
        });
        app.Frame();
        // Captions that were shortened to fit pass, as for the overlong button. What fails here is
        // text that reached the drawing step and did not fit its rectangle.
        for (const Gui::DrawnText& text : app.Texts()) EXPECT_FALSE(text.CutOff) << text.Text;
        EXPECT_TRUE(app.Shows("123456"));
        // Without the variable no picture is written. With it the two scales give skin-100.png and
        // skin-150.png, so neither overwrites the other.
        if (const char* folder = std::getenv("TESSARIL_PICTURES")) {
            app.SavePng(Files::Join(folder, Text::Concat("skin-", RoundToInt(100 * scale), ".png")));
        }
    }
}

}  // namespace
}  // namespace Tessaril::Client
