/*
 * Builds a whole game display around a test world so that tests can drive it without a server. The
 * constructor fills Player and calls Begin, which creates Panels and Hud, enters the world and
 * registers Draw. RestartGame runs Begin again after a restart, and Travel re-enters the world on
 * another map.
 */
#include "tests/client/ui/hud/hud_fixture.h"

#include <algorithm>

#include "platform/gui/gui.h"

namespace Tessaril::Testing {

using namespace Client;

namespace {

InventoryView Belongings() {
    InventoryView inventory{.BackpackSlots = 20, .WeightCenti = 880, .CapacityCenti = 100'000};
    const std::pair<const char*, int> stacks[] = {
        {"wolf_pelt", 1500}, {"potion_health_small", 4}, {"potion_health_large", 3}, {"potion_mana_small", 9},
        {"bread", 11},       {"sword_rusty", 1}};
    for (int slot = 0; const auto& [defId, quantity] : stacks) {
        inventory.Backpack.push_back({Guid::New(), defId, quantity, Rarity::Common, slot++});
    }
    inventory.Backpack.back().Rarity = Rarity::Rare;
    return inventory;
}

}  // namespace

HudFixture::HudFixture(AppOptions options) : WindowFixture(std::move(options)) {
    Player.Stats = {12, 5200, 4000, 7000, 310, 420, 180, 400, 1234};
    Player.Info = {.ClassId = "mage", .KnownSpells = {"spark", "heal_light"}};
    Player.Inventory = Belongings();
    Begin();
}

// Panels must exist before Hud, which is built from *Panels; RestartGame therefore drops them in
// the reverse order.
void HudFixture::Begin() {
    // The player stays where the test put them, whoever is targeted.
    GameSettings::SetAutoTarget(false);
    Panels.emplace();
    Panels->Hotbar.Load(1, Player.Info->KnownSpells, false);
    Hud.emplace(Player, *Panels, Notices,
                HudHooks{Send, [this] { Asked.emplace_back("support"); }, [this] { Leave("switch"); },
                         [this] { Leave("logout"); }});
    App.OnStep([this] { Hud->UpdateAim(); });

    // The sketch ends at the player's tile: with Start at 20, 20 it has 21 rows, and the last
    // holds 20 dots and then '@'.
    std::vector<std::string> rows(Start.Y + 1);
    rows.back() = std::string(Start.X, '.') + '@';
    Hud->EnterWorld(World.EnterSketch(rows));
    Show([this] { Draw(); });
}

void HudFixture::Draw() {
    const float scale = Gui::ToScreen(Vec2(1, 1)).X;
    // Hud is empty between the reset in RestartGame and the emplace in Begin, so drawing has to
    // cope without it.
    if (Hud) Hud->DrawWorldOverlay(scale);
    if (Hud) Hud->DrawAim(scale);
    {
        const Gui::ScreenScope pixels;
        Notices.DrawFade();
    }
    if (Hud) Hud->DrawHud(Width(), Height(), Reconnecting);
}

void HudFixture::Leave(std::string how) {
    Asked.push_back(std::move(how));
    Panels->Reset();
    Hud->LeaveWorld();
    World.Leave();
}

void HudFixture::RestartGame() {
    Hud.reset();
    Panels.reset();
    Restart();
    Begin();
}

void HudFixture::Travel(Position tile) {
    Hud->EnterWorld(World.Enter(tile));
    App.Frame(2);
}

Position HudFixture::Near(int dx, int dy) const {
    const Position tile = World->Self().Tile;
    return {tile.X + dx, tile.Y + dy, tile.Z};
}

EntityView& HudFixture::Spawn(EntitySnapshot (*make)(std::int64_t, Position), std::int64_t id, int dx, int dy) {
    EntityView& entity = World.Spawn(make(id, Near(dx, dy)));
    App.Frame();
    return entity;
}

Frames HudFixture::Sent() {
    Frames frames = World.TakeSent();
    // World frames come first, so an expected list must follow that order and not the order of
    // sending.
    std::ranges::move(TakeSent(), std::back_inserter(frames));
    return frames;
}

// The backpack must hold defId, because the found iterator is dereferenced as it is.
Frame HudFixture::Use(std::string_view defId) const {
    return ItemMessages::UseItem(std::ranges::find(Player.Inventory->Backpack, defId, &ItemView::DefId)->Id);
}

}  // namespace Tessaril::Testing
