#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/text_fill.h"
#include "client/world/entities/ride.h"
#include "client/world/entities/sprite_sheet.h"
#include "platform/scene/sprite_renderer.h"
#include "shared/protocol/world_messages.h"

namespace Tessaril::Client {

/// Shows one player, monster or NPC, and holds what the interface reads about it. Without a sheet it is a coloured
/// disc with a marker on the side it faces.
class EntityView : public Component {
public:
    /// Columns of the walk cycle that pass on each tile.
    static constexpr float FramesPerTile = 2;

    std::int64_t Id = 0;
    std::string Name;  ///< Already translated.
    EntityKind Kind = EntityKind::Player;
    std::string SpriteId;  ///< Changed by `SetSprite`.
    std::string Mount;     ///< Empty on foot.
    std::string GuildTag;
    Shared::Skull Skull = Shared::Skull::None;
    Position Tile;  ///< During a walk, already the destination.
    Direction Facing = Direction::North;
    std::string ChatText;
    float ChatAt = -100;  ///< Game time.
    int HealthPercent = 100;
    int Hp = 0;
    int MaxHp = 0;  ///< 0 or less when the server did not tell.
    /// How far above `WorldPosition` name plates and bubbles hang, in world units.
    float LabelHeight = 0;

    static EntityView& Create(const EntitySnapshot& snapshot, bool isSelf, SceneObject& parent);

    /// One frame of any sheet, for portraits; the row and the column are clamped. None when there is no such sheet.
    static Sprite Frame(std::string_view spriteId, int row = 0, int column = 0);
    /// A view keeps its body's sheet until its next `SetSprite`.
    static void ClearSheets();
    /// For developers: the mount on which the player is drawn while really on foot. Empty for none.
    static std::string& TestMount();

    /// `isSelf` only ever marks the entity as the player's own; it never unmarks it.
    void SetSprite(std::string_view spriteId, bool isSelf);
    /// Jumps to the tile, ending any walk.
    void Snap(Position tile, Direction facing);
    /// Walks to the tile from wherever it is now.
    void MoveTo(Position tile, Direction facing, int durationMs);
    void Face(Direction facing);
    void Spin(float seconds);

    Vec3 WorldPosition() const { return Object().Position(); }
    bool IsAlive() const { return HealthPercent > 0; }
    bool IsLivingMonster() const { return Kind == EntityKind::Monster && IsAlive(); }
    bool IsMoving() const;
    /// Also in the short pause between two steps.
    bool IsWalking() const;
    /// How near its middle a tap must land, in world units.
    float TouchRadius() const;
    /// Empty on foot.
    std::string_view MountToDraw() const;

    /// "[TAG] Name". Valid until the next call.
    std::string_view DisplayName() const;
    /// "1,234 / 5,000  ·  25%", or the percentage alone. Valid until the next call.
    std::string_view HealthText() const;

    void StepFrame() override;

private:
    void ShowPlaceholder();
    void Glide();
    void ApplySorting();
    void UpdateFrame();
    void ShowOnFoot(int column);

    Vec3 _from;
    Vec3 _to;
    float _moveStart = 0;
    float _moveDuration = 0;  ///< 0 when there is no walk.
    float _walkPhase = 0;     ///< In columns.
    float _lastMovingAt = -1;
    float _spinUntil = 0;
    bool _isSelf = false;

    SpriteRenderer* _body = nullptr;
    SpriteRenderer* _marker = nullptr;
    SheetPtr _sheet;
    Ride _ride;

    mutable Text::Buffer _displayName;
    mutable Text::Buffer _healthText;
};

}  // namespace Tessaril::Client
