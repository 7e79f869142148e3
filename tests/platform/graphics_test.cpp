/*
 * Renders small scenes and images and compares their pixels with values worked out in advance. The
 * scene tests start an app with a tiny screen, add a camera that maps a world unit to a whole
 * number of pixels, place sprites and draw a frame; a change to the scene shows only after the
 * next frame. Two vertical directions are in use: images and the camera count from the bottom,
 * app.Pixel from the top.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/screen.h"
#include "platform/graphics/image_codec.h"
#include "platform/graphics/rescale.h"
#include "platform/scene/sprite_renderer.h"
#include "tests/support/test_app.h"

namespace Tessaril::Testing {
namespace {

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Black{0, 0, 0, 255};

/// A colour that tells every pixel from its neighbours.
Color32 Pattern(int x, int y) {
    // Both factors are odd, so the bytes may wrap past 255 and still not repeat within 256 pixels.
    return {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11), 200, 255};
}

Image Patterned(int width, int height, int left = 0, int bottom = 0) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.At(x, y) = Pattern(left + x, bottom + y);
    }
    return image;
}

Camera& AddCamera(float pixelsPerUnit, Vec2 eye = {}) {
    Camera& camera = Scene::Create("camera", {eye, -10}).Add<Camera>();
    camera.OrthographicSize = static_cast<float>(Screen::Height()) / (2 * pixelsPerUnit);
    return camera;
}

/// One world unit wide.
SpriteRenderer& AddSquare(Color32 color, Vec3 position, int order = 0) {
    const Sprite sprite = Sprite::Whole(Texture(Image(1, 1, color)), Pivot::Center, 1);
    return Scene::Create("square", position).Add<SpriteRenderer>(sprite, order);
}

TEST(Sprites, SortByOrderThenNearerThenCreation) {
    TestApp app({.Width = 50, .Height = 10});
    AddCamera(10);
    SpriteRenderer& filler = AddSquare(White, {2, 0, 0});
    // The camera stands at z = -10, so a smaller z is nearer. Order outranks depth: this square
    // lies farther away than the red one and still covers it.
    AddSquare(Green, {-2, 0, 5}, 1);
    AddSquare(Red, {-2, 0, -5}, 0);
    AddSquare(Green, {-1, 0, -0.01f});
    AddSquare(Red, {-1, 0, 0});
    AddSquare(Green, {1, 0, 0});
    AddSquare(Red, {1, 0, 0}).Enabled = false;
    AddSquare(Red, {0, 0, 0});
    AddSquare(Green, {0, 0, 0});
    // Removing an old renderer moves the newest into its slot, which must not change who is on top.
    filler.Object().Destroy();
    app.Frame();
    for (const int x : {5, 15, 25, 35}) EXPECT_EQ(app.Pixel(x, 5), Green) << x;
    EXPECT_EQ(app.Pixel(45, 5), Black);
}

TEST(Sprites, ChunksFarFromTheOriginAreExactAndSeamless) {
    constexpr int Side = 32;
    struct Case {
        int Width, Height, Scale;
    };
    for (const auto [width, height, scale] : {Case{40, 30, 1}, {41, 31, 1}, {81, 60, 2}, {100, 91, 3}, {130, 121, 5}}) {
        TestApp app({.Width = width, .Height = height});
        const auto pixelsPerUnit = static_cast<float>(Side * scale);
        const Vec2 joint{2049, -1537};
        // The corner shared by the four chunks sits 3 pixels left of the eye and 2 above it, so
        // that all of them are in view.
        AddCamera(pixelsPerUnit, joint + Vec2(3, -2) / pixelsPerUnit);
        for (const int row : {0, 1}) {
            for (const int column : {0, 1}) {
                const Texture chunk(Patterned(Side, Side, column * Side, row * Side));
                Scene::Create("chunk", {joint + Vec2(column - 1, row), 0})
                    .Add<SpriteRenderer>(Sprite::Whole(chunk, Pivot::TopLeft, Side));
            }
        }
        app.Frame();

        // An odd screen has no middle pixel, so the picture may lie one pixel to either side.
        const auto isExactAt = [&](int left, int bottom) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    if (app.Picture().At(x, y) != Pattern((left + x) / scale, (bottom + y) / scale)) return false;
                }
            }
            return true;
        };
        // The screen's left edge within the scaled pattern: 32 + 3 - 20 = 15 for a width of 40 at
        // scale 1. Dividing by the scale then finds the pattern pixel.
        const int left = Side * scale + 3 - width / 2;
        const int bottom = Side * scale - 2 - height / 2;
        EXPECT_TRUE(isExactAt(left, bottom) || isExactAt(left - width % 2, bottom) ||
                    isExactAt(left, bottom - height % 2) || isExactAt(left - width % 2, bottom - height % 2))
            << width << "x" << height << " at " << scale;
    }
}

TEST(Sprites, AreCutTurnedAboutTheirPivotAndTinted) {
    TestApp app({.Width = 40, .Height = 40});
    AddCamera(10).Background = Color(Blue);
    Image sheet(3, 2, Black);
    sheet.At(1, 1) = Red;
    sheet.At(2, 1) = White;
    SceneObject& object = Scene::Create("arrow");
    object.LocalRotation = 90;
    // The quarter turn stands the strip upright above the screen's centre and to its right, red
    // below white.
    object.Add<SpriteRenderer>(Sprite{Texture(sheet), {1, 1, 2, 1}, Pivot::TopLeft, 1}).Tint = {1, 1, 0, 0.6f};
    app.Frame();
    // 0.6 of red over 0.4 of blue gives 0.6 * 255 = 153 and 0.4 * 255 = 102. The tint has no blue,
    // so the white pixel in the next check turns yellow before it is blended.
    EXPECT_EQ(app.Pixel(20, 19), (Color32{153, 0, 102, 255}));
    EXPECT_EQ(app.Pixel(29, 0), (Color32{153, 153, 102, 255}));
    EXPECT_EQ(app.Pixel(19, 19), Blue);
    EXPECT_EQ(app.Pixel(20, 20), Blue);
}

TEST(Sprites, OffScreenOnesAreCulledAndNeighboursMerge) {
    TestApp app({.Width = 40, .Height = 40});
    AddCamera(10);
    const Sprite sprite = Sprite::Whole(Texture::White(), Pivot::Center, 1);
    // The view reaches 2 units to either side and a sprite 0.5 from its centre. At 2.5 it only
    // touches the edge, at 2.4 one pixel column shows, so -2.4, 0 and 2.4 remain.
    for (const float x : {-2.5f, -2.4f, 0.0f, 2.4f, 2.5f, NAN, INFINITY}) {
        Scene::Create("sprite", {x, 0, 0}).Add<SpriteRenderer>(sprite);
    }
    app.Frame();
    EXPECT_EQ(ScreenState::Current().Picture.Quads().size(), 3u);
    EXPECT_EQ(ScreenState::Current().Picture.Batches().size(), 1u);
}

TEST(Camera, ConvertsBetweenScreenAndWorld) {
    const TestApp app;
    const Camera& camera = AddCamera(64, {10, -20});
    EXPECT_EQ(Camera::Main(), &camera);
    // One unit right of the eye and two below it: 640 + 64 = 704 and 360 - 2 * 64 = 232, with y
    // counted upwards.
    EXPECT_EQ(camera.WorldToScreen({11, -22, 0}), Vec2(704, 232));
    EXPECT_EQ(camera.ScreenToWorld({704, 232}).XY(), Vec2(11, -22));
}

TEST(Textures, ChangesReachTheScreen) {
    TestApp app({.Width = 16, .Height = 8});
    AddCamera(8);
    Texture texture(Image(2, 2, Black));
    Scene::Create("sprite", {-0.5f, 0, 0}).Add<SpriteRenderer>(Sprite::Whole(texture, Pivot::Center, 2));
    app.Frame();
    EXPECT_EQ(app.Pixel(3, 0), Black);

    texture.EditRows(1, 1).At(0, 1) = White;
    app.Frame();
    EXPECT_EQ(app.Pixel(3, 0), White);
    EXPECT_EQ(app.Pixel(3, 7), Black);

    texture.MakeUnreadable();
    app.Frame();
    EXPECT_TRUE(texture.Pixels().Empty());
    EXPECT_EQ(app.Pixel(3, 0), White);

    texture.SetFiltering(Filter::Bilinear);
    app.Frame();
    // A texel is 4 pixels wide, so the centre of pixel 3 lies 3.5 / 4 - 0.5 = 0.375 of the way
    // from white to black, and white keeps 0.625 * 255 = 159.
    EXPECT_NEAR(app.Pixel(3, 0).R, 159, 2);
}

TEST(DrawList, ClipsAndSkipsRectanglesThatCannotBeDrawn) {
    TestApp app;
    DrawList list;
    for (const Rect bad : {Rect(4, 4, -4, -4), Rect(NAN, 0, 4, 4), Rect(0, 0, INFINITY, 4)}) {
        list.Add(Texture::White(), bad, Red);
    }
    EXPECT_TRUE(list.Quads().empty());
    // This box lets through one pixel, column 1 of the top row, which is row 3 of the image. The
    // box set later has no width, so its rectangle leaves no trace.
    list.SetClip(ClipBox{1, 0, 2, 1});
    list.Add(Texture::White(), {0, 0, 4, 4}, Green, {-1, -1, 3, 3});
    list.SetClip(ClipBox{3, 3, 3, 1});
    list.Add(Texture::White(), {0, 0, 4, 4}, Red);
    const Image image = app.Machine.Graphics().RenderToImage(list, 4, 4);
    EXPECT_EQ(image.At(1, 3), Green);
    EXPECT_EQ(std::ranges::count(image.Pixels(), Black), 15);
}

TEST(Rescale, AveragesEveryPixelAndStaysUpright) {
    const TestApp app;
    Image source(64, 32, Black);
    for (int y = 16; y < 32; ++y) {
        for (int x = 0; x < 64; x += 8) source.At(x, y) = White;
    }
    const Image small = Rescale(source, 8, 2);
    ASSERT_EQ(small.Width(), 8);
    // Each target pixel averages a block of 8 by 16, where one column in eight is white: 255 / 8
    // is about 32.
    EXPECT_NEAR(small.At(3, 1).R, 32, 2);
    EXPECT_EQ(small.At(3, 0), Black);
}

TEST(ImageCodec, RoundTrips) {
    Image image = Patterned(33, 17);
    image.At(2, 0).A = 100;
    EXPECT_TRUE(std::ranges::equal(DecodeImage(EncodePng(image)).value().Pixels(), image.Pixels()));

    const Bytes fine = EncodeJpeg(image, 95);
    EXPECT_LT(EncodeJpeg(image, 20).size(), fine.size());
    EXPECT_NEAR(DecodeImage(fine).value().At(20, 3).G, image.At(20, 3).G, 6);
}

TEST(ImageCodec, RejectsDamagedAndHugeImages) {
    TestApp app;
    const Bytes png = EncodePng(Patterned(16, 16));
    Bytes hugePng = png;
    // Byte 18 is the third of the four width bytes in a PNG header, so 16 becomes 0xEA10 = 59920.
    hugePng[18] = 0xEA;
    Bytes corruptPng = png;
    corruptPng[png.size() / 2] ^= 0xFF;
    const Bytes jpeg = EncodeJpeg(Patterned(16, 16), 50);
    Bytes hugeJpeg = jpeg;
    // After the marker come two length bytes and one of precision, so byte 5 is the high byte of
    // the height, which also becomes 59920.
    std::ranges::search(hugeJpeg, Bytes{0xFF, 0xC0})[5] = 0xEA;

    for (const Bytes& bytes : {Bytes(), Bytes(100, 'x'), Bytes(png.begin(), png.begin() + 60), corruptPng,
                               Bytes(jpeg.begin(), jpeg.end() - 8), hugePng, hugeJpeg}) {
        EXPECT_FALSE(DecodeImage(bytes));
        EXPECT_EQ(app.TakeErrors().size(), 1u);
    }
    EXPECT_EQ(app.CountLogged("grande demais"), 2);
}

}  // namespace
}  // namespace Tessaril::Testing
