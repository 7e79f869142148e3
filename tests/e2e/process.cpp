/*
 * Starts a program as a child through /usr/bin/env and sends both its output streams to one file
 * in a temporary folder, which Output rereads from the start. Running reaps the child and stores
 * its exit code in _exitCode; WaitFor, Wait and Terminate build on it. The destructor ends the
 * child before the folder goes.
 */
#include "tests/e2e/process.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"
#include "base/text_fill.h"

namespace Tessaril::Testing {
namespace {

using namespace Base;
using namespace std::chrono_literals;

/// False when the time ran out.
bool Poll(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

}  // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> environment) {
    // Through env, so that the child has nothing to allocate between the fork and the exec.
    std::vector<std::string> words{"env"};
    for (std::string& setting : environment) {
        const bool unset = setting.find('=') == std::string::npos;
        // env reads options before settings, so unsets go right behind its name: {"A=1", "B"}
        // becomes env --unset=B A=1.
        words.insert(unset ? words.begin() + 1 : words.end(), unset ? "--unset=" + setting : std::move(setting));
    }
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const int output = open((_folder / "output").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    _id = fork();
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execv("/usr/bin/env", arguments.data());
        _exit(127);
    }
    close(output);
    // A throwing constructor runs no destructor, so kill never gets the id -1.
    if (_id < 0) throw std::runtime_error("Could not start " + command.front());
}

Process::~Process() {
    Terminate();
}

std::string Process::Output() const {
    return Files::ReadText(_folder / "output");
}

std::string Process::WaitFor(std::string_view text, const std::function<void()>& nudge) {
    std::optional<std::string> rest;
    auto nextNudge = std::chrono::steady_clock::now();
    Poll([&] {
        // Asked before the output is read: the other way round, a last line written just before
        // the end could be missed.
        const bool running = Running();
        const std::string output = Output();
        const std::size_t at = output.find(text);
        const std::size_t end = output.find('\n', at);
        // Without `text`, `at` is npos and so is `end`. An empty `text` takes the first whole
        // line.
        if (end != std::string::npos) rest = output.substr(at + text.size(), end - at - text.size());
        if (rest || !running) return true;

        if (nudge && std::chrono::steady_clock::now() >= nextNudge) {
            nudge();
            nextNudge = std::chrono::steady_clock::now() + 1s;
        }
        return false;
    });
    if (!rest) throw std::runtime_error(Text::Concat("Waited in vain for '", text, "' in:\n", Output()));
    return *rest;
}

bool Process::Running() {
    int status = 0;
    // Once reaped, the id may go to another process, so it is not asked for again.
    if (!_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !_exitCode;
}

// After two minutes it kills the child, which then gives 128 + 9 = 137.
int Process::Wait() {
    while (!Poll([this] { return !Running(); })) kill(_id, SIGKILL);
    return *_exitCode;
}

int Process::Terminate(int signal) {
    if (Running()) kill(_id, signal);
    return Wait();
}

}  // namespace Tessaril::Testing
