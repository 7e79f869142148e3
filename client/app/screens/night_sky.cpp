/*
 * Paints a night sky in layers over the whole screen: ground if there is no backdrop, overlay,
 * twinkling stars, moon and vignette. The stars are scattered once and kept; what moves is
 * computed from the clock, so no state has to be advanced between frames. The order of the layers
 * matters, as later ones cover earlier ones.
 */
#include "client/app/screens/night_sky.h"

#include <array>
#include <cmath>

#include "base/random.h"
#include "client/kit/skin_textures.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/gui/gui.h"

namespace Tessaril::Client {
namespace {

struct Star {
    Vec2 Place;  ///< In fractions of the screen.
    bool Large = false;
    float TwinkleRate = 0;
};

using Stars = std::array<Star, 80>;

Stars ScatterStars() {
    // A fixed seed gives the same sky at each start. Another draw inside the loop would shift the
    // stars after it.
    Random random(42);
    const auto next = [&random] { return static_cast<float>(random.NextDouble()); };
    Stars stars;
    for (Star& star : stars) {
        star.Place.X = next();
        // A draw of 0.5 lands at about 0.18 of the height, and none falls below 0.6.
        star.Place.Y = std::pow(next(), 1.7f) * 0.6f;  // Crowded towards the top.
        star.Large = next() < 0.18f;
        star.TwinkleRate = 1.5f * next() + 0.5f;
    }
    return stars;
}

void DrawStars(Rect screen, float now) {
    static const Stars stars = ScatterStars();
    // A height of 1080 gives small stars of 3 pixels and large ones of 6.
    const float smallSize = std::max(1.0f, RoundHalfEven(screen.Height / 360));
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const Star& star = stars[i];
        const float size = star.Large ? 2 * smallSize : smallSize;
        // Swings between 0.35 and 1; adding the index keeps stars of similar rates out of step.
        const float brightness = std::abs(std::sin(now * star.TwinkleRate + i)) * 0.65f + 0.35f;
        Gui::Fill({RoundHalfEven(screen.Width * star.Place.X), RoundHalfEven(screen.Height * star.Place.Y), size, size},
                  {0.9f, 0.93f, 1, brightness});
    }
}

}  // namespace

void DrawNightSky(bool hasBackdrop) {
    if (!Gui::IsRepaint()) return;
    const Gui::ScreenScope inPixels;
    const Rect screen(0, 0, Screen::Width(), Screen::Height());
    const float now = Time::Now();

    if (!hasBackdrop) Gui::Fill(screen, {0.05f, 0.06f, 0.12f});
    Gui::DrawTexture(screen, UiSkin::NightOverlay());
    DrawStars(screen, now);

    const float moonSize = 0.46f * screen.Height;
    // The moon sways between 0.046 and 0.034 of the height above the screen's top edge, once in
    // about 25 seconds.
    const float moonTop = screen.Height * (0.006f * std::sin(0.25f * now) - 0.04f);
    Gui::DrawTexture({0.04f * screen.Width, moonTop, moonSize, moonSize}, UiSkin::Lumo());
    Gui::DrawTexture(screen, UiSkin::Vignette());
}

}  // namespace Tessaril::Client
