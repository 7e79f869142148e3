/*
 * Turns the bytes of a WAVE file into float samples; integer samples land within -1..1. `Load`
 * walks the chunks, keeps the latest format it meets and hands the first data chunk to `Decode`,
 * which checks the format and converts sample by sample. Chunks after the data are not read.
 */
#include "client/content/wav.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/text_fill.h"

namespace Tessaril::Client::Wav {
namespace {

constexpr std::size_t ShortestFile = 44;
constexpr std::size_t FirstChunk = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t FormatSize = 16;

// Format codes, read as signed: 65534 is -2.
constexpr int IntegerPcm = 1;
constexpr int IeeeFloat = 3;
constexpr int Extensible = -2;

constexpr const char* NotWav = "não é WAV";
constexpr const char* NoData = "WAV sem dados";

struct Format {
    int Code = IntegerPcm;
    int Channels = 1;
    int SampleRate = 44100;
    int Bits = 16;
};

/// A signed little-endian number of `Size` bytes.
template <std::size_t Size>
std::int32_t ReadSigned(ByteSpan bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // Each byte enters at the top and pushes the earlier ones down: 34 12 in hex gives 0x34000000,
    // then 0x12340000. The final shift by 16 brings that to 0x1234 and copies the sign bit down.
    for (std::size_t i = 0; i < Size; ++i) value = value >> 8 | std::uint32_t{bytes[offset + i]} << 24;
    return static_cast<std::int32_t>(value) >> (32 - 8 * Size);
}

Format ReadFormat(ByteSpan chunk) {
    if (chunk.size() < FormatSize) throw InvalidDataError(NotWav);
    return {.Code = ReadSigned<2>(chunk, 0),
            .Channels = ReadSigned<2>(chunk, 2),
            .SampleRate = ReadSigned<4>(chunk, 4),
            .Bits = ReadSigned<2>(chunk, 14)};
}

float SampleAt(ByteSpan data, std::size_t offset, const Format& format) {
    switch (format.Bits) {
        // Eight-bit samples are unsigned with silence at 128, so 0 becomes -1 and 255 about 0.99.
        case 8: return static_cast<float>(data[offset] - 128) / 128;
        case 16: return static_cast<float>(ReadSigned<2>(data, offset)) / 32768;
        case 24: return static_cast<float>(ReadSigned<3>(data, offset)) / 8388608;
        case 32: {
            const std::int32_t bits = ReadSigned<4>(data, offset);
            return format.Code == IeeeFloat ? std::bit_cast<float>(bits) : static_cast<float>(bits) / 2147483648.0f;
        }
        default: return 0;
    }
}

AudioClip Decode(ByteSpan data, const Format& format, std::string name) {
    if (format.Channels < 1) throw InvalidDataError(NoData);
    if (format.Code != IntegerPcm && format.Code != IeeeFloat && format.Code != Extensible) {
        throw InvalidDataError(Text::Fill("formato {0} não suportado", format.Code));
    }
    // At least 8 bits keeps the sample size below from being 0, which would divide by zero.
    if (format.Bits < 8 || format.SampleRate < 1) throw InvalidDataError(NoData);

    const auto sampleSize = static_cast<std::size_t>(format.Bits / 8);
    // Bytes left over after the last whole sample are dropped.
    std::vector<float> samples(data.size() / sampleSize);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = SampleAt(data, i * sampleSize, format);
    return {std::move(name), std::move(samples), format.Channels, format.SampleRate};
}

}  // namespace

AudioClip Load(ByteSpan bytes, std::string name) {
    if (bytes.size() < ShortestFile || bytes[0] != 'R' || bytes[1] != 'I' || bytes[8] != 'W') {
        throw InvalidDataError(NotWav);
    }

    // These defaults stand when the data chunk comes before any format chunk.
    Format format;
    for (std::size_t offset = FirstChunk; offset + ChunkHeaderSize <= bytes.size();) {
        const std::string_view id = AsText(bytes.subspan(offset, 4));
        const std::int32_t declaredSize = ReadSigned<4>(bytes, offset + 4);
        if (declaredSize < 0) break;

        const ByteSpan rest = bytes.subspan(offset + ChunkHeaderSize);
        // A chunk that claims more bytes than the file has is cut to what is left, so a truncated
        // recording still decodes.
        const ByteSpan chunk = rest.first(std::min(static_cast<std::size_t>(declaredSize), rest.size()));
        if (id == "data") return Decode(chunk, format, std::move(name));
        if (id == "fmt ") format = ReadFormat(chunk);
        // Chunks start at even offsets: one of 5 bytes moves the offset by 8 + 5 + 1 = 14.
        offset += ChunkHeaderSize + chunk.size() + chunk.size() % 2;
    }
    throw InvalidDataError(NoData);
}

}  // namespace Tessaril::Client::Wav
