#pragma once

#include <memory>

#include "platform/app/application.h"
#include "platform/app/host.h"

namespace Tessaril::Platform {

/// Owns the platform's services and runs the frames. There is one at a time; game code never needs to see it.
class Runtime {
public:
    /// `host` must outlive it.
    Runtime(Host& host, AppInfo info);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Tells the components that the app is quitting, removes them, and drops the run's state.
    ~Runtime();

    /// Runs frames, sleeping to the frame-rate cap, until the app quits. Gives its exit code.
    int Run();

    /// One frame, without the sleep. While the app is paused it only listens for being resumed or quit.
    void RunFrame();

private:
    struct Services;

    void HandleEvents();
    void Handle(LifecycleEvent event);
    void DrawScene();
    void DrawInterface();
    void UpdateTextInput();

    Host& _host;
    std::unique_ptr<Services> _services;
    HostEvents _events;
    bool _paused = false;
};

}  // namespace Tessaril::Platform
