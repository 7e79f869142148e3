#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/graphics/texture.h"

namespace Tessaril::Platform {

/// X and Y are pixels from the top-left corner of the screen. U and V lie in 0..1, V counting from the texture's
/// bottom.
struct Vertex {
    float X;
    float Y;
    Color32 Tint;
    float U;
    float V;
};

/// Top-left, top-right, bottom-right and bottom-left corner of the picture.
using Quad = std::array<Vertex, 4>;

/// Whole pixels from the top-left corner of the screen; `Right` and `Bottom` are exclusive.
struct ClipBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const ClipBox&) const = default;
};

/// Everything one frame shows, in drawing order. Its memory is reused from frame to frame, and neighbouring quads with
/// the same texture and clip merge into one batch.
class DrawList {
public:
    struct Batch {
        Texture Source;
        std::optional<ClipBox> Clip;
        std::size_t FirstQuad = 0;
        std::size_t QuadCount = 0;
    };

    /// Starts a new picture over `background`, without a clip.
    void Reset(Color32 background);

    /// Holds for the quads added from now on.
    void SetClip(std::optional<ClipBox> clip) { _clip = clip; }

    /// Draws the part `uv` of `texture` (fractions from its bottom-left corner) over `area`. Nothing is drawn for
    /// "none", or for an area that is empty, negative or not finite.
    void Add(const Texture& texture, Rect area, Color32 tint, Rect uv = {0, 0, 1, 1});

    /// Room for `count` quads of `texture`. The caller fills in all of them before its next call.
    std::span<Quad> Append(const Texture& texture, std::size_t count);

    Color32 Background() const { return _background; }
    std::span<const Quad> Quads() const { return {_quads.data(), _quadCount}; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    Color32 _background{0, 0, 0, 255};
    std::optional<ClipBox> _clip;
    std::vector<Batch> _batches;
    /// Never shrinks, so that appending does not clear memory that is about to be written.
    std::vector<Quad> _quads;
    std::size_t _quadCount = 0;
};

}  // namespace Tessaril::Platform
