/*
 * Turns the state of an entity into bar fractions, colours and small drawings for the other pieces
 * of the display. The functions keep no state and draw straight into the rectangle they are given.
 */
#include "client/ui/hud/entity_look.h"

#include "client/kit/hud.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window_text.h"
#include "client/world/entities/entity_view.h"

namespace Tessaril::Client {

float Fraction(std::int64_t value, std::int64_t max) {
    if (max <= 0) return 0;
    // Values outside the range are clamped: 150 of 100 gives 1, and -5 of 100 gives 0.
    return static_cast<float>(Clamp01(static_cast<double>(value) / static_cast<double>(max)));
}

float HealthFraction(const EntityView& entity) {
    if (!entity.IsAlive()) return 0;
    // Without a positive maximum the percentage stands in, so 35 gives 0.35.
    return entity.MaxHp > 0 ? Fraction(entity.Hp, entity.MaxHp) : Fraction(entity.HealthPercent, 100);
}

void DrawFigureBar(Rect rect, float fraction, Color color, std::string_view figures, int fontSize) {
    Hud::Bar(rect, fraction, color);
    UiSkin::FitLabel(rect, figures, BoldText(fontSize, Gui::Anchor::MiddleCenter), UiSkin::TextLight);
}

Color NameColor(const EntityView& entity, Color otherwise) {
    if (entity.Kind != EntityKind::Player) return otherwise;
    return entity.Skull != Skull::None ? UiSkin::SkullColor(entity.Skull) : Color(0.7f, 0.85f, 1);
}

void DrawPortrait(Rect rect, const EntityView& entity) {
    UiSkin::DrawSprite(rect, EntityView::Frame(entity.SpriteId));
}

bool DrawSkull(Rect rect, const EntityView& entity) {
    if (entity.Skull == Skull::None) return false;
    Gui::DrawTexture(rect, UiSkin::IconSkull(), UiSkin::SkullColor(entity.Skull));
    return true;
}

void DrawBrackets(Rect square, float arm, float thickness, Color color) {
    for (const bool right : {false, true}) {
        for (const bool bottom : {false, true}) {
            const auto bar = [&](float width, float height) {
                // The far corners are measured back from the edge so that the bars stay inside: in
                // a square from 0 to 100, an arm of 20 starts at 80 on the right.
                return Rect(right ? square.Right() - width : square.X, bottom ? square.Bottom() - height : square.Y,
                            width, height);
            };
            Gui::Fill(bar(arm, thickness), color);
            Gui::Fill(bar(thickness, arm), color);
        }
    }
}

}  // namespace Tessaril::Client
