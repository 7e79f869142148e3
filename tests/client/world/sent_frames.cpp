/*
 * Prints a frame in failed expectations as its opcode's name, then the rest of its body in hex.
 */
#include "tests/client/world/sent_frames.h"

#include "base/encoding.h"
#include "shared/protocol/packet_reader.h"

namespace Tessaril::Shared {

void PrintTo(const Frame& frame, std::ostream* out) {
    *out << ToString(PacketReader(frame.Body()).Opcode()) << " " << ToHex(frame.Body().subspan(sizeof(Opcode)));
}

}  // namespace Tessaril::Shared
