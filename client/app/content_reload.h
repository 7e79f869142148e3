#pragma once

namespace Tessaril::Client {

/// Tells the content store what to reload when content changes. Maps and objects already in the scene stay as they are.
void InstallContentReloadSteps();

}  // namespace Tessaril::Client
