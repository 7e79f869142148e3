/*
 * Collects a frame's quads in one growing array and splits them into batches by texture and clip.
 * `Add` builds a single quad through `Append`, which reserves the space and extends or opens a
 * batch.
 */
#include "platform/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

namespace Tessaril::Platform {
namespace {

/// Also turns "not a number" into 0.
float ToUnitRange(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

}  // namespace

void DrawList::Reset(Color32 background) {
    _background = background;
    _clip.reset();
    _batches.clear();
    _quadCount = 0;
}

void DrawList::Add(const Texture& texture, Rect area, Color32 tint, Rect uv) {
    const float right = area.Right();
    const float bottom = area.Bottom();
    if (!texture || area.Empty() || !std::isfinite(right) || !std::isfinite(bottom)) return;

    const float uLeft = ToUnitRange(uv.X);
    const float uRight = ToUnitRange(uv.X + uv.Width);
    const float vBottom = ToUnitRange(uv.Y);
    // V counts upwards, so the top corners take the larger V of a normal `uv`.
    const float vTop = ToUnitRange(uv.Y + uv.Height);
    Append(texture, 1)[0] = {{
        {area.X, area.Y, tint, uLeft, vTop},
        {right, area.Y, tint, uRight, vTop},
        {right, bottom, tint, uRight, vBottom},
        {area.X, bottom, tint, uLeft, vBottom},
    }};
}

std::span<Quad> DrawList::Append(const Texture& texture, std::size_t count) {
    if (count == 0) return {};
    const std::size_t first = _quadCount;
    // At least doubles, so growth is rare: with 4 slots full, one more quad makes 8. Growing may
    // move the array, which invalidates spans given out earlier.
    if (first + count > _quads.size()) _quads.resize(std::max(first + count, 2 * _quads.size()));
    // Only the last batch can be extended, which preserves drawing order: A, A, B, A makes three
    // batches.
    if (_batches.empty() || _batches.back().Source != texture || _batches.back().Clip != _clip) {
        _batches.push_back({texture, _clip, first, 0});
    }
    _batches.back().QuadCount += count;
    _quadCount += count;
    return {_quads.data() + first, count};
}

}  // namespace Tessaril::Platform
