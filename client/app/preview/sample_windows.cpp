/*
 * Opens the in-game windows over the sample world, with one table row for each mode. The functions
 * write directly into the state of the panels and the player, and those for chat and PvP also
 * change the world view. The world must therefore have been shown first, since its view and the
 * player's info are used without a check. Some modes build on others: the open chat input starts
 * from the chat, and the PvP confirmation from the PvP state.
 */
#include "client/app/live_world.h"
#include "client/app/preview/samples.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/world_view.h"
#include "platform/app/time.h"

namespace Tessaril::Client::Preview {
namespace {

void ShowCharacter(const Stage& stage) {
    using enum AttributeType;
    using enum SkillType;
    stage.Panels.Character.Open = true;
    // The units are in the names: 52 permille is a critical chance of 5.2 percent, and 1960 ms is
    // 1.96 seconds between attacks.
    stage.Player.Sheet = {
        .Attributes = {{Strength, 8}, {Dexterity, 11}, {Speed, 10}, {Intelligence, 34}, {Vitality, 16}, {Spirit, 27}},
        .Skills = {{Fist, 10, 4},
                   {Sword, 11, 35},
                   {Axe, 10, 0},
                   {Club, 12, 61},
                   {Distance, 10, 18},
                   {Shield, 14, 47},
                   {Magic, 23, 82}},
        .AttackSkill = Magic,
        .DamageMin = 21,
        .DamageMax = 63,
        .AttackIntervalMs = 1960,
        .CritPermille = 52,
    };
}

void ShowLoot(const Stage& stage) {
    // Refers to the corpse that the sample world lays at offset 24,18, one tile from the player at
    // 24,17, so the window belongs to something in the scene.
    stage.Panels.Loot = {
        .CorpseId = RatCorpseId,
        .NameKey = "monster.rat.name",
        .Items = {{"gold", 3}, {"potion_health_small", 1}, {"sword_rusty", 1, Rarity::Uncommon}},
    };
}

void ShowShop(const Stage& stage) {
    // The ids 98 here and 99 in the dialog below lie outside those of the sample world, 1 to 4 and
    // 10 to 13, so they cannot clash with an entity there.
    stage.Panels.Shop.SetCurrent(ShopView{
        .NpcId = 98,
        .NameKey = "npc.blacksmith.name",
        .Sells = {{"sword_iron", 300},
                  {"sword_steel", 900},
                  {"staff_oak", 300},
                  {"bow_hunter", 300},
                  {"wraps_leather", 300}},
        .Buys = true,
    });
}

void ShowDialog(const Stage& stage) {
    stage.Panels.Dialog.SetCurrent(NpcDialog{
        .NpcId = 99,
        .NameKey = "npc.priest.name",
        .Sprite = "npc_priest",
        .TextKey = "npc.priest.welcome",
        .Options = {"npc.priest.opt_teach", "npc.priest.opt_know"},
    });
}

void Say(const Stage& stage, std::int64_t speakerId, const char* text) {
    // The speaker must already be in the world, because the result of Find is dereferenced at
    // once.
    EntityView& speaker = *stage.World.View()->Entities().Find(speakerId);
    speaker.ChatText = text;
    speaker.ChatAt = Time::Now();
    // The chat panel gets its own copy of the line, apart from the text on the entity. The last
    // argument tells it whether the player is the one speaking.
    stage.Panels.Chat.Add({ChatChannel::Local, speakerId, speaker.Name, text}, speakerId == SelfId);
}

void ShowChat(const Stage& stage) {
    // Each line replaces the speaker's ChatText, so of these two only the second stays on the
    // entity, while all three lines are added to the panel.
    Say(stage, OtherId, "Boa noite! Alguém vai para a floresta?");
    Say(stage, OtherId, "Os lobos voltaram para perto da estrada.");
    Say(stage, SelfId, "Vou com você, só preciso de poções.");
}

void ShowChatInput(const Stage& stage) {
    ShowChat(stage);
    stage.Panels.Chat.OpenInput();
}

void ShowPvp(const Stage& stage) {
    stage.Player.OnPvpStatus({.Mode = CombatMode::Combat, .PendingMode = CombatMode::Combat, .ProtectedSeconds = 8});
    WorldView& world = *stage.World.View();
    // The world view holds a mode of its own beside the player's state, so both are set and must
    // agree.
    world.Mode = CombatMode::Combat;
    world.SetTarget(world.Entities().Find(OtherId));
}

void ShowPvpConfirmation(const Stage& stage) {
    ShowPvp(stage);
    stage.Panels.ConfirmAggressive = true;
}

void GivePremium(const Stage& stage) {
    // Info has its value from ShowWorld, which runs before any window is opened.
    stage.Player.Info->Premium = true;
    stage.Player.Info->Plan = PremiumPlan::Meia;
}

void ShowCollection(const Stage& stage, int tab, bool premium) {
    stage.Panels.Collection.Open = true;
    stage.Panels.Collection.Tab = tab;
    if (premium) GivePremium(stage);
}

// The key is the mode name from the command line. "hud_premium" opens no window and only changes
// the player's info.
constexpr Mode Modes[] = {
    {"map", [](const Stage& stage) { stage.Panels.Minimap.BigOpen = true; }},
    {"inventory", [](const Stage& stage) { stage.Panels.Inventory.Open = true; }},
    {"spells", [](const Stage& stage) { stage.Panels.SpellBook.Open = true; }},
    {"menu", [](const Stage& stage) { stage.Panels.MenuOpen = true; }},
    {"character", ShowCharacter},
    {"loot", ShowLoot},
    {"shop", ShowShop},
    {"dialog", ShowDialog},
    {"chat", ShowChat},
    {"chat_open", ShowChatInput},
    {"pvp", ShowPvp},
    {"pvp_confirm", ShowPvpConfirmation},
    {"hud_premium", GivePremium},
    {"collection", [](const Stage& stage) { ShowCollection(stage, CollectionPanel::MountsTab, false); }},
    {"collection_outfits", [](const Stage& stage) { ShowCollection(stage, CollectionPanel::OutfitsTab, false); }},
    {"collection_premium", [](const Stage& stage) { ShowCollection(stage, CollectionPanel::MountsTab, true); }},
    {"collection_premium_outfits",
     [](const Stage& stage) { ShowCollection(stage, CollectionPanel::OutfitsTab, true); }},
};

}  // namespace

void OpenWindows(const Stage& stage, std::string_view mode) {
    // The result is dropped on purpose: scene modes such as "attack" also pass through here
    // without a row in the table, and they keep the plain world.
    SetUpMode(Modes, stage, mode);
}

}  // namespace Tessaril::Client::Preview
