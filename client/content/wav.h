#pragma once

#include <string>

#include "base/bytes.h"
#include "platform/audio/audio_clip.h"

namespace Tessaril::Client::Wav {

/// Decodes a RIFF WAVE file of integer or floating-point samples. Raises `InvalidDataError` for anything else.
Platform::AudioClip Load(ByteSpan bytes, std::string name);

}  // namespace Tessaril::Client::Wav
