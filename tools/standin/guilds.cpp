/*
 * Membership is stored on two sides: a guild maps member ids to ranks, and each member shares
 * ownership of the guild. Join and Leave change both sides together, and the guild is freed with
 * its last pointer. The handlers read their message first and then check rank and membership. Some
 * failed checks raise a refusal through Require, while others end the handler without a reply.
 */
#include "tools/standin/guilds.h"

#include <algorithm>

#include "base/text.h"
#include "shared/protocol/chat_messages.h"
#include "shared/protocol/guild_messages.h"
#include "tools/standin/invitations.h"

namespace Tessaril::StandIn::Guilds {
namespace {

/// Without a guild, a player may do no more than a plain member.
GuildRank RankOf(const Player& player) {
    // The at call depends on both sides agreeing: a player with a guild must be among its members.
    return player.Guild ? player.Guild->Members.at(player.Id) : GuildRank::Member;
}

/// Another member of the player's guild, or null.
Player* Fellow(Realm& realm, const Player& player, EntityId id) {
    // Leaving out the player's own id keeps leaders from kicking themselves or changing their own
    // rank.
    const bool isFellow = player.Guild && id != player.Id && player.Guild->Members.contains(id);
    return isFellow ? &realm.Players.at(id) : nullptr;
}

void RequireRoom(const Player& host, const Player& guest) {
    // A host without a guild counts as a Member, so reading the host's guild afterwards relies on
    // CanInvite turning that rank down.
    Require(
        GuildRules::CanInvite(RankOf(host)) && !guest.Guild && std::ssize(host.Guild->Members) < GuildRules::MaxMembers,
        "social.cannot_join");
}

void Join(Player& player, std::shared_ptr<Guild> guild, GuildRank rank) {
    guild->Members[player.Id] = rank;
    player.Guild = std::move(guild);
}

}  // namespace

void Leave(Player& player) {
    // The rank has to be read before the move, because RankOf looks it up through player.Guild.
    const bool led = RankOf(player) == GuildRank::Leader;
    const std::shared_ptr<Guild> guild = std::move(player.Guild);
    if (!guild) return;
    guild->Members.erase(player.Id);
    // The first remaining entry of the map takes over. If the last member leaves, there is no heir
    // and the guild ends with the local pointer.
    if (led && !guild->Members.empty()) guild->Members.begin()->second = GuildRank::Leader;
}

void OnCreate(Realm& realm, Player& player, PacketReader& r) {
    const GuildCreatePayload wish = GuildMessages::ReadCreate(r);
    if (player.Guild) return;
    const std::optional<std::string> name = GuildRules::CleanName(wish.Name);
    const std::optional<std::string> tag = GuildRules::CleanTag(wish.Tag);
    Require(name && tag, "social.guild_invalid");
    // Tags must match exactly to collide, while names collide regardless of case.
    const auto hasIt = [&](const Player& other) {
        return other.Guild && (other.Guild->Tag == *tag || Text::EqualsIgnoreCase(other.Guild->Name, *name));
    };
    Require(std::ranges::none_of(realm.Players | std::views::values, hasIt), "character.name_taken");
    Require(player.Level >= GuildRules::CreateLevel, "social.guild_level");
    Require(player.Gold >= GuildRules::CreateCost, "shop.not_enough_gold");

    // Gold is taken only after all checks have passed, so a refused attempt costs nothing.
    player.Gold -= GuildRules::CreateCost;
    Join(player, std::make_shared<Guild>(Guild{*name, *tag}), GuildRank::Leader);
}

void OnInvite(Realm& realm, Player& player, PacketReader& r) {
    Player& guest = Invitations::Other(realm, player, GuildMessages::ReadInvite(r));
    RequireRoom(player, guest);
    Invitations::Extend(realm, player, guest,
                        GuildMessages::Invited(player.Id, player.Name, player.Guild->Name, player.Guild->Tag));
}

void OnRespond(Realm& realm, Player& player, PacketReader& r) {
    const Player* host = Invitations::Answer(realm, player, Opcode::GuildInvited, GuildMessages::ReadRespond(r));
    if (host == nullptr) return;
    // Checked again because the host's rank, the number of members or the player's own guild may
    // have changed since the invitation.
    RequireRoom(*host, player);
    Join(player, host->Guild, GuildRank::Member);
}

void OnLeave(Realm& /*realm*/, Player& player, PacketReader& /*r*/) {
    Leave(player);
}

void OnKick(Realm& realm, Player& player, PacketReader& r) {
    Player* member = Fellow(realm, player, GuildMessages::ReadKick(r));
    if (member != nullptr && GuildRules::CanKick(RankOf(player), RankOf(*member))) Leave(*member);
}

void OnSetRank(Realm& realm, Player& player, PacketReader& r) {
    const auto [memberId, rank] = GuildMessages::ReadSetRank(r);
    if (RankOf(player) != GuildRank::Leader || Fellow(realm, player, memberId) == nullptr) return;
    player.Guild->Members[memberId] = rank;
    // The old leader steps down in the same call, so handing over leadership leaves one leader.
    if (rank == GuildRank::Leader) player.Guild->Members[player.Id] = GuildRank::Vice;
}

void OnSetMotd(Realm& /*realm*/, Player& player, PacketReader& r) {
    const std::string text = ChatMessages::Sanitize(GuildMessages::ReadSetMotd(r));
    // Unlike in OnSay, an empty text is accepted and replaces the old one.
    if (GuildRules::CanSetMotd(RankOf(player))) player.Guild->Motd = text;
}

void OnDisband(Realm& realm, Player& player, PacketReader& /*r*/) {
    if (RankOf(player) != GuildRank::Leader) return;
    // This copy keeps the member map alive while the loop drops the members' pointers, including
    // the player's own.
    const std::shared_ptr<Guild> guild = player.Guild;
    for (const auto& [id, rank] : guild->Members) realm.Players.at(id).Guild.reset();
}

void OnSay(Realm& realm, Player& player, PacketReader& r) {
    const std::string text = ChatMessages::Sanitize(GuildMessages::ReadSay(r));
    if (!player.Guild || text.empty()) return;
    // The sender is a member too and so receives the line as well.
    for (const auto& [id, rank] : player.Guild->Members) {
        realm.Send(realm.Players.at(id), GuildMessages::Line(player.Id, player.Name, text));
    }
}

}  // namespace Tessaril::StandIn::Guilds
