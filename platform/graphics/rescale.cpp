#include "platform/graphics/rescale.h"

#include <algorithm>
#include <utility>

#include "platform/app/host.h"

namespace Tessaril::Platform {

Image Rescale(Image source, int width, int height) {
    Renderer& renderer = Host::Current().Graphics();
    DrawList list;
    // A bilinear sample spans two pixels, so shrinking by more than half at a time would skip some.
    do {
        const int stepWidth = std::max(width, source.Width() / 2);
        const int stepHeight = std::max(height, source.Height() / 2);
        list.Reset({0, 0, 0, 255});
        list.Add(Texture(std::move(source), Filter::Bilinear),
                 {0, 0, static_cast<float>(stepWidth), static_cast<float>(stepHeight)}, {255, 255, 255, 255});
        source = renderer.RenderToImage(list, stepWidth, stepHeight);
    } while (source.Width() != width || source.Height() != height);
    return source;
}

}  // namespace Tessaril::Platform
