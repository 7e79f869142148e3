#pragma once

#include <cstdint>
#include <optional>

#include "client/app/sound_cues.h"
#include "shared/protocol/packet_reader.h"

namespace Tessaril::Client {

class GameConnection;
class GameHud;
class LiveWorld;
class Notices;
class PlayerState;
class Session;
class SupportHooks;
struct Panels;

/// Hands each message of the game server to whoever it concerns.
class MessageDispatch {
public:
    MessageDispatch(Session& session, GameConnection& connection, LiveWorld& world, PlayerState& player, Panels& panels,
                    Notices& notices, GameHud& hud, SupportHooks& support);

    /// A malformed body raises the codec's error and changes nothing.
    void Handle(BodyView body);

    /// Makes the next stats, inventory and quests count as the first, which bring no cue.
    void ForgetHeard();

private:
    /// False for a message that the world view must see.
    bool Consume(PacketReader& r);

    // The world and the character.
    void OnEnterWorld(PacketReader& r);
    void OnSpellEffect(PacketReader& r);
    void OnStatsUpdate(PacketReader& r);
    void OnInventoryUpdate(PacketReader& r);
    void OnPlayerInfo(PacketReader& r);
    void OnCorpseContents(PacketReader& r);
    void OnPvpStatus(PacketReader& r);
    void OnQuestUpdate(PacketReader& r);
    void OnLogoutResult(PacketReader& r);

    // The windows that an NPC opens.
    void OnNpcDialog(PacketReader& r);
    void OnShopOpen(PacketReader& r);
    void OnDepotOpen(PacketReader& r);
    void OnTravelOpen(PacketReader& r);
    void OnLumoShopOpen(PacketReader& r);
    void OnCatalogInfo(PacketReader& r);
    void ReplaceDialog(bool withCue);

    // What is said.
    void OnSystemMessage(PacketReader& r);
    void OnChatMessage(PacketReader& r);
    void OnWhisperMessage(PacketReader& r);
    void OnGuildChatMessage(PacketReader& r);
    void OnPartyInvited(PacketReader& r);
    void OnFriendRequested(PacketReader& r);
    void OnGuildInvited(PacketReader& r);

    bool IsSelf(std::int64_t entityId) const;

    Session& _session;
    GameConnection& _connection;
    LiveWorld& _world;
    PlayerState& _player;
    Panels& _panels;
    Notices& _notices;
    GameHud& _hud;
    SupportHooks& _support;

    SoundCues _cues;
    std::optional<std::int64_t> _heardXp;
};

}  // namespace Tessaril::Client
