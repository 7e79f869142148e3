/*
 * Decodes bodies from the game server by opcode and hands the results to player state, panels,
 * notices, sounds, the connection or the world. `Handle` lets `Consume` look first; whatever that
 * does not claim goes on to the world view. Messages may arrive while there is no world, so
 * handlers that touch it check for one. The last experience and the sound cues are remembered
 * between messages, until `ForgetHeard`, so that changes can be told from first values.
 */
#include "client/app/message_dispatch.h"

#include <utility>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "client/app/game_connection.h"
#include "client/app/live_world.h"
#include "client/app/support_hooks.h"
#include "client/content/l10n.h"
#include "client/content/spell_catalog.h"
#include "client/kit/sound.h"
#include "client/services/content_updater.h"
#include "client/ui/hud/game_hud.h"
#include "client/ui/notices.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/world_view.h"
#include "platform/app/application.h"
#include "platform/app/time.h"
#include "shared/protocol/messages.h"
#include "shared/protocol/plan_messages.h"
#include "shared/rules/catalog.h"
#include "shared/rules/premium_plans.h"

namespace Tessaril::Client {
namespace {

constexpr std::string_view FellIntoHole = "map.fell_into_hole";
constexpr float FallFadeSeconds = 1.8f;

void PlayChatCue() {
    Sound::Play("chat", 0.8f, 0);
}

/// Rounded up, so that only the dead show 0.
int HealthPercent(const PlayerStats& stats) {
    // 1 of 300 health is 0.33 percent and shows as 1. The clamp keeps health above the maximum at
    // 100. `MaxHp` must not be 0, which the caller checks.
    return Clamp(CeilToInt(stats.Hp * 100.0 / stats.MaxHp), 0, 100);
}

}  // namespace

MessageDispatch::MessageDispatch(Session& session, GameConnection& connection, LiveWorld& world, PlayerState& player,
                                 Panels& panels, Notices& notices, GameHud& hud, SupportHooks& support)
    : _session(session),
      _connection(connection),
      _world(world),
      _player(player),
      _panels(panels),
      _notices(notices),
      _hud(hud),
      _support(support) {}

// The world gets the whole body and not the reader, so it parses from the start whatever `Consume`
// has already read.
void MessageDispatch::Handle(BodyView body) {
    PacketReader r(body);
    if (Consume(r)) return;
    if (WorldView* world = _world.View()) world->Handle(body);
}

// Afterwards the next stats update counts as the first one and shows no experience gain.
void MessageDispatch::ForgetHeard() {
    _cues = {};
    _heardXp.reset();
}

// Returns true when the message is finished with here, and false when the world view should see it
// too.
bool MessageDispatch::Consume(PacketReader& r) {
    switch (r.Opcode()) {
        case Opcode::HandshakeResult: Messages::ReadHandshakeResult(r); break;
        case Opcode::Pong: _player.PingMs = _connection.PingAgeMs(); break;
        case Opcode::EnterWorld: OnEnterWorld(r); break;
        case Opcode::LogoutResult: OnLogoutResult(r); break;

        case Opcode::StatsUpdate: OnStatsUpdate(r); break;
        case Opcode::InventoryUpdate: OnInventoryUpdate(r); break;
        case Opcode::PlayerInfo: OnPlayerInfo(r); break;
        case Opcode::CorpseContents: OnCorpseContents(r); break;
        case Opcode::PvpStatus: OnPvpStatus(r); break;
        case Opcode::NearbyLoot: _player.NearbyLoot = LootMessages::ReadNearbyLoot(r); break;
        case Opcode::CharacterSheet: _player.Sheet = ProgressionMessages::ReadSheet(r); break;
        case Opcode::FoodStatus: _player.OnFoodStatus(ItemMessages::ReadFoodStatus(r)); break;
        case Opcode::BuffStatus: _panels.Buffs.OnStatus(BuffMessages::ReadStatus(r)); break;
        case Opcode::QuestUpdate: OnQuestUpdate(r); break;

        case Opcode::NpcDialog: OnNpcDialog(r); break;
        case Opcode::ShopOpen: OnShopOpen(r); break;
        case Opcode::DepotOpen: OnDepotOpen(r); break;
        case Opcode::TravelOpen: OnTravelOpen(r); break;
        case Opcode::LumoShopOpen: OnLumoShopOpen(r); break;
        case Opcode::GiftList: _panels.Depot.Gifts = PlanMessages::ReadGifts(r).Gifts; break;
        case Opcode::PlanConfig: PremiumPlans::Apply(PlanMessages::ReadConfig(r)); break;
        case Opcode::CatalogInfo: OnCatalogInfo(r); break;
        case Opcode::EventList: _panels.Events.SetEvents(EventMessages::ReadList(r)); break;

        case Opcode::SystemMessage: OnSystemMessage(r); break;
        case Opcode::ChatMessage: OnChatMessage(r); break;
        case Opcode::WhisperMessage: OnWhisperMessage(r); break;
        case Opcode::GuildChatMessage: OnGuildChatMessage(r); break;
        case Opcode::PartyInvited: OnPartyInvited(r); break;
        case Opcode::PartyUpdate: _panels.Party.OnUpdate(PartyMessages::ReadUpdate(r)); break;
        case Opcode::PartyClosed: _panels.Party.OnClosed(); break;
        case Opcode::FriendRequested: OnFriendRequested(r); break;
        case Opcode::FriendList: _panels.Friends.OnList(FriendMessages::ReadList(r)); break;
        case Opcode::GuildInvited: OnGuildInvited(r); break;
        case Opcode::GuildInfo: _panels.Guild.OnInfo(GuildMessages::ReadInfo(r)); break;

        // Handled here for the player's own casts, then still passed on to the world.
        case Opcode::SpellEffect: OnSpellEffect(r); return false;
        default: return false;
    }
    return true;
}

// False without a world, since there is then no own entity to compare with.
bool MessageDispatch::IsSelf(std::int64_t entityId) const {
    const WorldView* world = _world.View();
    return world != nullptr && world->Self().Id == entityId;
}

// The screen turns to `InGame` only once the world stands, and only then is a running reconnection
// declared done.
void MessageDispatch::OnEnterWorld(PacketReader& r) {
    const EnterWorldPayload entry = WorldMessages::ReadEnterWorld(r);
    try {
        _world.Enter(entry.MapId, entry.Self, _session.Server);
    } catch (const std::exception& error) {
        Log::Error("[Tessaril] O mapa '{}' não carregou: {}", entry.MapId, error.what());
        // A map that does not load also ends the connection, as the server would otherwise keep a
        // player in a world that cannot be shown.
        _connection.LeaveGame(L10n::T("ui.game.map_failed"));
        return;
    }
    _session.Screen = AppScreen::InGame;
    _connection.ReconnectDone();
}

void MessageDispatch::OnSpellEffect(PacketReader& r) {
    const SpellEffectPayload cast = SpellMessages::ReadSpellEffect(r);
    // Casts by others do not concern the player state.
    if (!IsSelf(cast.CasterId)) return;
    if (const SpellInfo* spell = SpellCatalog::Get(cast.SpellId)) _player.OnSpellCast(*spell);
}

void MessageDispatch::OnStatsUpdate(PacketReader& r) {
    const PlayerStats& stats = _player.Stats = CombatMessages::ReadStatsUpdate(r);
    // Stores the new total and yields the old one, which is empty for the first update, so the
    // experience a character arrives with is not shown as a gain.
    const std::optional<std::int64_t> xpBefore = std::exchange(_heardXp, stats.Experience);
    _cues.SoundForGold(stats.Gold);

    WorldView* world = _world.View();
    // Stats, experience and gold have been taken in by now; the rest needs the player's entity.
    if (world == nullptr) return;

    EntityView& self = world->Self();
    // Protects the division in `HealthPercent`; with a smaller maximum the entity keeps its
    // previous values.
    if (stats.MaxHp >= 1) {
        self.HealthPercent = HealthPercent(stats);
        self.Hp = stats.Hp;
        self.MaxHp = stats.MaxHp;
    }
    // Going from 1200 to 1250 shows a gain of 50. An equal or lower total shows nothing.
    if (xpBefore && *xpBefore < stats.Experience) world->ShowXpGain(SaturatingSubtract(stats.Experience, *xpBefore));
    // The key joins server, world and character name, so characters of the same name on different
    // servers or worlds have separate tutorials.
    _panels.Tutorial.Begin(Text::Fill("tutorial.{0}.{1}.{2}", Text::Trim(_session.Server), _session.WorldId, self.Name),
                           stats.Level);
}

void MessageDispatch::OnInventoryUpdate(PacketReader& r) {
    _player.Inventory = ItemMessages::ReadInventoryUpdate(r);
    // Comes after the new inventory is stored, and is repeated in `OnPlayerInfo` when the player's
    // info changes.
    _hud.RefreshAttackRange();
    _cues.SoundForInventory(*_player.Inventory);
}

void MessageDispatch::OnPlayerInfo(PacketReader& r) {
    _player.Info = SpellMessages::ReadPlayerInfo(r);
    _panels.Hotbar.Load(_session.CharacterId(), _player.Info->KnownSpells, _player.Info->Premium);
    _panels.SubclassLater = false;
    _hud.RefreshAttackRange();
}

void MessageDispatch::OnCorpseContents(PacketReader& r) {
    _panels.Loot = LootMessages::ReadCorpseContents(r);
    _panels.Tutorial.Complete(Tutorial::Step::Loot);
    // The spell book and the inventory give way to the loot window.
    _panels.SpellBook.Open = _panels.Inventory.Open = false;
}

void MessageDispatch::OnPvpStatus(PacketReader& r) {
    _player.OnPvpStatus(PvpMessages::ReadStatus(r));
    // An existing world gets the new mode here; one created later copies it from the player state
    // in `LiveWorld::Show`.
    if (WorldView* world = _world.View()) world->Mode = _player.Pvp().Mode;
}

void MessageDispatch::OnQuestUpdate(PacketReader& r) {
    _panels.Quests.Quests = NpcMessages::ReadQuests(r);
    _cues.SoundForQuests(_panels.Quests.Quests);
}

void MessageDispatch::OnLogoutResult(PacketReader& r) {
    const auto [allowed, secondsLeft] = Messages::ReadLogoutResult(r);
    // True only if an exit was waiting and the server said no. A permitted exit needs nothing more
    // here, as the connection carries it out.
    const bool refused = _connection.OnLogoutResult(allowed);
    if (!refused) return;

    _notices.Toast(L10n::T("logout.in_fight", secondsLeft));
    if (WorldView* world = _world.View()) world->SetFightLeft(secondsLeft);
    Sound::Play("notice", 0.8f, 0);
}

void MessageDispatch::OnNpcDialog(PacketReader& r) {
    NpcDialog page = NpcMessages::ReadDialog(r);
    // A page without a text key is the server's way of closing the dialog.
    if (page.TextKey.empty()) {
        _panels.Dialog.SetCurrent(std::nullopt);
        return;
    }
    // Must be asked before the page is set: the sound belongs to opening the dialog, not to
    // turning from one page to the next.
    if (!_panels.Dialog.Current()) Sound::Play("ui_open");
    _panels.Dialog.SetCurrent(std::move(page));

    // A conversation takes the place of shop, depot and travel, and closes the character, spell
    // book and inventory windows.
    _panels.Shop.SetCurrent(std::nullopt);
    _panels.Depot.SetCurrent(std::nullopt);
    _panels.Travel.SetCurrent(std::nullopt);
    _panels.Character.Open = _panels.SpellBook.Open = _panels.Inventory.Open = false;
}

void MessageDispatch::OnShopOpen(PacketReader& r) {
    ShopView shop = NpcMessages::ReadShop(r);
    // Whether the shop is already open is read before the new content is stored, so a refresh of
    // an open shop stays silent.
    ReplaceDialog(!_panels.Shop.Current());
    _panels.Shop.SetCurrent(std::move(shop));
}

void MessageDispatch::OnDepotOpen(PacketReader& r) {
    DepotView depot = BankMessages::ReadDepot(r);
    ReplaceDialog(!_panels.Depot.Current());
    _panels.Depot.SetCurrent(std::move(depot));
}

void MessageDispatch::OnTravelOpen(PacketReader& r) {
    _panels.Travel.SetCurrent(BankMessages::ReadTravelRoutes(r));
    // The sound is played for each list of routes, without asking whether one was already open.
    ReplaceDialog(true);
}

void MessageDispatch::OnLumoShopOpen(PacketReader& r) {
    LumoShopView shop = LumoMessages::ReadShop(r);
    // The same rule as for the shop: the sound plays only if this shop was not open, so the check
    // precedes `SetCurrent`.
    ReplaceDialog(!_panels.Depot.LumoShop.Current());
    _panels.Depot.LumoShop.SetCurrent(std::move(shop));
}

// Whatever opens out of a conversation closes its dialog, with or without the sound.
void MessageDispatch::ReplaceDialog(bool withCue) {
    if (withCue) Sound::Play("ui_open");
    _panels.Dialog.SetCurrent(std::nullopt);
}

void MessageDispatch::OnCatalogInfo(PacketReader& r) {
    const auto [entries, owned] = PlanMessages::ReadCatalog(r);
    Catalog::Apply(entries);
    _panels.Collection.Owned = {owned.begin(), owned.end()};
}

void MessageDispatch::OnSystemMessage(PacketReader& r) {
    const auto [key, argument] = ItemMessages::ReadSystemMessage(r);
    if (Application::Info().IsDebug) Log::Info("[Tessaril] aviso do servidor: {} {}", key, argument);
    // The support hooks are asked first, and a message they claim gets neither toast nor sound.
    if (_support.HandleAdminSystemMessage(key, argument)) return;

    if (key == ContentUpdater::ContentChangedKey) {
        // The toast is left to the callback, because the refresh runs in the background.
        ContentUpdater::RefreshInBackground(_session.LoginUrl(),
                                            [this] { _notices.Toast(L10n::T("ui.content.updated")); });
        return;
    }
    // The fall has a fade in place of the notice sound, but the toast below still appears.
    if (key == FellIntoHole) {
        _notices.StartFade(FallFadeSeconds);
    } else {
        Sound::Play("notice", 0.7f, 0);
    }
    // The argument is itself looked up as a key before it is filled into the text.
    _notices.Toast(L10n::T(key, L10n::T(argument)));
}

void MessageDispatch::OnChatMessage(PacketReader& r) {
    const ChatLine line = ChatMessages::ReadLine(r);
    const bool self = IsSelf(line.SpeakerId);
    _panels.Chat.Add(line, self);
    if (!self) PlayChatCue();

    const WorldView* world = _world.View();
    // The speaker may have no entity in this world; the line is then found only in the chat panel.
    if (EntityView* speaker = world != nullptr ? world->Entities().Find(line.SpeakerId) : nullptr) {
        speaker->ChatText = line.Text;
        speaker->ChatAt = Time::Now();
    }
}

void MessageDispatch::OnWhisperMessage(PacketReader& r) {
    const WhisperLinePayload line = FriendMessages::ReadWhisperLine(r);
    _panels.Chat.AddWhisper(line.Outgoing, line.OtherCharacterId, line.OtherName, line.Text);
    // The player's own whispers come back as outgoing lines, which are listed without a sound.
    if (!line.Outgoing) PlayChatCue();
}

void MessageDispatch::OnGuildChatMessage(PacketReader& r) {
    const GuildLinePayload line = GuildMessages::ReadLine(r);
    const WorldView* world = _world.View();
    // A guild line is matched by the speaker's name, unlike `OnChatMessage`, which goes by entity
    // id. Without a world no line counts as the player's own.
    const bool self = world != nullptr && world->Self().Name == line.Speaker;
    _panels.Chat.AddGuild(line.Speaker, line.Text, self);
    if (!self) PlayChatCue();
}

void MessageDispatch::OnPartyInvited(PacketReader& r) {
    const auto [id, name, level] = PartyMessages::ReadInvited(r);
    _panels.Party.OnInvited(id, name, level);
}

void MessageDispatch::OnFriendRequested(PacketReader& r) {
    const auto [id, name, level] = FriendMessages::ReadRequested(r);
    _panels.Friends.OnRequested(id, name, level);
    PlayChatCue();
}

void MessageDispatch::OnGuildInvited(PacketReader& r) {
    const auto [id, name, guild, tag] = GuildMessages::ReadInvited(r);
    _panels.Guild.OnInvited(id, name, guild, tag);
    PlayChatCue();
}

}  // namespace Tessaril::Client
