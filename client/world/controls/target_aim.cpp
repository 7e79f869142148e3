/*
 * Follows one press on a registered button from pointer down to lift. TryPress latches the button
 * and the finger, Drag decides whether the press has become an aim and looks for a candidate, and
 * Release targets, casts or attacks. Update tests new presses against the rectangles that drawing
 * registered. Drag, IsTap and Release read the pressed button without a test, so they may run only
 * between TryPress and Reset.
 */
#include "client/world/controls/target_aim.h"

#include <algorithm>

#include "client/world/world_view.h"
#include "platform/app/application.h"
#include "platform/app/time.h"
#include "platform/gui/event.h"
#include "platform/gui/scopes.h"

namespace Tessaril::Client {
namespace {

/// How far off the button a plain press may end, in pixels at interface scale 1.
constexpr float ReleaseMargin = 24;
constexpr int MaxCandidates = 40;
constexpr Color AttackTint{1, 0.35f, 0.3f};

}  // namespace

void TargetAim::RegisterAttack(Rect guiRect) {
    Register(guiRect, nullptr);
}

void TargetAim::RegisterSpell(Rect guiRect, const SpellInfo& spell) {
    Register(guiRect, &spell);
}

void TargetAim::Register(Rect guiRect, const SpellInfo* spell) {
    if (!Gui::IsRepaint()) return;
    // The first registration of a frame empties the list, so that the buttons of one frame gather
    // together without those of earlier ones.
    if (_registerFrame != Time::Frame()) {
        _buttons.clear();
        _registerFrame = Time::Frame();
    }
    _buttons.push_back({Gui::ToScreen(guiRect), spell});
}

void TargetAim::Update(WorldView& world, float uiScale, bool blocked, const AttackTap& attackTap, const Cast& cast) {
    // A release can be missed, as when the player leaves the world with a finger on the button.
    if (blocked || !Continued(_finger)) Reset();
    if (blocked) return;

    for (const Pointer& pointer : Pointers()) {
        if (pointer.FingerId == MousePointerId && Application::Info().IsMobile) continue;
        if (!_pressed) {
            TryPress(pointer);
        } else if (pointer.FingerId == _finger) {
            // The position is updated before the release is judged, so the release acts on where
            // the finger ended. A canceled touch skips Release and is only reset.
            Drag(world, uiScale, FromTop(pointer.Position));
            if (pointer.Phase == TouchPhase::Ended) Release(world, uiScale, attackTap, cast);
            if (IsLifted(pointer)) Reset();
        }
    }
}

void TargetAim::TryPress(const Pointer& pointer) {
    if (pointer.Phase != TouchPhase::Began) return;
    const Vec2 position = FromTop(pointer.Position);
    const auto hit =
        std::ranges::find_if(_buttons, [position](const Button& button) { return button.Screen.Contains(position); });
    if (hit == _buttons.end()) return;

    // A copy, because the list is rebuilt by drawing while the press goes on.
    _pressed = *hit;
    _finger = pointer.FingerId;
    _start = _current = position;
}

void TargetAim::Drag(WorldView& world, float uiScale, Vec2 position) {
    _current = position;
    const bool needsTarget = !_pressed->Spell || _pressed->Spell->NeedsTarget();
    // Aiming stays on for the rest of the press, even when the finger comes back to its start. A
    // spell that needs no target never aims.
    if (needsTarget && Distance(position, _start) > DragStart * uiScale) _aiming = true;
    if (_aiming) UpdateAim(world, uiScale);
}

void TargetAim::UpdateAim(WorldView& world, float uiScale) {
    _range = std::max(1, _pressed->Spell ? _pressed->Spell->Range : world.AttackRange);

    const Vec2 drag = _current - _pressed->Screen.Center();
    // The drag's length sets the distance: at scale 1 a drag of 85 is half of the full 170, so
    // with a range of 6 the aim point lies 3 tiles from the player.
    const float share = Clamp01(drag.Length() / (FullDrag * uiScale));
    // The screen's y counts downward here and the world's upward, hence the minus. A drag of a
    // pixel or less has no heading, which also avoids a division by zero.
    const Vec2 heading = drag.LengthSquared() > 1 ? Vec2{drag.X, -drag.Y} / drag.Length() : Vec2{};
    _aimPoint = world.Self().WorldPosition() + Vec3{heading * share * static_cast<float>(_range), 0};

    _candidate = BestOf(world.NearbyTargets(MaxCandidates), [this](const EntityView& entity) {
        const float distance = Distance(entity.WorldPosition().XY(), _aimPoint.XY());
        return distance < PickRadius ? std::optional(distance) : std::nullopt;
    });
    _overCancel = CancelScreen.Contains(_current);
}

bool TargetAim::IsTap(float uiScale) const {
    const Rect button = _pressed->Screen;
    // A negative inset grows the rectangle.
    if (!_aiming) return button.Inset(-ReleaseMargin * uiScale).Contains(_current);
    // More generous than a plain press: at scale 1 a button 60 wide takes releases within 75 + 30
    // = 105 pixels of its centre.
    return Distance(_current, button.Center()) <= TapSlack * uiScale + button.Width / 2;
}

void TargetAim::Release(WorldView& world, float uiScale, const AttackTap& attackTap, const Cast& cast) {
    if (_overCancel) return;
    const SpellInfo* spell = _pressed->Spell;
    // With a candidate the attack button only sets the target; attackTap is left to taps.
    if (EntityView* candidate = Candidate()) {
        world.SetTarget(candidate);
        if (spell) cast(*spell);
    } else if (IsTap(uiScale)) {
        spell ? cast(*spell) : attackTap();
    }
}

void TargetAim::Reset() {
    // Range and aim point keep their last values, so they mean something only while aiming.
    _pressed.reset();
    _aiming = false;
    _candidate = nullptr;
    _overCancel = false;
}

bool TargetAim::IsHeld(const SpellInfo* spell) const {
    if (!_pressed) return false;
    // Spells match by Id, whichever object describes them. If either side is null, the pointers
    // are equal only when both stand for the attack button.
    return spell && _pressed->Spell ? spell->Id == _pressed->Spell->Id : spell == _pressed->Spell;
}

EntityView* TargetAim::Candidate() const {
    return Present(_candidate);
}

Color TargetAim::Tint() const {
    return _pressed && _pressed->Spell ? _pressed->Spell->Color() : AttackTint;
}

}  // namespace Tessaril::Client
