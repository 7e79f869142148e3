#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/color.h"
#include "platform/app/service.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"

namespace Tessaril::Platform {

/// Shows a sprite with its pivot on the object. A higher sorting order is drawn on top; within one order the smaller z
/// is, and then the renderer made later.
class SpriteRenderer : public Component {
public:
    static constexpr bool Stepped = false;

    Platform::Sprite Sprite;
    int SortingOrder;
    Color Tint{1, 1, 1, 1};
    bool Enabled = true;

    explicit SpriteRenderer(Platform::Sprite sprite = {}, int sortingOrder = 0);
    ~SpriteRenderer() override;

private:
    friend class SpritePainter;

    std::size_t _slot = 0;
    std::uint64_t _serial = 0;
};

/// Knows every sprite renderer, and puts those that a camera sees into a draw list.
class SpritePainter : public Service<SpritePainter> {
public:
    void Paint(const Camera& camera, DrawList& list);

private:
    friend class SpriteRenderer;

    struct Visible {
        const SpriteRenderer* Owner;
        float Z;
        Quad Corners;
    };

    void Register(SpriteRenderer& renderer);
    void Unregister(const SpriteRenderer& renderer);

    std::vector<SpriteRenderer*> _renderers;
    std::uint64_t _nextSerial = 0;
    std::vector<Visible> _visible;
};

}  // namespace Tessaril::Platform
