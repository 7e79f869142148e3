/*
 * Keeps a picture's pixels, size and filter in one block that all copies of a handle share.
 * Changes here only touch main memory and mark rows as stale; the renderer later uploads those
 * rows.
 */
#include "platform/graphics/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tessaril::Platform {

Texture::Texture(Image image, Filter filter) {
    SetPixels(std::move(image));
    SetFiltering(filter);
}

const Texture& Texture::White() {
    static const Texture white(Image(1, 1, {255, 255, 255, 255}));
    return white;
}

// The static pointer holds one share itself, which the live count subtracts: a use count of 4
// means three textures. Copies of a handle add none.
const std::shared_ptr<const int>& Texture::Census() {
    static const auto census = std::make_shared<const int>();
    return census;
}

long Texture::LiveCount() {
    return Census().use_count() - 1;
}

void Texture::SetFiltering(Filter filter) {
    if (_shared) _shared->Filtering = filter;
}

const Image& Texture::Pixels() const {
    static const Image nothing;
    return _shared && _shared->Readable ? _shared->Source : nothing;
}

void Texture::SetPixels(Image image) {
    if (image.Empty()) {
        // Only this handle becomes "none"; other copies keep the picture.
        _shared.reset();
        return;
    }
    if (!_shared) _shared = std::make_shared<Shared>();
    // A device copy has a fixed size. One that still fits is kept and gets all its rows again.
    if (image.Width() != _shared->Width || image.Height() != _shared->Height) _shared->Device.reset();
    _shared->Width = image.Width();
    _shared->Height = image.Height();
    _shared->StaleBegin = 0;
    _shared->StaleEnd = image.Height();
    _shared->Source = std::move(image);
}

Image& Texture::EditRows(int firstRow, int rowCount) {
    if (!_shared || !_shared->Readable) throw std::logic_error("Textura sem pixels na memória.");
    Shared& shared = *_shared;
    const int begin = std::clamp(firstRow, 0, shared.Height);
    // With 10 rows, asking for 5 from row 8 gives rows 8 and 9.
    const int end = begin + std::clamp(rowCount, 0, shared.Height - begin);
    const bool wasStale = shared.StaleBegin < shared.StaleEnd;
    // One range covers all edits: 2 to 4 joined with 8 to 10 becomes 2 to 10, rows between
    // included.
    shared.StaleBegin = wasStale ? std::min(shared.StaleBegin, begin) : begin;
    shared.StaleEnd = wasStale ? std::max(shared.StaleEnd, end) : end;
    return shared.Source;
}

void Texture::MakeUnreadable() {
    if (_shared) _shared->Readable = false;
}

}  // namespace Tessaril::Platform
