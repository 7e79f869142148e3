#pragma once

#include "platform/scene/handle.h"

namespace Tessaril::Client {

class MapView;

/// The town that drifts by behind the screens before play.
class Backdrop {
public:
    /// Once a frame outside the game: loads the map when need be, and pans the camera over it.
    void Update();
    /// The next `Update` loads it anew, unless loading has ever failed.
    void Destroy();

    bool Shown() const { return static_cast<bool>(_map); }

private:
    void Load();
    void Pan() const;

    Handle<MapView> _map;
    float _start = 0;
    bool _failed = false;
};

}  // namespace Tessaril::Client
