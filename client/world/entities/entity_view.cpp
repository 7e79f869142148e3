/*
 * Draws an entity and moves it smoothly between tiles. `MoveTo` and `Snap` set the logical tile at
 * once, while `StepFrame` moves the object along, advances the walk cycle and picks the picture.
 * `UpdateFrame` leaves the drawing to `_ride` when the mount's sheets can be used, and otherwise
 * draws the entity on foot. Without a sheet it does nothing, so the placeholder set by `SetSprite`
 * stays.
 */
#include "client/world/entities/entity_view.h"

#include <algorithm>
#include <utility>

#include "client/content/l10n_numbers.h"
#include "client/world/entities/placeholder_art.h"
#include "client/world/map/map_view.h"
#include "client/world/map/sorting_order.h"
#include "platform/app/run_state.h"
#include "platform/app/time.h"

namespace Tessaril::Client {
namespace {

/// A pause between two steps that is no longer than this does not restart the walk cycle.
constexpr float WalkGraceSeconds = 0.12f;
// A duration of 0 means no walk and would also be a divisor, so a move sent with 0 ms still gets
// this much.
constexpr float ShortestWalkSeconds = 0.01f;
constexpr float SpinRowsPerSecond = 14;

/// Between the top of the picture and the label.
constexpr float LabelGap = 0.12f;
constexpr float PlaceholderLabelHeight = 0.62f;
constexpr float MarkerDistance = 0.32f;
constexpr float SmallestTouchRadius = 0.6f;

struct DeveloperSettings {
    std::string TestMount;
};

std::string_view NameOf(EntityKind kind) {
    if (kind == EntityKind::Player) return "Player";
    return kind == EntityKind::Monster ? "Monster" : "Npc";
}

}  // namespace

EntityView& EntityView::Create(const EntitySnapshot& snapshot, bool isSelf, SceneObject& parent) {
    SceneObject& object =
        parent.CreateChild(Text::Fill("{0} #{1} {2}", NameOf(snapshot.Kind), snapshot.Id, snapshot.Name));
    auto& view = object.Add<EntityView>();
    view.Id = snapshot.Id;
    // Only players' names are shown as sent; other names go through the translation.
    view.Name = snapshot.Kind == EntityKind::Player ? snapshot.Name : L10n::T(snapshot.Name);
    view.Kind = snapshot.Kind;
    view.HealthPercent = snapshot.HealthPercent;
    view.Hp = snapshot.Hp;
    view.MaxHp = snapshot.MaxHp;
    view.Skull = snapshot.Skull;
    view.Mount = snapshot.Mount;
    view.GuildTag = snapshot.GuildTag;
    view._body = &object.CreateChild("corpo").Add<SpriteRenderer>();
    // The body and the mount are set before this call, because `SetSprite` already draws the first
    // frame with them.
    view.SetSprite(snapshot.Sprite, isSelf);
    view.Snap(snapshot.Position, snapshot.Direction);
    return view;
}

Sprite EntityView::Frame(std::string_view spriteId, int row, int column) {
    const SheetPtr sheet = SpriteSheets::Load(spriteId);
    return sheet ? sheet->At(row, column) : Sprite{};
}

void EntityView::ClearSheets() {
    SpriteSheets::Clear();
}

std::string& EntityView::TestMount() {
    return RunState<DeveloperSettings>().TestMount;
}

void EntityView::SetSprite(std::string_view spriteId, bool isSelf) {
    SpriteId = spriteId;
    _isSelf = _isSelf || isSelf;
    _sheet = SpriteSheets::Load(SpriteId);
    if (!_sheet) {
        ShowPlaceholder();
    } else if (_marker) {
        // The member is emptied as the marker is destroyed, so the calls to `Face` and
        // `ApplySorting` below do not touch it.
        std::exchange(_marker, nullptr)->Object().Destroy();
    }
    Face(Facing);
    ApplySorting();
}

void EntityView::ShowPlaceholder() {
    _ride.HideRider();
    _body->Sprite = PlaceholderArt::BodySprite(Kind, _isSelf);
    _body->Object().LocalPosition = {};
    LabelHeight = PlaceholderLabelHeight;
    if (!_marker) _marker = &Object().CreateChild("direção").Add<SpriteRenderer>(PlaceholderArt::MarkerSprite());
}

void EntityView::Snap(Position tile, Direction facing) {
    Tile = tile;
    _from = _to = MapView::TileToWorld(tile);
    // A duration of 0 keeps `Glide` from pulling the entity back onto the old path.
    _moveDuration = 0;
    Object().SetPosition(_to);
    Face(facing);
    ApplySorting();
}

void EntityView::MoveTo(Position tile, Direction facing, int durationMs) {
    // This frame's step may be still to come; starting from the last frame's place would stall every tile for a frame.
    Glide();
    Tile = tile;
    _from = WorldPosition();
    _to = MapView::TileToWorld(tile);
    _moveStart = Time::Now();
    _moveDuration = std::max(ShortestWalkSeconds, static_cast<float>(durationMs) / 1000);
    Face(facing);
    ApplySorting();
}

void EntityView::Face(Direction facing) {
    Facing = facing;
    if (_marker) {
        // World y runs against tile y, hence `-dy`. Normalizing keeps the marker equally far out
        // on diagonals: an offset of (1, 1) becomes about (0.71, -0.71) and is placed at (0.23,
        // -0.23).
        const auto [dx, dy] = IsValid(facing) ? Offset(facing) : TileOffset{};
        _marker->Object().LocalPosition = {Vec2(dx, -dy).Normalized() * MarkerDistance, 0};
    }
    UpdateFrame();
}

void EntityView::Spin(float seconds) {
    _spinUntil = Time::Now() + seconds;
}

bool EntityView::IsMoving() const {
    return _moveDuration > 0 && Time::Now() - _moveStart < _moveDuration;
}

bool EntityView::IsWalking() const {
    return Time::Now() - _lastMovingAt <= WalkGraceSeconds;
}

float EntityView::TouchRadius() const {
    // A sheet 2 units high gives 0.8; a low one, or none, gives 0.6 so that the entity can still
    // be hit.
    return std::max(SmallestTouchRadius, _sheet ? _sheet->Height() * 0.4f : 0);
}

std::string_view EntityView::MountToDraw() const {
    // A real mount wins over the test mount, which applies to the player's own entity alone.
    return Mount.empty() && _isSelf ? TestMount() : Mount;
}

std::string_view EntityView::DisplayName() const {
    return GuildTag.empty() ? std::string_view(Name) : _displayName.Concat("[", GuildTag, "] ", Name);
}

std::string_view EntityView::HealthText() const {
    if (MaxHp <= 0) return _healthText.Concat(HealthPercent, "%");
    return _healthText.Fill("{0} / {1}  ·  {2}%", L10n::Grouped(Hp), L10n::Grouped(MaxHp), HealthPercent);
}

void EntityView::StepFrame() {
    Glide();
    if (IsMoving()) {
        // A full walk adds two columns whatever its speed: in a step of 0.4 s, a frame of 0.1 s
        // adds 0.5.
        _walkPhase += Time::Delta() / _moveDuration * FramesPerTile;
        _lastMovingAt = Time::Now();
    } else if (!IsWalking()) {
        // The phase is cleared only after the grace time, so steps that follow each other closely
        // continue the cycle where it stopped.
        _walkPhase = 0;
    }
    UpdateFrame();
}

void EntityView::Glide() {
    if (_moveDuration <= 0) return;
    Object().SetPosition(Lerp(_from, _to, (Time::Now() - _moveStart) / _moveDuration));
}

void EntityView::ApplySorting() {
    // `Tile` is already the destination during a walk, so the drawing order changes when the step
    // begins.
    _body->SortingOrder = SortingOrder::Body(Tile.Y);
    if (_marker) _marker->SortingOrder = SortingOrder::OverBody(Tile.Y);
    _ride.ApplySorting(Tile.Y);
}

void EntityView::UpdateFrame() {
    if (!_sheet) return;
    const int column = Saturate<int>(_walkPhase) % SpriteSheet::Columns;
    // `Prepare` also fails when the mount's art is missing or incomplete, and then the entity is
    // drawn on foot.
    if (_ride.Prepare(MountToDraw(), SpriteId)) {
        LabelHeight = _ride.Show(*_body, Facing, column) + LabelGap;
    } else {
        ShowOnFoot(column);
    }
}

void EntityView::ShowOnFoot(int column) {
    int row = SpriteSheet::RowOf(Facing, _sheet->HasDiagonals());
    if (const float spinLeft = _spinUntil - Time::Now(); spinLeft > 0) {
        // The index counts down with the time left: at 0.5 s it is 7 before the wrap. A spin
        // replaces the row for the facing but leaves `Facing` alone.
        row = SpriteSheet::SpinRows[Saturate<std::size_t>(spinLeft * SpinRowsPerSecond) % SpriteSheet::SpinRows.size()];
    }
    // Odd columns of the walk are lifted by one pixel of the picture, which gives the gait a
    // slight bounce.
    const float bob = IsWalking() && column % 2 == 1 ? 1 / SpriteSheet::PixelsPerUnit : 0;

    // The rider's layers outlive a ride, so they have to be emptied or they would still show after
    // dismounting.
    _ride.HideRider();
    _body->Sprite = _sheet->At(row, column);
    _body->Object().LocalPosition = {0, SpriteSheet::FeetOffset + bob, 0};
    LabelHeight = _sheet->Height() + SpriteSheet::FeetOffset + LabelGap;
}

}  // namespace Tessaril::Client
