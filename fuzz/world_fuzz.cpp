// Plays the input to a world view as a server's messages, each after a byte with its length. A length of 0 lets the
// player act and a frame pass.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "shared/protocol/packet_format_exception.h"
#include "tests/client/world/test_world.h"

namespace Tessaril::Client {
namespace {

void Act(WorldView& world, std::size_t choice) {
    if ((choice & 1) != 0) world.CycleTarget();
    if ((choice & 2) != 0) world.Cast("spark", 3, true);
    if ((choice & 4) != 0) world.LootNearby();
}

void CheckInvariants(const WorldView& world) {
    const EntityView* target = world.Target();
    if (world.Entities().Find(Testing::SelfId) != &world.Self()) std::abort();
    if (target && (target == &world.Self() || world.Entities().Find(target->Id) != target)) std::abort();
}

void Play(ByteSpan input) {
    // Never destroyed: the process-wide tables that it would clear are gone before a static is.
    static auto* const app = new Testing::TestApp;
    Testing::TestWorld world;
    world.EnterSketch({"@..#", "...#", "X"});

    while (!input.empty()) {
        const ByteSpan body = input.subspan(1, std::min<std::size_t>(input[0], input.size() - 1));
        input = input.subspan(1 + body.size());
        if (body.empty()) {
            Act(*world, input.size());
            app->Jump(0.2);
        } else {
            try {
                world->Handle(body);
            } catch (const PacketFormatException&) {
                // The one way in which it may fail.
            }
        }
        CheckInvariants(*world);
    }

    world.Leave();
    app->Advance(1.5, 0.3);
    if (!app->TakeErrors().empty()) std::abort();
}

}  // namespace
}  // namespace Tessaril::Client

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tessaril::Client::Play({data, size});
    return 0;
}
