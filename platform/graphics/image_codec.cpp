/*
 * Turns PNG or JPEG bytes into an image and back through SDL_image. Decoding first takes the size
 * from the raw bytes and looks for an end mark, so a cut-off or oversized file is refused before a
 * decoder unpacks it. Encoding runs through one template that writes into a growing buffer. SDL
 * surfaces start with the top row and images with the bottom one, so both directions reverse the
 * rows.
 */
#include "platform/graphics/image_codec.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "base/log.h"

namespace Tessaril::Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

/// What a file says of itself before any of it is unpacked.
struct Header {
    std::uint32_t Width;
    std::uint32_t Height;
    // Chosen together with the size, so the format that was recognised is the one that gets
    // decoded.
    SDL_Surface* (*Load)(SDL_RWops*);
};

// The first byte weighs most: 0x01 0x02 gives 258. A span of more than four bytes would lose its
// leading ones.
std::uint32_t BigEndian(ByteSpan bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

/// The decoder does not notice the end of its input, and would go on reading stale bytes.
bool ReachesLastPngChunk(ByteSpan bytes) {
    constexpr std::size_t SignatureSize = 8;
    // Length, type and checksum take four bytes each, around the data. A first chunk with 13 bytes
    // of data puts the next one at 8 + 12 + 13 = 33.
    constexpr std::uint64_t ChunkFrameSize = 12;
    // In 64 bits a huge chunk length ends the loop instead of wrapping round to an earlier offset.
    for (std::uint64_t at = SignatureSize; at + ChunkFrameSize <= bytes.size();) {
        if (AsText(bytes.subspan(at + 4, 4)) == "IEND") return true;
        at += ChunkFrameSize + BigEndian(bytes.subspan(at, 4));
    }
    return false;
}

std::optional<Header> PngHeader(ByteSpan bytes) {
    constexpr std::array<std::uint8_t, 16> Start{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (bytes.size() < Start.size() + 8 || !ReachesLastPngChunk(bytes) ||
        !std::ranges::equal(bytes.first(Start.size()), Start))
        return std::nullopt;
    return Header{BigEndian(bytes.subspan(16, 4)), BigEndian(bytes.subspan(20, 4)), IMG_LoadPNG_RW};
}

std::optional<Header> JpegHeader(ByteSpan bytes) {
    constexpr std::size_t FrameHeaderSize = 9;
    if (bytes.size() < 2 || BigEndian(bytes.first(2)) != 0xFFD8) return std::nullopt;
    // A segment is 0xFF, a marker and a two-byte length that counts itself but not the marker.
    // Length 16 at offset 2 leads to offset 20; even length 0 moves on by 2, so the loop ends.
    for (std::size_t at = 2; at + FrameHeaderSize <= bytes.size() && bytes[at] == 0xFF;) {
        const std::uint8_t marker = bytes[at + 1];
        if (marker >= 0xC0 && marker <= 0xC2) {
            // The decoder would pad a file that was cut short with grey.
            if (AsText(bytes).find("\xFF\xD9", at) == std::string_view::npos) break;
            return Header{BigEndian(bytes.subspan(at + 7, 2)), BigEndian(bytes.subspan(at + 5, 2)), IMG_LoadJPG_RW};
        }
        // Only tables and comments may be skipped: past anything else the decoder could meet another size than we do.
        const bool skippable =
            marker == 0xC4 || marker == 0xDB || marker == 0xDD || marker == 0xFE || (marker >= 0xE0 && marker <= 0xEF);
        if (!skippable) break;
        at += 2 + BigEndian(bytes.subspan(at + 2, 2));
    }
    return std::nullopt;
}

// Gives back `nullopt` so that a caller can log and leave in one `return`.
std::nullopt_t Reject(const std::string& reason) {
    Log::Error("[Tessaril] Imagem ilegível: {}", reason);
    return std::nullopt;
}

/// A stream that appends to `bytes`. SDL's own memory stream has a fixed size, and the JPEG writer overlooks its end.
Stream AppendingStream(Bytes& bytes) {
    static constexpr auto Target = [](SDL_RWops* stream) { return static_cast<Bytes*>(stream->hidden.unknown.data1); };
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) throw std::bad_alloc();
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(Target(self)->size()); };
    // Nothing moves: a seek answers with the end, which is where the next write lands.
    stream->seek = [](SDL_RWops* self, Sint64, int) { return self->size(self); };
    stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) { return std::size_t{0}; };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        const auto* first = static_cast<const std::uint8_t*>(data);
        Target(self)->insert(Target(self)->end(), first, first + size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    // Closing frees the stream but not `bytes`, which must outlive it.
    return {stream, SDL_RWclose};
}

// Works on its own copy of the image, so flipping the rows leaves the caller's pixels alone.
template <class Save>
Bytes Encode(Image image, const Save& save) {
    if (image.Empty()) throw std::runtime_error("Imagem vazia.");
    image.FlipRows();
    // The surface borrows these pixels. `image` is destroyed after it, so they stay valid
    // throughout.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(image.Pixels().data(), image.Width(), image.Height(), 32,
                                                             4 * image.Width(), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    Bytes bytes;
    if (!surface || save(surface.get(), AppendingStream(bytes).get()) != 0) {
        throw std::runtime_error(std::string("Não foi possível codificar a imagem: ") + SDL_GetError());
    }
    return bytes;
}

}  // namespace

std::optional<Image> DecodeImage(ByteSpan bytes) {
    auto header = PngHeader(bytes);
    if (!header) header = JpegHeader(bytes);
    if (!header || bytes.size() > INT_MAX) return Reject("não é um PNG nem um JPEG inteiro.");
    // A few bytes can claim a size that takes gigabytes to unpack.
    if (std::max(header->Width, header->Height) > Image::MaxSide) {
        return Reject(fmt::format("grande demais ({}x{}).", header->Width, header->Height));
    }

    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const Surface decoded(stream ? header->Load(stream.get()) : nullptr, SDL_FreeSurface);
    if (!decoded) return Reject(SDL_GetError());
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return Reject(SDL_GetError());

    Image image(rgba->w, rgba->h);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    // With three rows, the first source row lands in row 2. Stepping by the pitch skips any
    // padding at the end of a surface row.
    for (int y = image.Height() - 1; y >= 0; --y, source += rgba->pitch) {
        SDL_memcpy(image.Row(y).data(), source, image.Row(y).size_bytes());
    }
    return image;
}

Bytes EncodePng(const Image& image) {
    // The 0 leaves closing to the `Stream` that owns it; otherwise it would be closed twice.
    return Encode(image, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

Bytes EncodeJpeg(const Image& image, int quality) {
    return Encode(image, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, std::clamp(quality, 1, 100));
    });
}

}  // namespace Tessaril::Platform
