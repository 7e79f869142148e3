/*
 * Runs the whole display over the world, once for each interface pass: controls first, then the
 * windows as a stack of layers, then the notices. A layout pass collects the rectangles that the
 * controls cover, and every pass hands them to the world view together with a flag that blocks its
 * input. Painting goes from the bottom up and input from the top down, because the first control
 * to see a press takes it. The world handle can become empty in the middle of a pass, so it is
 * tested again between layers and after them.
 */
#include "client/ui/hud/game_hud.h"

#include <array>
#include <functional>

#include "base/log.h"
#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/ui_skin.h"
#include "client/ui/hud/action_cluster.h"
#include "client/ui/hud/aim_overlay.h"
#include "client/ui/hud/dialogs.h"
#include "client/ui/hud/game_windows.h"
#include "client/ui/hud/hotbar_tray.h"
#include "client/ui/hud/hud_layout.h"
#include "client/ui/hud/overlay_view.h"
#include "client/ui/hud/pause_menu.h"
#include "client/ui/hud/top_buttons.h"
#include "client/ui/hud/tutorial_feed.h"
#include "client/ui/notices.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/minimap/fog_of_war.h"
#include "client/world/world_view.h"
#include "platform/app/application.h"
#include "platform/gui/gui.h"

namespace Tessaril::Client {
namespace {

bool IsInputPass() {
    return !Gui::IsRepaint() && Gui::CurrentEvent() != Gui::EventType::Layout;
}

void ShareWorldStatus(const WorldView& world, BuffBar& buffs) {
    // This must run before the controls, because DrawHotbarTray draws the buff bar that reads
    // these fields.
    const FightTime fight = world.FightLeft();
    buffs.FightSeconds = fight.Seconds;
    buffs.Pvp = fight.Pvp;
    buffs.Safe = world.InSafeZone();
}

void DrawPartyAndInvitations(const HudPass& hud) {
    Panels& panels = hud.Panels;
    panels.Party.Draw(8, 192, hud.World.Self().Id, hud.Button, hud.Ui, hud.Send);
    panels.Friends.DrawRequest(238, 292, hud.Button, hud.Ui, hud.Send);
    panels.Guild.DrawInvite(238, 392, hud.Button, hud.Ui, hud.Send);
}

void DrawMinimapAndQuests(const HudPass& hud) {
    MinimapHud& minimap = hud.Panels.Minimap;
    // One frame has several passes; ticking only on the repaint keeps layout and input passes from
    // advancing the fog too.
    if (minimap.Fog && Gui::IsRepaint()) minimap.Fog->Tick(hud.World.Self().Tile);
    minimap.Quests = &hud.Panels.Quests.Quests;
    minimap.DrawCorner(HudLayout::MinimapRect(hud.Width), hud.World, hud.Ui);
    hud.Panels.Quests.Draw(hud.Width - 220, 72, 250);
}

void DrawChat(const HudPass& hud) {
    ChatPanel& chat = hud.Panels.Chat;
    chat.GuildAvailable = hud.Panels.Guild.InGuild();
    chat.Draw(HudLayout::HotbarLeft(), hud.Width - HudLayout::HotbarRightMargin(), HudLayout::AboveHotbar(hud),
              hud.Button, hud.Ui, hud.Send);
}

void DrawSafeZone(const HudPass& hud) {
    if (!hud.World.InSafeZone() || hud.Panels.AnyPanelOpen()) return;
    // A targeted player's frame has a row of buttons under it.
    const EntityView* target = hud.World.Target();
    const float top = target && target->Kind == EntityKind::Player ? 128 : 76;
    Gui::OutlinedLabel({hud.Width / 2 - 200, top, 400, 30}, L10n::T("ui.game.safe_zone"), TagText(18),
                       {0.6f, 1, 0.65f});
}

}  // namespace

GameHud::GameHud(const PlayerState& player, Panels& panels, Notices& notices, HudHooks hooks)
    : _player(player),
      _panels(panels),
      _notices(notices),
      _hooks(std::move(hooks)),
      _button(UiSkin::Button(19).WithFixedHeight(48)) {
    WireEvents();
}

// The handlers hold a bare pointer to this object, and the subscriptions are kept as its members.
void GameHud::WireEvents() {
    _subscriptions.push_back(_panels.Events.GoTo.Subscribe([this](int x, int y) {
        // The pin is set and the toast shown even outside a world; only the big map needs one to
        // open.
        _panels.Minimap.Pin = Vec2Int{x, y};
        if (_world) _panels.Minimap.BigOpen = true;
        _notices.Toast(L10n::T("ui.event.marked"));
    }));
    _subscriptions.push_back(_panels.Events.OpenQuests.Subscribe([this] {
        if (_world) _panels.Journal.Open = true;
    }));
}

void GameHud::EnterWorld(WorldView& world) {
    _world = world;
    // After a change of map, the new view takes its first step before the next pass.
    world.UiRects = _uiRects;
    world.InputBlocked = _panels.AnyPanelOpen();
    // The range is stored in the view itself, so each new view has to be given it again.
    RefreshAttackRange();
}

void GameHud::LeaveWorld() {
    _world = nullptr;
    // A drag that was under way must not carry over into the next world.
    _aim.Reset();
}

void GameHud::UpdateAim() {
    if (!_world) return;
    const bool blocked = _panels.AnyPanelOpen() || _panels.Chat.Typing();
    // Both callbacks use the world without a test of their own and rely on the check above. The
    // scale is the one measured by the last DrawHud.
    _aim.Update(
        *_world, _scale, blocked, [this] { _world->AttackButton(); }, [this](const SpellInfo& spell) { Cast(spell); });
}

void GameHud::RefreshAttackRange() {
    if (!_world) return;
    // While the player state knows no range, the view keeps the one it has.
    if (const std::optional<int> range = _player.AttackRange()) _world->AttackRange = *range;
}

void GameHud::Cast(const SpellInfo& spell) {
    if (!_world) return;
    if (Application::Info().IsDebug) {
        // Casts come from the frame's step, where there is no interface event to name.
        const EntityView* target = _world->Target();
        Log::Info("[Tessaril] magia pedida: {} (alvo {}, joystick {}, evento )", spell.Id,
                  target ? std::string_view(target->Name) : "nenhum",
                  _world->Input.JoystickActive() ? "ativo" : "parado");
    }
    _world->Cast(spell.Id, spell.Range, spell.NeedsTarget());
    // The step counts as done once the cast has been asked for; its outcome is not looked at.
    _panels.Tutorial.Complete(Tutorial::Step::Spell);
}

void GameHud::CastSlot(int slot) {
    // The same rule decides what the tray paints, so a key cannot cast from a slot that is shown
    // as empty or locked.
    if (const SpellInfo* spell = CastableSpell(_panels.Hotbar, slot, _player.Premium())) Cast(*spell);
}

void GameHud::UsePotion() {
    // The step completes only when UseFirst returns true, not on every press of the key.
    if (UseFirst(_player.HealthPotions(), _hooks.Send)) _panels.Tutorial.Complete(Tutorial::Step::Potion);
}

void GameHud::UseManaPotion() const {
    UseFirst(_player.ManaPotions(), _hooks.Send);
}

// E both loots and eats; while there is something to loot, a loot must not cost a meal.
void GameHud::UseFoodUnlessLooting() const {
    if (_world && _world->HasLootNearby()) return;
    UseFirst(_player.Foods(), _hooks.Send);
}

void GameHud::DrawWorldOverlay(float scale) {
    const Camera* camera = Camera::Main();
    if (!_world || !camera || !Gui::IsRepaint()) return;
    // Switches to screen pixels until the function returns, so it must stand before the drawing.
    const Gui::ScreenScope pixels;
    _overlay.Draw(*_world, {*camera, scale});
}

void GameHud::DrawAim(float scale) const {
    const Camera* camera = Camera::Main();
    if (!_world || !camera || !_aim.Aiming() || !Gui::IsRepaint()) return;
    const Gui::ScreenScope pixels;
    DrawAimGuide(_aim, _world->Self(), {*camera, scale});
}

Rect GameHud::Ui(Rect rect) {
    // Recorded only in the layout pass, or each control would be added again by every pass of the
    // frame. The rectangle is stored in screen pixels: at a scale of 1.5, a width of 200 becomes
    // 300. The caller gets it back unchanged and can wrap it around the place where it is used.
    if (Gui::CurrentEvent() == Gui::EventType::Layout) _uiRects.push_back(rect * _scale);
    return rect;
}

void GameHud::DrawHud(float width, float height, bool reconnecting) {
    if (!_world) return;
    const HudPass hud{*_world, _player, _panels, _hooks.Send, _ui, _button, _counts, width, height};
    // The width of one virtual unit on the screen. It has to be measured before any control is
    // drawn, since Ui multiplies by it.
    _scale = Gui::ToScreen(Rect(0, 0, 1, 1)).Width;
    // Only the layout pass fills the list, so clearing it in another pass would leave the world
    // with nothing covered.
    if (Gui::CurrentEvent() == Gui::EventType::Layout) _uiRects.clear();
    ShareWorldStatus(hud.World, _panels.Buffs);
    if (_panels.AnyPanelOpen() && _panels.Chat.Typing()) _panels.Chat.CloseInput();

    _panels.Tutorial.HandleSkipLink();
    DrawControls(hud);
    // The first control to see a press takes it. The target frame stays usable under the windows, so it is painted
    // before them but offered presses after them.
    const bool offersInput = IsInputPass();
    if (!offersInput) _targetFrame.Draw(hud);

    // Worked out after the controls, because a press there may have opened a window, as an empty
    // hotbar slot opens the spell book.
    const bool covered = _panels.AnyPanelOpen() || SubclassChoicePending(hud);
    FeedTutorial(hud, _scale);
    _panels.Tutorial.Draw(width, height, covered || _aim.Aiming(), _ui);
    // Handed over once the controls and the tutorial have added their rectangles.
    hud.World.UiRects = _uiRects;
    hud.World.InputBlocked = covered || reconnecting;

    DrawWindows(hud);
    // A hook called from the menu may have left the world, and hud.World must not be used after
    // that.
    if (!_world) return;
    if (offersInput) _targetFrame.Draw(hud);
    DrawNotices(hud);
}

void GameHud::DrawControls(const HudPass& hud) {
    // Everything in this function is disabled behind an open window. The target frame is drawn by
    // DrawHud, outside this scope, and so stays usable.
    const Gui::EnabledScope uncovered(!_panels.AnyPanelOpen());
    _plate.Draw(hud, _notices);
    _combatMode.Draw(hud);
    DrawPartyAndInvitations(hud);
    DrawTopButtons(hud);
    // With a large interface the cluster reaches over the minimap, which must not take its presses.
    if (!IsInputPass()) DrawMinimapAndQuests(hud);
    DrawActionCluster(hud, _aim);
    if (IsInputPass()) DrawMinimapAndQuests(hud);
    DrawAimCancel(_aim, hud.Width, hud.Height);
    DrawHotbarTray(hud, _aim);
    _battleList.Draw(hud);
    _itemWindows.DrawBagWindow(hud);
    _itemWindows.DrawLootWindow(hud);
    DrawChat(hud);
}

void GameHud::DrawWindows(const HudPass& hud) {
    using Layer = std::function<void()>;
    // The layers hold the pass by reference, so they must not outlive this call.
    const auto window = [&hud](WindowDraw draw) { return Layer([draw, &hud] { draw(hud); }); };
    // The names are bound by position. A wrong count does not compile, but two entries swapped in
    // the table would silently swap their layers here.
    const auto& [inventory, spellBook, character, journal, events, bigMap, shop, depot, travel, dialog] = LowerWindows;
    const auto& [settings, support] = ServiceWindows;
    const auto& [collection, friends, guild] = CommunityWindows;
    // Bottom first: the dialogues and the menu cover the windows, and the menu's own windows cover the menu.
    const std::array<Layer, 21> layers{
        window(inventory),
        window(spellBook),
        window(character),
        window(journal),
        window(events),
        window(bigMap),
        window(shop),
        window(depot),
        window(travel),
        window(dialog),
        window(DrawLoot),
        window(DrawConfirmAggressive),
        window(DrawSubclassChoice),
        [&] { DrawMenu(hud, _hooks); },
        [&] { _devPanel.Draw(hud); },
        window(settings),
        window(support),
        [&] { _notices.DrawBanner(hud.Width, hud.Height); },
        window(collection),
        window(friends),
        window(guild),
    };

    // The first control to see a press takes it, so the windows on top are offered it first.
    const bool topFirst = IsInputPass();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // A menu item may have left the world.
        if (!_world) return;
        const Hud::PanelLayer layer;
        // With 21 layers, an input pass starts at index 20, the guild window, and a painting pass
        // at index 0, the inventory.
        layers[topFirst ? layers.size() - 1 - i : i]();
    }
}

void GameHud::DrawNotices(const HudPass& hud) {
    // The toasts end above whichever comes highest. With a height of 720, a chat top of 500 and a
    // dialogue top of 720, the limits are 580, 496 and 716, and 496 is used.
    _notices.DrawToasts(hud.Width, std::min({hud.Height - 140, _panels.Chat.Top() - 4, _panels.Dialog.Top() - 4}));
    DrawSafeZone(hud);
    // Last, so that the death notice is painted over the toasts and the safe zone label.
    _notices.DrawDeath(hud.Width, hud.Height);
}

}  // namespace Tessaril::Client
