#pragma once

namespace Tessaril::Client {

/// Stars and moon over the whole screen, whatever the transform. Without a map behind them, on a dark ground.
void DrawNightSky(bool hasBackdrop);

}  // namespace Tessaril::Client
