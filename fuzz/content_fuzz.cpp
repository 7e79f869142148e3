// What the content service sends: every input is tried as a sound and as a manifest.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/json.h"
#include "client/content/manifest.h"
#include "client/content/wav.h"

namespace Tessaril::Client {
namespace {

void FuzzWav(ByteSpan input) {
    try {
        const AudioClip clip = Wav::Load(input, "fuzz");
        if (clip.Samples().size() > input.size()) std::abort();
    } catch (const InvalidDataError&) {
        // The one way in which it may fail.
    }
}

void FuzzManifest(ByteSpan input) {
    try {
        const Manifest manifest = Manifest::Parse(AsText(input));
        if (manifest.Files.size() != manifest.Sizes.size()) std::abort();
    } catch (const JsonError&) {
        // Likewise.
    }
}

}  // namespace
}  // namespace Tessaril::Client

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tessaril::Client::FuzzWav({data, size});
    Tessaril::Client::FuzzManifest({data, size});
    return 0;
}
