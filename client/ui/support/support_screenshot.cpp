/*
 * Shrinks and compresses a picture of the game until it is small enough to send, and makes a small
 * texture of it for display.
 */
#include "client/ui/support/support_screenshot.h"

#include <algorithm>

#include "base/numbers.h"
#include "platform/graphics/image_codec.h"
#include "platform/graphics/rescale.h"
#include "shared/rules/support_rules.h"

namespace Tessaril::Client {
namespace {

struct EncodingStep {
    int MaxWidth;
    int Quality;
};

constexpr EncodingStep EncodingSteps[] = {{1280, 70}, {1280, 55}, {960, 55}, {720, 50}};
constexpr int ThumbnailWidth = 256;

// Keeps the proportions and never enlarges: 1920 by 1080 at 1280 gives 1280 by 720. A very wide
// strip still gets a height of 1.
Image Scaled(const Image& source, int maxWidth) {
    if (maxWidth >= source.Width()) return source;
    const int height = RoundToInt(static_cast<float>(maxWidth) / source.Width() * source.Height());
    return Rescale(source, maxWidth, std::max(1, height));
}

Bytes EncodeWithinLimit(const Image& source) {
    // From best to worst, so the first that fits wins.
    for (const auto [maxWidth, quality] : EncodingSteps) {
        Bytes jpeg = EncodeJpeg(Scaled(source, maxWidth), quality);
        if (std::ssize(jpeg) < SupportRules::ScreenshotMaxBytes) return jpeg;
    }
    // No bytes make Exists() false.
    return {};
}

}  // namespace

SupportScreenshot EncodeScreenshot(const Image& source) {
    return {EncodeWithinLimit(source), Texture(Scaled(source, ThumbnailWidth), Filter::Bilinear)};
}

}  // namespace Tessaril::Client
