/*
 * Builds random frames for the game to digest, most of them valid and some damaged. Next takes one
 * from Valid, which picks a subject and a message within it, and fills the fields from small
 * makers such as Int, Id and Word that mix likely values with extremes. Next may then hand the
 * bytes to Damage. Everything draws on the one _dice, and _longWordUsed, cleared before each
 * attempt, keeps a frame to one huge word.
 */
#include "tests/e2e/wild_messages.h"

#include "shared/protocol/bank_messages.h"
#include "shared/protocol/buff_messages.h"
#include "shared/protocol/chat_messages.h"
#include "shared/protocol/combat_messages.h"
#include "shared/protocol/event_messages.h"
#include "shared/protocol/friend_messages.h"
#include "shared/protocol/guild_messages.h"
#include "shared/protocol/lumo_messages.h"
#include "shared/protocol/messages.h"
#include "shared/protocol/party_messages.h"
#include "shared/protocol/plan_messages.h"
#include "shared/protocol/progression_messages.h"
#include "shared/protocol/pvp_messages.h"
#include "shared/protocol/spell_messages.h"

namespace Tessaril::Testing {

using namespace Shared;

namespace {

// Bytes 0 and 1 hold the length of all that follows them. Damage leaves bytes 2 and 3 as built and
// spoils only what comes after.
constexpr std::size_t PayloadStart = 4;

}  // namespace

Bytes WildMessages::Next() {
    // Loading a map is slow, and a damaged map name would end the game.
    if (_dice.OneIn(700)) {
        // Valid clears this for its own frames, but this one goes round it. Left set, the flag
        // would keep the huge word out of the entity.
        _longWordUsed = false;
        const Frame entry = WorldMessages::EnterWorld(_dice.Pick({"lunaris", "luar"}), Int(), Entity(SelfId));
        return {entry.Data().begin(), entry.Data().end()};
    }

    const Frame valid = Valid();
    Bytes frame(valid.Data().begin(), valid.Data().end());
    if (frame.size() > PayloadStart && _dice.OneIn(3)) Damage(frame);
    return frame;
}

// Needs a frame longer than PayloadStart. One time in four it cuts the frame short, otherwise it
// overwrites one to three bytes and leaves the size alone.
void WildMessages::Damage(Bytes& frame) {
    // For a frame of 10 bytes the roll is 0 to 5, which gives 4 to 9, so the place is inside the
    // frame.
    const auto somewhere = [&] { return PayloadStart + _dice.Below(static_cast<int>(frame.size() - PayloadStart)); };
    if (_dice.OneIn(4)) {
        frame.resize(somewhere());
        // The length is written anew, low byte first, so the frame still ends where it says and
        // only its fields run short. Cut to 300 bytes, it counts 298, written as 0x2A and 0x01.
        frame[0] = static_cast<std::uint8_t>(frame.size() - 2);
        frame[1] = static_cast<std::uint8_t>((frame.size() - 2) >> 8);
        return;
    }
    // The places may coincide and a new value may equal the old, so a frame can come through with
    // fewer changes or none.
    for (int left = 1 + _dice.Below(3); left > 0; --left) {
        frame[somewhere()] = static_cast<std::uint8_t>(_dice.Pick({0, 0x7F, 0x80, 0xFF, _dice.Below(256)}));
    }
}

Frame WildMessages::Valid() {
    while (true) {
        // Cleared inside the loop, as a rejected attempt may have used up the huge word.
        _longWordUsed = false;
        try {
            // Rolls 3 and 4 both reach the default, which gives the world two frames in five.
            switch (_dice.Below(5)) {
                case 0: return AboutThePlayer();
                case 1: return AboutTraders();
                case 2: return AboutOthers();
                default: return AboutTheWorld();
            }
        } catch (const std::logic_error&) {
            // Too much for one frame, or for one of its fields.
        }
    }
}

Frame WildMessages::AboutTheWorld() {
    const auto spell = [this] { return Word({"spark", "whirlwind", "heal_light", "shadow_bolt"}); };
    // The bound counts the cases and the default, here and in the other three methods. A case 12
    // added without raising it to 14 would take the default's only roll, and chat lines would no
    // longer come.
    switch (_dice.Below(13)) {
        case 0: return WorldMessages::EntitySpawn(Entity(Id()));
        case 1: return WorldMessages::EntityDespawn(Id());
        case 2: return WorldMessages::EntityMove(Id(), Tile(), Byte<Direction>(), Int());
        case 3: return WorldMessages::MoveResult(static_cast<std::uint16_t>(Int()), _dice.OneIn(2), Tile());
        case 4: return PvpMessages::EntityMark(Id(), Byte<Skull>());
        case 5: return CombatMessages::Damage(Id(), Id(), Int(), Int(), Int());
        case 6: return CombatMessages::Heal(Id(), Int(), Int(), Int());
        case 7: return CombatMessages::Effect(Byte<EffectKind>(), Id());
        case 8: return CombatMessages::AttackEffect(Id(), Id(), spell());
        case 9: return SpellMessages::SpellEffect(Id(), spell(), Id());
        case 10:
            return LootMessages::CorpseSpawn(
                {Id(), Tile(), Word({"rat", "wolf"}), Word(), _dice.OneIn(2), Int(), Int()});
        case 11: return LootMessages::CorpseDespawn(Id());
        default: return ChatMessages::Line({Byte<ChatChannel>(), Id(), Word(), Word()});
    }
}

Frame WildMessages::AboutThePlayer() {
    const auto spells = [this] { return Some([this] { return Word({"spark", "heal_light", "drain_life"}); }); };
    const auto classId = [this] { return Word({"mage", "warrior", "mage_necromancer"}); };
    // The cast keeps the low 16 bits: -1 becomes 65535 and INT32_MIN becomes 0.
    const auto seconds = [this] { return static_cast<std::uint16_t>(Int()); };
    switch (_dice.Below(14)) {
        case 0: return CombatMessages::StatsUpdate({Int(), Long(), Long(), Long(), Int(), Int(), Int(), Int(), Long()});
        case 1: return ItemMessages::InventoryUpdate({Items(), Items(), Int(), Int(), Int()});
        case 2:
            return SpellMessages::PlayerInfo({classId(), spells(), Some(classId), _dice.OneIn(2), Byte<PremiumPlan>()});
        case 3:
            return PvpMessages::Status(
                {Byte<CombatMode>(), Byte<CombatMode>(), seconds(), Byte<Skull>(), seconds(), seconds()});
        case 4: return LootMessages::CorpseContents(Id(), Word(), Loot());
        case 5: return LootMessages::NearbyLoot(Loot());
        case 6: return ItemMessages::FoodStatus(ItemId(), Int(), Long());
        case 7: return NpcMessages::Quests(Some([this] { return Quest(); }));
        case 8:
            return ItemMessages::SystemMessage(Word({"map.fell_into_hole", "system.support_reply", "logout.in_fight"}),
                                               Word());
        case 9:
            return BuffMessages::Status(Some([this] {
                // Each effect rolls its own list of modifiers. Dividing by 1000 turns 50 into
                // 0.05, and the extremes into -0.001 or about 2.1 million.
                return ActiveEffect{Word({"spark", "poison"}), Int(), Some([this] {
                                        return StatModifier{Word({"speed", "defense"}), Int() / 1000.0};
                                    })};
            }));
        case 10:
            return ProgressionMessages::Sheet({Some([this] {
                                                   return AttributeView{Byte<AttributeType>(), Int()};
                                               }),
                                               Some([this] {
                                                   return SkillView{Byte<SkillType>(), Int(), Int()};
                                               }),
                                               Byte<SkillType>(), Int(), Int(), Int(), Int(), Int()});
        case 11: return Messages::Pong(Long());
        case 12: return Messages::LogoutResult(_dice.OneIn(2), Int());
        default: return Messages::HandshakeResult(_dice.OneIn(2), Long());
    }
}

Frame WildMessages::AboutTraders() {
    const auto kind = [this] { return Word({"item", "mount", "outfit", "gold", "lumos"}); };
    const auto rarity = [this] { return Word({"common", "epic"}); };
    const auto planKey = [this] { return Word({"meia", "cheia", "none"}); };
    const auto mount = [this] { return Word({"mount_lobo_lunar", "mount_new"}); };
    switch (_dice.Below(9)) {
        case 0:
            return NpcMessages::Dialog({Id(), Word(), Word({"npc_priest"}), Word(), Some([this] { return Word(); })});
        case 1:
            return NpcMessages::Shop({Id(), Word(), Some([this] {
                                          return ShopGood{ItemId(), Int()};
                                      }),
                                      _dice.OneIn(2)});
        case 2: return BankMessages::Depot({Id(), Word(), Int(), Long(), Items()});
        case 3:
            return BankMessages::TravelRoutes({Id(), Word(), Some([this] {
                                                   return TravelRoute{Word(), Int(), Int()};
                                               })});
        case 4:
            return LumoMessages::Shop({Id(), Word(), Long(), Some([&] {
                                           return LumoOfferView{Id(),     kind(), ItemId(), mount(), Int(),
                                                                rarity(), Int(),  Int(),    Int(),   _dice.OneIn(2)};
                                       })});
        case 5:
            return PlanMessages::Gifts(
                Id(), Some([&] {
                    return GiftView{Id(), Word(), Some([&] { return GiftReward{kind(), ItemId(), Int(), rarity()}; })};
                }));
        case 6:
            return PlanMessages::Config(Some([&] {
                return PlanBenefits{
                    .Id = Int(), .Key = planKey(), .Sort = Int(), .BadgeColor = Word({"#ff8800"}), .NameEn = Word()};
            }));
        // The entries and the closing list are rolled apart, so the list may name mount_new when
        // no entry has it.
        case 7:
            return PlanMessages::Catalog(Some([&] {
                                             return CatalogEntry{.Kind = kind(),
                                                                 .Id = mount(),
                                                                 .Sprite = mount(),
                                                                 .BaseSprite = Word({"mage"}),
                                                                 .NameEn = Word(),
                                                                 .Sort = Int(),
                                                                 .Plans = Some(planKey)};
                                         }),
                                         Some([this] { return Word({"mount:mount_new"}); }));
        default:
            return EventMessages::List(Some([this] {
                // The text in brackets is JSON within a string. The second choice parses, but
                // holds a position at the ends of int and a bare 7 beside the object, so its
                // reader meets odd shapes too.
                return EventView{
                    Word(),
                    Word(),
                    Word(),
                    Word({"full_moon"}),
                    Long(),
                    Long(),
                    _dice.OneIn(2),
                    true,
                    true,
                    Int() / 100.0f,
                    1,
                    Word({"[]", R"([{"type":"button","action":"go_to","at":[-2147483648,2147483647]},7])"}),
                    Some([this] { return Word({"q_first_steps"}); })};
            }));
    }
}

Frame WildMessages::AboutOthers() {
    switch (_dice.Below(9)) {
        case 0: return PartyMessages::Invited(Id(), Word(), Int());
        case 1:
            return PartyMessages::Update(
                {Id(), Byte<PartyXpMode>(), _dice.OneIn(2), Some([this] {
                     return PartyMember{
                         Id(),          Word(), Int(), Word({"mage"}), Byte<std::uint8_t>(), Byte<std::uint8_t>(),
                         _dice.OneIn(2)};
                 })});
        case 2: return PartyMessages::Closed();
        case 3: return FriendMessages::Requested(Id(), Word(), Int());
        case 4:
            // Both lists draw from the same few ids, so one can be friend and blocked at once, or
            // be listed twice.
            return FriendMessages::List({Some([this] {
                                             return FriendView{Id(), Word(), Int(), Word({"mage"}), Id()};
                                         }),
                                         Some([this] {
                                             return BlockedView{Id(), Word()};
                                         })});
        case 5: return FriendMessages::WhisperLine(_dice.OneIn(2), Id(), Word(), Word());
        case 6: return GuildMessages::Invited(Id(), Word(), Word(), Word());
        case 7:
            return GuildMessages::Info({Word(), Word(), Word(), Byte<GuildRank>(), Some([this] {
                                            return GuildMemberView{
                                                Id(), Word(), Int(), Word({"mage"}), Byte<GuildRank>(), Id()};
                                        })});
        default: return GuildMessages::Line(Id(), Word(), Word());
    }
}

// One in three is an extreme: an end of int, -1, 0 or the largest value of one or two bytes. The
// others are 0 to 119, so that many fields look ordinary.
int WildMessages::Int() {
    return _dice.OneIn(3) ? _dice.Pick({INT32_MIN, -1, 0, 255, 65535, INT32_MAX}) : _dice.Below(120);
}

std::int64_t WildMessages::Long() {
    return _dice.OneIn(4) ? _dice.Pick<std::int64_t>({INT64_MIN, INT64_MAX}) : Int();
}

// Nineteen in twenty are 0 to 7, so that messages keep meeting the same entities: a spawn of 3 may
// be followed by a move, a hit and a despawn of 3.
std::int64_t WildMessages::Id() {
    return _dice.OneIn(20) ? Long() : _dice.Below(8);
}

std::string WildMessages::Word(Names plausible) {
    // The exchange runs only when the one in 40 comes up, and sets the flag as it reads it, so a
    // second hit falls through to the shorter words. One such word leaves 5,535 of the 65,535
    // bytes that a two-byte length can count; two would not fit.
    if (_dice.OneIn(40) && !std::exchange(_longWordUsed, true))
        return std::string(60'000, _dice.Pick({'W', ' ', '\n'}));
    // Nothing at all, a path that climbs out of its folder, placeholders for two kinds of
    // formatting, an emoji with a right-to-left override and control characters, and a bare slash.
    if (_dice.OneIn(8)) return _dice.Pick({"", "../../applied", "{0}{1}%s%n", "😀\u202E\t\n", "/"});
    return _dice.Pick(plausible);
}

std::string WildMessages::ItemId() {
    return Word({"gold", "potion_health_small", "sword_rusty", "robe_novice", "wolf_pelt"});
}

Position WildMessages::Tile() {
    // Nine in ten lie within 9 by 7 tiles, x 406 to 414 and y 543 to 549, so that entities crowd
    // together and share tiles. The others roll each axis apart among a few far values.
    if (!_dice.OneIn(10)) return {406 + _dice.Below(9), 543 + _dice.Below(7)};
    return {_dice.Pick({0, 30, 65535}), _dice.Pick({0, 30, 65535}), _dice.Pick({0, 1, 255})};
}

// The caller gives the id, because Next needs SelfId here while a spawn rolls one. The values go
// by position and have to keep the order of the fields in EntitySnapshot.
EntitySnapshot WildMessages::Entity(std::int64_t id) {
    return {id,
            Byte<EntityKind>(),
            Word(),
            Tile(),
            static_cast<Direction>(_dice.Below(8)),
            _dice.Pick({0.0, 0.01, 3.5, 655.0}),
            Byte<std::uint8_t>(),
            Word({"rat", "mage", "npc_priest"}),
            Byte<Skull>(),
            Int(),
            Int(),
            Word({"", "mount_lobo_lunar"}),
            Word({"", "LUA"})};
}

QuestView WildMessages::Quest() {
    const auto npc = [this] { return Word({"npc_priest", "rat"}); };
    // There are two likely names for a whole list of quests, so the same quest can turn up twice.
    return {Word({"q_first_steps", "q_other"}),
            Word(),
            _dice.OneIn(2),
            Some([&] {
                return QuestStepView{Byte<QuestStepType>(), npc(), Int(), Int()};
            }),
            _dice.OneIn(3),
            npc(),
            npc(),
            _dice.OneIn(2),
            Long(),
            Long(),
            Some([this] {
                return QuestRewardView{ItemId(), Int(), _dice.OneIn(2)};
            })};
}

std::vector<ItemView> WildMessages::Items() {
    return Some([this] {
        // Only the first byte of the Guid is rolled and the rest is zero, which leaves 256
        // identities, so two items may share one. The last value is 0 to 9 two times in three, and
        // otherwise anything from Int.
        return ItemView{Guid{{Byte<std::uint8_t>()}}, ItemId(), Int(), Byte<Rarity>(),
                        _dice.OneIn(3) ? Int() : _dice.Below(10)};
    });
}

std::vector<LootItem> WildMessages::Loot() {
    return Some([this] { return LootItem{ItemId(), Int(), Byte<Rarity>()}; });
}

}  // namespace Tessaril::Testing
