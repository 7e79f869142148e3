/*
 * Draws simple pictures in memory for entities that have no sheet, so they need no content files.
 * The first use in a run creates one `Art` with all the pictures, and both getters return
 * references into it.
 */
#include "client/world/entities/placeholder_art.h"

#include <cstdint>
#include <utility>

#include "client/world/entities/sprite_sheet.h"
#include "platform/app/run_state.h"

namespace Tessaril::Client::PlaceholderArt {
namespace {

Sprite Centered(Image image) {
    return Sprite::Whole(Texture(std::move(image)), Pivot::Center, SpriteSheet::PixelsPerUnit);
}

Sprite Disc(Color32 color) {
    constexpr int Size = 32;
    // Pixel indices run from 0 to 31, so their middle is 15.5 and the disc comes out symmetric.
    constexpr Vec2 Center{15.5f, 15.5f};
    constexpr float FillRadius = 11;
    constexpr float RimRadius = 13;

    // Each rim channel is 45% of the fill, cut to a whole number: 250 becomes 112.
    const auto darker = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 0.45f); };
    const Color32 rim{darker(color.R), darker(color.G), darker(color.B), 255};

    Image image(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float distance = Distance(Vec2(x, y), Center);
            // The rim is the ring between the radii 11 and 13, about two pixels wide.
            if (distance <= RimRadius) image.At(x, y) = distance <= FillRadius ? color : rim;
        }
    }
    return Centered(std::move(image));
}

struct Art {
    Sprite Self = Disc({250, 204, 21, 255});
    Sprite Player = Disc({96, 165, 250, 255});
    Sprite Monster = Disc({239, 68, 68, 255});
    Sprite Npc = Disc({52, 211, 153, 255});
    Sprite Marker = Centered(Image(8, 8, {255, 255, 255, 255}));
};

}  // namespace

const Sprite& BodySprite(EntityKind kind, bool isSelf) {
    const Art& art = RunState<Art>();
    // This comes before the kind, because the player's own entity is also a `Player`.
    if (isSelf) return art.Self;
    if (kind == EntityKind::Player) return art.Player;
    return kind == EntityKind::Monster ? art.Monster : art.Npc;
}

const Sprite& MarkerSprite() {
    return RunState<Art>().Marker;
}

}  // namespace Tessaril::Client::PlaceholderArt
