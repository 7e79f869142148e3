/*
 * Wraps each tick in `Guarded` and hands it to the host's repeating call, whose subscription is
 * the timer's whole state.
 */
#include "platform/net/pool_timer.h"

#include <utility>

#include "platform/app/guarded.h"
#include "platform/app/host.h"

namespace Tessaril::Platform {

PoolTimer::PoolTimer(double periodSeconds, Tick tick) {
    auto guarded = [tick = std::move(tick)](double elapsed) { Guarded([&] { tick(elapsed); }); };
    _ticking = Host::Current().Repeat(periodSeconds, std::move(guarded));
}

}  // namespace Tessaril::Platform
