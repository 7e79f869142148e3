#pragma once

#include <cstdint>
#include <vector>

#include "base/task.h"
#include "platform/app/service.h"

namespace Tessaril::Platform {

/// For `co_await`. All but `EndOfFrame` end at the start of a later frame, before its steps.
namespace Wait {

Task<> NextFrame();
/// When this frame's picture is complete, just before it is shown.
Task<> EndOfFrame();
/// On the game clock.
Task<> Seconds(double seconds);
Task<> RealSeconds(double seconds);

}  // namespace Wait

/// Keeps the tasks that `Wait` has put to sleep.
class Waiters : public Service<Waiters> {
public:
    enum class Clock : std::uint8_t { Game, Real };

    Task<> Until(Clock clock, double due);
    Task<> UntilEndOfFrame();

    /// Each resumes its tasks in the order in which they began to wait.
    void ResumeDue();
    void ResumeEndOfFrame();

private:
    struct Timer {
        Clock On;
        double Due;
        int SetInFrame;
        Promise<> Done;
    };

    void ResumeReady();

    std::vector<Timer> _timers;
    std::vector<Promise<>> _endOfFrame;
    std::vector<Promise<>> _ready;
};

}  // namespace Tessaril::Platform
