#pragma once

#include <functional>

#include "base/fwd.h"

/// The way back from other threads to the one on which tasks run.
namespace Tessaril::Base::MainThread {

/// Safe on any thread.
void Post(std::function<void()> work);

/// Runs what was posted, in order. The main loop calls it once a frame.
void RunPosted();

}  // namespace Tessaril::Base::MainThread
