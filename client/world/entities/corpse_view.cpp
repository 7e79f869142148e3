/*
 * Builds the scene objects of a corpse from its snapshot and animates them every frame. `Create`
 * makes both renderers before it calls `ShowBody` and `SetLoot`, since these write through `_body`
 * and `_sparkle`. Afterwards `StepFrame` derives the decay stage and the star's pulse from the
 * clock alone, so nothing has to be sent while the corpse ages.
 */
#include "client/world/entities/corpse_view.h"

#include <cmath>
#include <utility>

#include "base/text_fill.h"
#include "client/content/content_store.h"
#include "client/kit/skin_icons.h"
#include "client/world/entities/entity_view.h"
#include "client/world/map/map_view.h"
#include "client/world/map/sorting_order.h"
#include "platform/app/time.h"

namespace Tessaril::Client {
namespace {

constexpr Color LifelessTint{0.62f, 0.55f, 0.55f};
constexpr Color SparkleColor{1, 0.95f, 0.6f};

SpriteRenderer& MakeSparkle(SceneObject& corpse) {
    SceneObject& object = corpse.CreateChild("brilho", {0.18f, 0.05f, 0});
    object.LocalScale = 0.55f;
    const Sprite star = Sprite::Whole(UiSkin::IconStar(), Pivot::Center, SpriteSheet::PixelsPerUnit);
    return object.Add<SpriteRenderer>(star, SortingOrder::Effects);
}

}  // namespace

CorpseView& CorpseView::Create(const CorpseSnapshot& snapshot, SceneObject& parent) {
    SceneObject& object = parent.CreateChild(Text::Fill("cadáver #{0}", snapshot.Id));
    object.SetPosition(MapView::TileToWorld(snapshot.Position));

    auto& view = object.Add<CorpseView>();
    view.Id = snapshot.Id;
    view.Tile = snapshot.Position;
    view.NameKey = snapshot.NameKey;
    // The birth is set back by the age: with `AgeMs` 5000 the corpse counts as born 5 seconds ago
    // and starts at the stage it has already reached.
    view._bornAt = Time::Now() - static_cast<float>(snapshot.AgeMs) / 1000;
    view._lifeSeconds = static_cast<float>(snapshot.LifeMs) / 1000;
    view._body = &object.CreateChild("corpo").Add<SpriteRenderer>(Sprite{}, SortingOrder::UnderBody(view.Tile.Y));
    view._sparkle = &MakeSparkle(object);
    view.ShowBody(snapshot.Sprite);
    view.SetLoot(snapshot.HasLoot);
    return view;
}

void CorpseView::ShowBody(std::string_view spriteId) {
    SceneObject& body = _body->Object();
    if (std::string sheet = Text::Concat("corpse_", spriteId); SpriteSheets::LoadOptional(sheet)) {
        _stageSheet = std::move(sheet);
        body.LocalPosition = {0, SpriteSheet::FeetOffset, 0};
        UpdateStage();
    } else if (Sprite frame = EntityView::Frame(spriteId, SpriteSheet::RowOf(Direction::East, false))) {
        // After the quarter turn the frame's height lies along x, so the sideways shift is half
        // that height in world units, less 0.1.
        body.LocalRotation = 90;
        body.LocalPosition = {frame.Area.Height / SpriteSheet::PixelsPerUnit * 0.5f - 0.1f, -0.3f, 0};
        _body->Sprite = std::move(frame);
        _body->Tint = LifelessTint;
    }
}

void CorpseView::SetLoot(bool hasLoot) {
    HasLoot = hasLoot;
    _sparkle->Enabled = hasLoot;
}

void CorpseView::StepFrame() {
    UpdateStage();
    if (!HasLoot) return;
    // The id keeps neighbouring stars from pulsing in step.
    const float pulse = std::abs(std::sin(3 * Time::Now() + static_cast<float>(Id)));
    // The pulse runs from 0 to 1, so the alpha stays between 0.45 and 1 and the star never
    // vanishes while there is loot.
    _sparkle->Tint = SparkleColor.WithAlpha(pulse * 0.55f + 0.45f);
}

void CorpseView::UpdateStage() {
    if (_stageSheet.empty()) return;
    const int stage = CorpseSnapshot::StageAt((Time::Now() - _bornAt) * 1000, _lifeSeconds * 1000);
    // `std::exchange` stores the new stage and gives the old one, so a frame is fetched only when
    // the stage changes.
    if (std::exchange(_stage, stage) != stage) _body->Sprite = EntityView::Frame(_stageSheet, 0, stage);
}

}  // namespace Tessaril::Client
