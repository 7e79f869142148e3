/*
 * Rebuilds the labels of the world's entities in each draw and paints them at their screen
 * positions. Collect sorts them from most to least important, PlaceNames lets the names claim
 * space in that order, and DrawLabel then paints them from the end. Only names compete for space:
 * skulls, bubbles and bars are drawn whether or not the name found room. The entity pointers in
 * the labels are read only within the Draw that collected them.
 */
#include "client/ui/hud/name_labels.h"

#include <algorithm>
#include <tuple>

#include "client/kit/game_settings.h"
#include "client/kit/ui_skin.h"
#include "client/ui/hud/entity_look.h"
#include "client/ui/hud/overlay_view.h"
#include "client/world/world_view.h"
#include "platform/app/time.h"

namespace Tessaril::Client {
namespace {

constexpr float NameSize = 14;
constexpr float MaxNameWidth = 260;
constexpr float BubbleSeconds = 6;
constexpr HealthShades BarShades{{0.35f, 0.9f, 0.35f}, {1, 0.8f, 0.2f}, {0.95f, 0.25f, 0.2f}};

// Compares addresses, so the entity must be the world's own object and not a copy. A player who
// targets themselves still ranks 0.
int RankOf(const EntityView* entity, const WorldView& world) {
    if (entity == &world.Self()) return 0;
    return entity == world.Target() ? 1 : 2;
}

Color LabelColor(const EntityView& entity) {
    if (entity.Kind == EntityKind::Monster) return MonsterNameColor;
    return entity.Skull != Skull::None ? UiSkin::SkullColor(entity.Skull) : UiSkin::TextLight;
}

void DrawSpeechBubble(const EntityView& entity, Vec2 anchor, float scale) {
    const float age = Time::Now() - entity.ChatAt;
    if (age > BubbleSeconds || entity.ChatText.empty()) return;

    const Gui::Style style = PlainText(RoundToInt(13 * scale), Gui::Anchor::MiddleCenter)
                                 .WithPadding({.Left = 8, .Right = 8, .Top = 4, .Bottom = 4});
    const std::string_view text = UiSkin::Showable(entity.ChatText);
    const float width = std::min(Gui::MeasureWidth(text, style), 220 * scale);
    const float height = Gui::MeasureHeight(text, style, width);
    // The lower edge stays 36 scaled pixels above the anchor, so a taller bubble grows upwards,
    // away from the name.
    const Rect bubble(anchor.X - width / 2, anchor.Y - 36 * scale - height, width, height);

    // Full until the last second, then fading evenly: at an age of 5.5 seconds the opacity is 0.5.
    const float opacity = Clamp01(BubbleSeconds - age);
    Gui::Fill(bubble, {0.06f, 0.07f, 0.1f, 0.78f * opacity});
    Gui::Label(bubble, text, style, {1, 0.97f, 0.88f, opacity});
}

}  // namespace

void NameLabels::Draw(const WorldView& world, const OverlayView& view) {
    Collect(world, view);
    if (GameSettings::ShowNames()) PlaceNames(view);
    // Backwards, so that the most important label lies on top.
    std::for_each(_labels.rbegin(), _labels.rend(), [&view](const Label& label) { DrawLabel(label, view); });
}

void NameLabels::Collect(const WorldView& world, const OverlayView& view) {
    _labels.clear();
    for (const EntityView* entity : world.Entities()) {
        const bool barShown = entity->Kind == EntityKind::Monster || HealthFraction(*entity) < 1;
        // The size is read before the push, so Arrival is the entity's index in this pass.
        _labels.push_back({.Entity = entity,
                           .Rank = RankOf(entity, world),
                           .Distance = entity->Tile.DistanceTo(world.Self().Tile),
                           .Arrival = _labels.size(),
                           .Anchor = view.ToScreen(entity->WorldPosition(), entity->LabelHeight),
                           .BarHeight = barShown ? std::max(8.0f, 8 * view.Scale) : 0});
    }
    // Arrival makes every key unique. The sort is not stable, so without it two creatures at the
    // same distance could trade places, and with them the right to show a name.
    std::ranges::sort(_labels, {}, [](const Label& l) { return std::tuple(l.Rank, l.Distance, l.Arrival); });
}

void NameLabels::PlaceNames(const OverlayView& view) {
    const Gui::Style style = view.Tag(NameSize);
    const auto isFree = [this](Rect box) {
        return std::ranges::none_of(_placed, [box](Rect placed) { return placed.Overlaps(box); });
    };

    _placed.clear();
    for (Label& label : _labels) {
        const float nameWidth = Gui::MeasureWidth(UiSkin::Showable(label.Entity->DisplayName()), style);
        // The same limit as the width that DrawLabel gives the name, so a long name claims no more
        // room than it can fill.
        label.NameWidth = std::min(nameWidth, MaxNameWidth * view.Scale);
        // Covers the name and the bar beneath it: at scale 1 with a bar, 22 + 8 = 30 high, ending
        // at the anchor.
        const Rect base(label.Anchor.X - label.NameWidth / 2 - 2, label.Anchor.Y - 30 * view.Scale, label.NameWidth + 4,
                        22 * view.Scale + label.BarHeight);
        // Tries the usual place, then one box height further up. If both are taken the name stays
        // hidden, and its box is not recorded, so it blocks no later one.
        for (const float lift : {0.0f, base.Height}) {
            // A hair smaller, lest rounding make a lifted box overlap the one that it stands on.
            const Rect box = base.Moved(0, -lift).Inset(0.01f);
            if (!isFree(box)) continue;
            _placed.push_back(box);
            label.NameShown = true;
            label.Lift = lift;
            break;
        }
    }
}

void NameLabels::DrawLabel(const Label& label, const OverlayView& view) {
    const EntityView& entity = *label.Entity;
    const float scale = view.Scale;
    const float x = label.Anchor.X;
    // The lift raises the name, skull and bar together, while the bubble is placed from the anchor
    // itself.
    const float y = label.Anchor.Y - label.Lift;

    if (label.NameShown) {
        UiSkin::FitLabel({x - MaxNameWidth / 2 * scale, y - 30 * scale, MaxNameWidth * scale, 22 * scale},
                         entity.DisplayName(), view.Tag(NameSize), LabelColor(entity));
    }

    const float skullSize = 18 * scale;
    // With a name the skull ends 4 pixels before its left edge; without one it is centred over the
    // creature.
    const float skullRight = label.NameShown ? x - label.NameWidth / 2 - 4 : x + skullSize / 2;
    DrawSkull({skullRight - skullSize, y - 28 * scale, skullSize, skullSize}, entity);

    DrawSpeechBubble(entity, label.Anchor, scale);

    if (label.BarHeight > 0) {
        // Nine tenths of a tile, but at least 30 pixels, so that the bar stays readable when
        // zoomed far out.
        const float width = std::max(30.0f, 0.9f * view.PixelsPerTile);
        const float health = HealthFraction(entity);
        UiSkin::Bar({x - width / 2, y - 8 * scale, width, label.BarHeight}, health, BarShades.At(health));
    }
}

}  // namespace Tessaril::Client
