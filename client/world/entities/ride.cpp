/*
 * Draws an entity on its mount, either from one sheet showing both or from layers that seat a
 * separate rider on the saddle. `Prepare` has to return true before `Show` is called, since `Show`
 * uses the mount sheet without a test. The body renderer carries the mount, and up to three extra
 * layers are created at the first layered ride and then reused.
 */
#include "client/world/entities/ride.h"

#include <algorithm>
#include <utility>

#include "base/text_fill.h"
#include "client/content/content_store.h"
#include "client/world/map/sorting_order.h"

namespace Tessaril::Client {
namespace {

// Within one sorting order the smaller z is on top.
constexpr float RiderZ = -0.01f;
// Rider and mount share one sorting order, as do the two layers above them, so z alone decides
// within each pair: the rider covers the mount and the front covers this layer.
constexpr float BehindZ = -0.015f;
constexpr float FrontZ = -0.02f;

constexpr Vec2 Feet{0, SpriteSheet::FeetOffset};

}  // namespace

bool Ride::Prepare(std::string_view mount, std::string_view spriteId) {
    if (mount.empty()) return false;
    // The key is stored even when the search finds nothing, so a mount without art is not searched
    // for every frame. A new generation forces another search.
    if (mount != _mount || spriteId != _spriteId || SpriteSheets::Generation() != _generation) {
        _sheets = FindSheets(mount, spriteId);
        _mount = mount;
        _spriteId = spriteId;
        _generation = SpriteSheets::Generation();
    }
    return _sheets.Mount != nullptr;
}

Ride::Sheets Ride::FindSheets(std::string_view mount, std::string_view spriteId) {
    // For a mount "horse" and a sprite "knight" this tries "horse_knight" first. Failing that,
    // "horse" is paired with "knight_mounted", or with its variant for this mount if that exists.
    if (SheetPtr combined = SpriteSheets::LoadOptional(Text::Concat(mount, "_", spriteId))) {
        return {.Mount = std::move(combined)};
    }

    SheetPtr mountSheet = SpriteSheets::Load(mount);
    if (!mountSheet) return {};

    std::string riderId = Text::Concat(spriteId, "_mounted");
    if (!mountSheet->RiderVariant.empty()) {
        std::string variant = Text::Concat(riderId, "_", mountSheet->RiderVariant);
        if (ContentStore::Exists("Sprites/" + variant)) riderId = std::move(variant);
    }
    SheetPtr rider = SpriteSheets::Load(riderId);
    // Without saddle and seat points the rider cannot be placed, so the result is empty and the
    // entity is drawn on foot.
    if (mountSheet->Saddle.empty() || !rider || rider->Seat.empty()) return {};

    SheetPtr behind = SpriteSheets::LoadOptional(Text::Concat(mount, "_", riderId, "_behind"));
    return {std::move(mountSheet), std::move(rider), std::move(behind)};
}

float Ride::Show(SpriteRenderer& body, Direction facing, int column) {
    // Walking on foot may have left the body raised by a pixel.
    body.Object().LocalPosition = {Feet, 0};
    const float mountTop = _sheets.Mount->Height() + Feet.Y;
    if (_sheets.Rider) return std::max(mountTop, ShowLayers(body, facing, column));

    HideRider();
    body.Sprite = _sheets.Mount->At(SpriteSheet::RowOf(facing, false), column);
    return mountTop;
}

/// Gives the height of the rider's top.
float Ride::ShowLayers(SpriteRenderer& body, Direction facing, int column) {
    if (!_rider) MakeLayers(*body.Object().Parent());
    const SpriteSheet& mount = *_sheets.Mount;
    const SpriteSheet& rider = *_sheets.Rider;

    // Diagonal rows are used only if the mount has them and the rider has at least 8 seat rows;
    // otherwise both use the rows without diagonals.
    const int row = SpriteSheet::RowOf(facing, mount.HasDiagonals() && rider.Seat.size() > 7);
    body.Sprite = mount.At(row, column);
    _behind->Sprite = _sheets.Behind ? _sheets.Behind->At(row, column) : Sprite{};
    _front->Sprite = mount.Front ? mount.Front->At(row, column) : Sprite{};

    // The mount walks; the rider sits still and only follows the saddle.
    const auto step = static_cast<std::size_t>(column);
    const auto mountRow = static_cast<std::size_t>(row);
    // A rider with fewer rows than the mount keeps its last one: with 4 seats, mount row 5 uses
    // rider row 3.
    const std::size_t riderRow = std::min(mountRow, rider.Seat.size() - 1);
    const Vec2 shift = riderRow < rider.SeatShift.size() ? rider.SeatShift[riderRow][step] : Vec2{};
    // This lays the seat point on the saddle point. If the saddle is 0.8 high with `Feet` included
    // and the seat is 0.3 above the rider's origin, the rider moves up by 0.5.
    const Vec2 place = mount.Local(mount.Saddle[mountRow][step]) + Feet - rider.Local(rider.Seat[riderRow] + shift);
    _rider->Sprite = rider.At(static_cast<int>(riderRow), 0);
    _rider->Object().LocalPosition = {place, RiderZ};
    return place.Y + rider.Height();
}

void Ride::MakeLayers(SceneObject& entity) {
    _rider = &entity.CreateChild("cavaleiro").Add<SpriteRenderer>();
    _front = &entity.CreateChild("frente da montaria", {Feet, FrontZ}).Add<SpriteRenderer>();
    _behind = &entity.CreateChild("montaria por cima da máscara", {Feet, BehindZ}).Add<SpriteRenderer>();
    // `ApplySorting` may have run before the layers existed, so they take over the row it stored.
    ApplySorting(_tileRow);
}

void Ride::HideRider() {
    if (!_rider) return;
    for (SpriteRenderer* layer : {_rider, _front, _behind}) layer->Sprite = {};
}

void Ride::ApplySorting(int tileRow) {
    _tileRow = tileRow;
    if (!_rider) return;
    _rider->SortingOrder = SortingOrder::Body(tileRow);
    _front->SortingOrder = SortingOrder::OverBody(tileRow);
    _behind->SortingOrder = SortingOrder::OverBody(tileRow);
}

}  // namespace Tessaril::Client
