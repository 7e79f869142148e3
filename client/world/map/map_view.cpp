/*
 * Creates the chunk renderer for its map and drives it on each step. Without a main camera no
 * chunks change, but tiles still animate.
 */
#include "client/world/map/map_view.h"

#include "platform/app/time.h"

namespace Tessaril::Client {

void MapView::OnCreated() {
    _renderer.emplace(_data, Object());
}

void MapView::StepFrame() {
    if (const Camera* camera = Camera::Main()) _renderer->RefreshChunks(*camera);
    _renderer->AnimateTiles(Time::Now());
}

void MapView::UpdateRoofs(Position player) {
    _renderer->UpdateRoofs(player);
}

}  // namespace Tessaril::Client
