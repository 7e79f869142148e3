#pragma once

#include <cstdint>
#include <memory>

#include "platform/graphics/image.h"

namespace Tessaril::Platform {

enum class Filter : std::uint8_t { Point, Bilinear };

/// A picture to draw with, clamped at its edges. Copies share one texture, which is freed with the last of them; a
/// default-made one is "none". It reaches the graphics card when it is first drawn, so making one needs no runtime.
class Texture {
public:
    /// What a renderer keeps of a texture on the graphics card.
    struct DeviceCopy {
        virtual ~DeviceCopy() = default;
    };

    Texture() = default;
    /// An empty image gives "none".
    explicit Texture(Image image, Filter filter = Filter::Point);

    /// One opaque white pixel, for plain fills.
    static const Texture& White();

    /// How many textures exist, for finding leaks.
    static long LiveCount();

    explicit operator bool() const { return _shared != nullptr; }
    /// Whether both are the same texture.
    bool operator==(const Texture&) const = default;

    int Width() const { return _shared ? _shared->Width : 0; }
    int Height() const { return _shared ? _shared->Height : 0; }

    Filter Filtering() const { return _shared ? _shared->Filtering : Filter::Point; }
    void SetFiltering(Filter filter);

    /// Empty for "none" and after `MakeUnreadable`.
    const Image& Pixels() const;
    /// Replaces the picture, and with it the size.
    void SetPixels(Image image);
    /// The pixels, for changing rows `firstRow` to `firstRow + rowCount - 1` in place; only those are uploaded again.
    /// Throws `std::logic_error` for "none" or an unreadable texture.
    Image& EditRows(int firstRow, int rowCount);

    /// Lets go of the pixels in main memory as soon as the graphics card has them.
    void MakeUnreadable();

private:
    friend class Renderer;

    /// Every texture holds a share of this, which so counts them.
    static const std::shared_ptr<const int>& Census();

    struct Shared {
        std::shared_ptr<const int> Counted = Census();
        Image Source;
        int Width = 0;
        int Height = 0;
        Filter Filtering = Filter::Point;
        bool Readable = true;
        /// The rows that changed since the last upload.
        int StaleBegin = 0;
        int StaleEnd = 0;
        std::unique_ptr<DeviceCopy> Device;
    };

    std::shared_ptr<Shared> _shared;
};

}  // namespace Tessaril::Platform
