/*
 * Advances the frame clocks once per `BeginFrame` and serves them through `Time`, narrowing the
 * frame clocks' seconds to float.
 */
#include "platform/app/time.h"

#include <algorithm>

namespace Tessaril::Platform {

void FrameClock::BeginFrame() {
    const double now = Real();
    _unscaledDelta = now - _unscaled;
    _unscaled = now;
    // After a frame of 0.5 s the unscaled clock moves on by 0.5 but the game clock by only 1/3,
    // and the difference is never caught up.
    _gameDelta = std::min(_unscaledDelta, MaxGameStep);
    _game += _gameDelta;
    ++_frame;
}

namespace Time {

float Now() {
    return static_cast<float>(FrameClock::Current().Game());
}

float Delta() {
    return static_cast<float>(FrameClock::Current().GameDelta());
}

float Unscaled() {
    return static_cast<float>(FrameClock::Current().Unscaled());
}

float UnscaledDelta() {
    return static_cast<float>(FrameClock::Current().UnscaledDelta());
}

double Real() {
    return FrameClock::Current().Real();
}

double RealMs() {
    return Real() * 1000;
}

int Frame() {
    return FrameClock::Current().Frame();
}

}  // namespace Time
}  // namespace Tessaril::Platform
