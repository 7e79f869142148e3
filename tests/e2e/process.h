#pragma once

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "tests/base/temp_folder.h"

namespace Tessaril::Testing {

/// A child process whose output is kept. It dies with this object, and with the test program.
class Process {
public:
    /// `environment` holds "NAME=value" to set and "NAME" to unset.
    explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool Running();
    /// Standard output and standard error so far.
    std::string Output() const;

    /// The rest of the first whole line that holds `text`. Until there is one it calls `nudge` now and then. Raises
    /// when the process ends first, or after two minutes.
    std::string WaitFor(std::string_view text, const std::function<void()>& nudge = {});

    /// The exit code, or 128 and the signal.
    int Wait();
    /// Asks it to end, and waits.
    int Terminate(int signal = SIGTERM);

private:
    TempFolder _folder;
    pid_t _id = 0;
    std::optional<int> _exitCode;
};

}  // namespace Tessaril::Testing
