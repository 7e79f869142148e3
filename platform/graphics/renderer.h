#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/draw_list.h"
#include "platform/graphics/image.h"

namespace Tessaril::Platform {

/// Draws draw lists with the graphics card.
class Renderer {
public:
    /// Throws `std::runtime_error` when the window cannot be drawn to.
    explicit Renderer(std::uint32_t windowId);

    /// Shows `list` in the window.
    void Present(const DrawList& list);

    /// Draws `list` into a temporary render target and reads it back. Throws `std::runtime_error` when that fails.
    Image RenderToImage(const DrawList& list, int width, int height);

private:
    struct Device;
    struct Upload;

    void Draw(const DrawList& list);
    /// Brings the graphics card's copy of `texture` up to date. Null when there can be none.
    Upload* Prepare(const Texture& texture);

    /// Shared only so that textures, which may outlive the renderer, can tell when it is gone.
    std::shared_ptr<Device> _device;
    /// Two triangles per quad; every batch uses the start of it.
    std::vector<int> _indices;
    bool _failureLogged = false;
};

}  // namespace Tessaril::Platform
