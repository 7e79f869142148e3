/*
 * Turns a line of text from a client into a change to the player who sent it: a jump to another
 * place, a level, a premium plan or a running fight timer. OnCommand reads the text and splits it
 * at spaces, and the first word picks the handler, which reads its arguments by position. Bad or
 * missing arguments fall back to a default or leave things as they are.
 */
#include "tools/standin/dev_commands.h"

#include <algorithm>

#include "base/number_format.h"
#include "base/text.h"
#include "shared/formulas/combat_rules.h"
#include "shared/protocol/combat_messages.h"
#include "shared/protocol/messages.h"
#include "tools/standin/cosmetics.h"
#include "tools/standin/figures.h"
#include "tools/standin/movement.h"
#include "tools/standin/vitals.h"

namespace Tessaril::StandIn::DevCommands {
namespace {

/// The words of a command; one that is missing reads as empty.
class Words {
public:
    explicit Words(std::string_view command) : _words(Text::Split(command, ' ')) {}

    // Checks the range, so that a handler may ask for any position without counting the words
    // first.
    std::string_view operator[](std::size_t index) const { return index < _words.size() ? _words[index] : ""; }
    std::optional<int> Int(std::size_t index) const { return Number::ParseInt((*this)[index]); }

private:
    std::vector<std::string_view> _words;
};

/// The map's respawn point, or else where some exit leads into it.
std::optional<Position> Entrance(const Realm& realm, const GameMap& map) {
    if (map.Respawn) return map.Respawn;
    for (const GameMap& from : realm.Maps) {
        for (const auto& [at, passage] : from.Passages) {
            // Stairs within the map also name it as their target, but do not show a way in from
            // outside. The test compares addresses, so `map` must be an element of realm.Maps, as
            // it is when GoTo finds it there.
            if (&from != &map && passage.MapId == map.Id) return passage.To;
        }
    }
    return std::nullopt;
}

void GoTo(Realm& realm, Player& player, const Words& words) {
    const GameMap* map = FindById(realm.Maps, words[1]);
    if (map == nullptr) return;
    const std::optional<int> x = words.Int(2);
    const std::optional<int> y = words.Int(3);
    // Needs both X and Y: "goto m 10 12" means (10, 12) on floor 0, while "goto m 10" goes to the
    // entrance.
    const std::optional<Position> to = x && y ? Position(*x, *y, words.Int(4).value_or(0)) : Entrance(realm, *map);
    if (to && !map->Grid.IsBlocked(*to)) Movement::Teleport(realm, player, *map, *to);
}

void SetPlan(const Realm& realm, Player& player, std::string_view key) {
    const auto plan = std::ranges::find(realm.Plans, key, &PlanBenefits::Key);
    // A word that is no plan's key takes the plan away; "off" needs no case of its own.
    Cosmetics::SetPlan(realm, player,
                       plan != realm.Plans.end() ? static_cast<PremiumPlan>(plan->Id) : PremiumPlan::None);
}

void StartFight(const Realm& realm, Player& player, bool pvp) {
    // Counts from now and replaces any earlier end. Game refuses a logout until this time has
    // passed.
    player.FightEndsAt = realm.Now + (pvp ? CombatRules::PvpLogoutBlockMs : CombatRules::LogoutBlockMs);
    // The client starts its timer on a blow, and takes one from the player itself for a fight between players.
    realm.Send(player,
               CombatMessages::Damage(player.Id, pvp ? player.Id : 0, 0, player.Hp, Figures::MaxHp(realm, player)));
}

}  // namespace

void OnCommand(Realm& realm, Player& player, PacketReader& r) {
    // Must stay a named variable, since `words` holds views and not copies.
    const std::string command = Messages::ReadDevCommand(r);
    const Words words(command);
    if (words[0] == "goto") GoTo(realm, player, words);
    if (words[0] == "level") Vitals::SetLevel(realm, player, words.Int(1).value_or(player.Level));
    if (words[0] == "premium") SetPlan(realm, player, words[1]);
    if (words[0] == "fight") StartFight(realm, player, words[1] == "pvp");
}

}  // namespace Tessaril::StandIn::DevCommands
