#include "platform/app/wait.h"

#include "platform/app/time.h"

namespace Tessaril::Platform {
namespace {

/// The game clock is a sum of frame times, which may fall short of a round figure by a rounding error.
constexpr double Tolerance = 1e-9;

}  // namespace

Task<> Waiters::Until(Clock clock, double due) {
    return _timers.emplace_back(Timer{clock, due, Time::Frame(), {}}).Done.GetTask();
}

Task<> Waiters::UntilEndOfFrame() {
    return _endOfFrame.emplace_back().GetTask();
}

void Waiters::ResumeDue() {
    const FrameClock& clock = FrameClock::Current();
    std::erase_if(_timers, [&](const Timer& timer) {
        const double now = timer.On == Clock::Game ? clock.Game() : clock.Unscaled();
        const bool due = timer.SetInFrame < clock.Frame() && !(now + Tolerance < timer.Due);
        if (due) _ready.push_back(timer.Done);
        return due || timer.Done.Abandoned();
    });
    ResumeReady();
}

void Waiters::ResumeEndOfFrame() {
    _ready.swap(_endOfFrame);
    ResumeReady();
}

// From a list of their own, because a resumed task may well wait again.
void Waiters::ResumeReady() {
    for (Promise<>& promise : _ready) promise.Resolve();
    _ready.clear();
}

namespace Wait {

Task<> NextFrame() {
    return Seconds(0);
}

Task<> EndOfFrame() {
    return Waiters::Current().UntilEndOfFrame();
}

Task<> Seconds(double seconds) {
    return Waiters::Current().Until(Waiters::Clock::Game, FrameClock::Current().Game() + seconds);
}

Task<> RealSeconds(double seconds) {
    return Waiters::Current().Until(Waiters::Clock::Real, Time::Real() + seconds);
}

}  // namespace Wait
}  // namespace Tessaril::Platform
