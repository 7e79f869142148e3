#pragma once

#include <functional>
#include <utility>

#include "platform/app/service.h"

namespace Tessaril::Platform {

/// The three clocks, in seconds since the start of the run.
namespace Time {

/// The game clock. It stands still within a frame and advances at most a third of a second per frame.
float Now();
float Delta();

/// Stands still within a frame, but keeps up with real time however long a frame takes.
float Unscaled();
float UnscaledDelta();

/// Read afresh on every call.
double Real();
double RealMs();

/// Counts from 1; it is 0 before the first frame.
int Frame();

}  // namespace Time

/// Keeps the clocks that `Time` reports.
class FrameClock : public Service<FrameClock> {
public:
    static constexpr double MaxGameStep = 1.0 / 3;

    /// `source` gives seconds from any fixed moment and never runs backwards.
    explicit FrameClock(std::function<double()> source) : _source(std::move(source)), _origin(_source()) {}

    void BeginFrame();

    double Game() const { return _game; }
    double GameDelta() const { return _gameDelta; }
    double Unscaled() const { return _unscaled; }
    double UnscaledDelta() const { return _unscaledDelta; }
    double Real() const { return _source() - _origin; }
    int Frame() const { return _frame; }

private:
    std::function<double()> _source;
    double _origin;
    double _game = 0;
    double _gameDelta = 0;
    double _unscaled = 0;
    double _unscaledDelta = 0;
    int _frame = 0;
};

}  // namespace Tessaril::Platform
