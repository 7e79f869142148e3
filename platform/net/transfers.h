#pragma once

#include <cstdint>
#include <memory>

#include "base/task.h"
#include "platform/app/service.h"

namespace Tessaril::Platform {

/// Runs the libcurl transfers behind `Http` and `TcpProbe`, a slice in every frame.
class Transfers : public Service<Transfers> {
public:
    /// libcurl's handles are untyped.
    using Handle = std::unique_ptr<void, void (*)(void*)>;

    enum class Lane : std::uint8_t {
        /// At most four connections to one host; further transfers wait their turn.
        Queued,
        Immediate,
    };

    /// A transfer with the options that all of them share.
    static Handle Create();

    /// Whether the transfer ran to its end in time. Its handle must outlive the task; dropping the task cancels it.
    Task<bool> Run(const Handle& transfer, Lane lane, double timeoutSeconds);

    /// Moves what data it can, and resumes the tasks whose transfers have ended.
    void Poll();

    /// Whether no transfer is under way.
    bool Idle() const;

private:
    class Pool;

    // Made on first use, and shared with their tasks, which may outlive the runtime.
    std::shared_ptr<Pool> _queued;
    std::shared_ptr<Pool> _immediate;
};

}  // namespace Tessaril::Platform
