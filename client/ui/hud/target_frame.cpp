/*
 * Shows the live target's portrait, name and health at the top centre, with a close button, and a
 * row of social buttons below for a player who is not blocked. The frame is painted only on the
 * repaint event, while the buttons run on every event so that they can notice presses. A press
 * clears the target or sends a message. Blocking takes two taps, and _confirmBlock carries the
 * first one over to later passes.
 */
#include "client/ui/hud/target_frame.h"

#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "client/ui/hud/entity_look.h"
#include "client/ui/panels.h"
#include "client/world/world_view.h"
#include "platform/gui/event.h"
#include "shared/protocol/friend_messages.h"
#include "shared/protocol/guild_messages.h"
#include "shared/protocol/party_messages.h"

namespace Tessaril::Client {
namespace {

void Paint(Rect frame, const EntityView& target) {
    Hud::Panel(frame, target.Kind == EntityKind::Player && target.Skull != Skull::None);
    Hud::Ring(Inside(frame, 6, 4, 56, 56));
    DrawPortrait(Inside(frame, 18, 13, 32, 36), target);

    // A drawn skull moves the name to 70 + 18 + 4 = 92. The width shrinks with it, so the name
    // still ends 44 before the frame's right edge, clear of the close button.
    const float nameLeft = DrawSkull(Inside(frame, 70, 9, 18, 18), target) ? 92 : 70;
    UiSkin::FitLabel(Inside(frame, nameLeft, 5, frame.Width - nameLeft - 44, 26), target.DisplayName(), BoldText(17),
                     NameColor(target, MonsterNameColor));

    const float health = HealthFraction(target);
    DrawFigureBar(Inside(frame, 70, 36, frame.Width - 116, 16), health, HealthShades{}.At(health), target.HealthText());
}

bool CloseButton(Rect frame) {
    const Rect button = Inside(frame, frame.Width - 38, 16, 32, 32);
    const bool pressed = Hud::RoundButton(button, {});
    Gui::OutlinedLabel(Inside(button, 0, 0, 32, 30), "×", BoldText(20, Gui::Anchor::MiddleCenter), UiSkin::TextLight);
    return pressed;
}

}  // namespace

void TargetFrame::Draw(const HudPass& hud) {
    if (!hud.World.HasLiveTarget()) return;
    const EntityView& target = *hud.World.Target();
    // Another target drops a pending confirmation, so coming back to the first player takes both
    // taps again.
    if (target.Id != _confirmBlock) _confirmBlock = 0;

    const Rect frame = hud.Ui({hud.Width / 2 - 195, 8, 390, 64});
    if (Gui::IsRepaint()) Paint(frame, target);
    if (CloseButton(frame)) hud.World.SetTarget(nullptr);
    if (target.Kind == EntityKind::Player && !hud.Panels.Friends.IsBlocked(target.Name)) {
        DrawSocialButtons(hud, target, frame);
    }
}

void TargetFrame::DrawSocialButtons(const HudPass& hud, const EntityView& target, Rect frame) {
    constexpr float Width = 124;
    constexpr float Gap = 6;
    const bool party = hud.Panels.Party.CanInvite(hud.World.Self().Id, target.Id);
    const bool befriend = !hud.Panels.Friends.IsFriend(target.Name);
    const bool guild = hud.Panels.Guild.CanInvite() && target.GuildTag.empty();
    // The 1 is the block button, which is always there. The conditions are evaluated once, so the
    // count agrees with the buttons drawn below.
    const int count = 1 + (party ? 1 : 0) + (befriend ? 1 : 0) + (guild ? 1 : 0);

    // Centres the row: four buttons span 4 * 130 - 6 = 514 and start 257 left of the middle.
    Rect next(frame.Center().X - (count * (Width + Gap) - Gap) / 2, frame.Bottom() + 4, Width, 32);
    const auto button = [&](std::string_view key) {
        // Only a button that is really drawn takes a place, so those left out leave no gap.
        const Rect rect = hud.Ui(std::exchange(next, next.Moved(Width + Gap, 0)));
        return UiSkin::FitButton(rect, L10n::T(key), hud.Button, 0.6f);
    };

    if (party && button("ui.party.invite_short")) hud.Send(PartyMessages::Invite(target.Id));
    if (befriend && button("ui.friends.add")) hud.Send(FriendMessages::Request(target.Id));
    if (guild && button("ui.guild.invite_short")) hud.Send(GuildMessages::Invite(target.Id));

    // Read before the button, so the tap that arms it cannot also send the block. The first tap
    // stores the id, the second sends and stores 0.
    const bool armed = _confirmBlock == target.Id;
    if (button(armed ? "ui.friends.confirm_block" : "ui.friends.block")) {
        if (armed) hud.Send(FriendMessages::Block(target.Id));
        _confirmBlock = armed ? 0 : target.Id;
    }
}

}  // namespace Tessaril::Client
