/*
 * Checks the wire format from both ends: what writers put into a frame, and what readers accept or
 * refuse. Writer cases compare raw bytes with a hexadecimal listing, or compare two frames built
 * from different input, where equality shows that a value was cut, clamped or rounded. Reader
 * cases pass hand-made bodies, or frames whose writers let a bad value through, to Decode and
 * Complaint. Error texts are compared in full in many places, so rewording a message breaks tests
 * here.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "shared/protocol/bank_messages.h"
#include "shared/protocol/buff_messages.h"
#include "shared/protocol/chat_messages.h"
#include "shared/protocol/event_messages.h"
#include "shared/protocol/friend_messages.h"
#include "shared/protocol/guild_messages.h"
#include "shared/protocol/loot_messages.h"
#include "shared/protocol/messages.h"
#include "shared/protocol/npc_messages.h"
#include "shared/protocol/packet_writer.h"
#include "shared/protocol/party_messages.h"
#include "shared/protocol/plan_messages.h"
#include "shared/protocol/progression_messages.h"
#include "shared/protocol/spell_messages.h"
#include "shared/protocol/world_messages.h"
#include "tests/shared/wire_bytes.h"

namespace Tessaril::Shared {
namespace {

// Constructing the reader takes the two-byte opcode off the body, so `read` starts at the first
// field. std::invoke lets `read` be a PacketReader member pointer or a free function that takes
// the reader.
template <typename Read>
auto Decode(BodyView body, Read read) {
    PacketReader r(body);
    return std::invoke(read, r);
}

template <typename Read>
auto Decode(const Frame& frame, Read read) {
    return Decode(frame.Body(), read);
}

// Yields "no error" when the read succeeds, so a reader that accepts bad input shows up as a text
// mismatch. The message is built before ErrorText starts, so an exception from a writer is not
// caught here.
template <typename Message, typename Read>
std::string Complaint(const Message& message, Read read) {
    return ErrorText<PacketFormatException>([&] { Decode(message, read); });
}

// The entries are value-initialised and therefore identical, so frames made from two such lists
// can differ only through the number of entries written.
template <typename Entry>
std::vector<Entry> Many(std::size_t count) {
    return std::vector<Entry>(count);
}

// Numbers are little-endian: 0200 is a body length of 2 and 1800 is opcode 0x0018. The refused
// string must leave nothing behind. The next frame has length 4, which is the opcode plus the
// two-byte length of the string written after it.
TEST(PacketWriter, StaysUsableAfterAFrameAndAfterARefusedString) {
    PacketWriter w(Opcode::Logout, 0);
    EXPECT_EQ(Copy(w.ToArray().Data()), Hex("0200 1800"));
    EXPECT_EQ(ErrorText<ArgumentError>([&] { w.WriteString(std::string(65536, 'a')); }),
              "String grande demais para o pacote. (value)");
    EXPECT_EQ(Copy(w.WriteString("").ToArray().Data()), Hex("0400 1800 0000"));
}

// The body includes the opcode and the string's length prefix, two bytes each, so 2 + 2 + 65531 =
// 65535 just fits and 65532 is one too many. Both refused sizes still fit the string's own length
// field, so the limit on the whole packet answers, not the one in WriteString.
TEST(PacketWriter, LimitsTheBodyTo65535Bytes) {
    EXPECT_EQ(Copy(Messages::DevCommand(std::string(65531, 'a')).Data().first(6)), Hex("ffff 5a00 fbff"));
    for (const std::size_t size : {65532, 65535}) {
        EXPECT_EQ(ErrorText<InvalidOperationError>([&] { Messages::DevCommand(std::string(size, 'a')); }),
                  "Pacote excede o tamanho máximo.");
    }
}

TEST(PacketCodec, ReplacesBrokenTextInBothDirections) {
    // The stray byte becomes the three bytes of U+FFFD, and the length prefix counts the text
    // after replacement: 1 + 3 = 4.
    EXPECT_EQ(Copy(Messages::DevCommand("a\xFF").Body()), Hex("5a00 0400 'a' efbfbd"));
    // c3 opens a two-byte sequence that 'z' cannot continue. Only the c3 is replaced; the 'z' must
    // survive.
    EXPECT_EQ(Decode(Hex("5a00 0300 'a' c3 'z'"), &PacketReader::ReadString), "a\uFFFDz");
}

TEST(PacketReader, TakesAnyNonZeroByteAsTrue) {
    EXPECT_TRUE(Decode(Hex("0100 02"), &PacketReader::ReadBool));
}

// The byte counts describe the field that failed, after its prefix was read: 5 announced, 3 left.
// An opcode without a name is reported by its number, here 0x03e7 = 999.
TEST(PacketReader, SaysWhatIsMissing) {
    EXPECT_EQ(Complaint(Hex("01"), &PacketReader::ReadByte), "Pacote sem opcode.");
    EXPECT_EQ(Complaint(Hex("1a04 0500'abc'"), &PacketReader::ReadString),
              "Pacote ChatMessage truncado: precisava de 5 bytes, restam 3.");
    EXPECT_EQ(Complaint(Hex("e703 00"), &PacketReader::ReadGuid),
              "Pacote 999 truncado: precisava de 16 bytes, restam 1.");
}

// The writers used here encode enum values unchecked, which is how their frames can carry an
// illegal one to the reader. Directions run from 0 to 7, so 8 is the first bad one. Private is a
// named channel, yet ReadSay refuses it.
TEST(MessageReaders, RejectTheFirstIllegalValueOfEachCheckedField) {
    const Direction eighth{8};
    EXPECT_EQ(Complaint(Hex("0a00 08"), WorldMessages::ReadMove), "Direção inválida.");
    EXPECT_EQ(Complaint(WorldMessages::EntitySpawn({.Direction = eighth}), WorldMessages::ReadEntitySpawn),
              "Direção inválida.");
    EXPECT_EQ(Complaint(WorldMessages::EntityMove(1, {}, eighth, 0), WorldMessages::ReadEntityMove),
              "Direção inválida.");
    EXPECT_EQ(Complaint(Hex("1700 03"), PvpMessages::ReadSetCombatMode), "Modo de combate inválido.");
    EXPECT_EQ(Complaint(ItemMessages::MoveItem({}, MoveItemTarget{2}), ItemMessages::ReadMoveItem),
              "Destino de item inválido.");
    EXPECT_EQ(Complaint(ChatMessages::Say(ChatChannel::Private, ""), ChatMessages::ReadSay), "Canal de chat inválido.");
    EXPECT_EQ(Complaint(GuildMessages::SetRank(1, GuildRank{3}), GuildMessages::ReadSetRank), "Cargo inválido.");
}

// Unlike the checked enums, an unknown reason is not refused: 0x10 has a name, while 0x11 is kept
// and printed as 17.
TEST(MessageReaders, KeepADisconnectReasonThatHasNoName) {
    EXPECT_EQ(ToString(Decode(Hex("4b04 10"), Messages::ReadDisconnect)), "Banned");
    EXPECT_EQ(ToString(Decode(Hex("4b04 11"), Messages::ReadDisconnect)), "17");
}

// The body staying at the two opcode bytes shows that the whole position is checked before any of
// it is written. For (0, -1, 0), checking one coordinate at a time would already have written x.
TEST(MessageWriters, RefuseWhatCannotBeEncoded) {
    for (const Position p : {Position(65536, 0, 0), Position(0, -1, 0), Position(0, 0, 256)}) {
        PacketWriter w(Opcode::MoveResult);
        EXPECT_TRUE(ErrorText<ArgumentOutOfRangeError>([&] { WorldMessages::WritePosition(w, p); }).ends_with("(p)"));
        EXPECT_EQ(w.ToArray().Body().size(), 2U);
    }
    // A negative duration throws, whereas one that is too long is clamped; see `move` in
    // FitNumbersIntoTheirFields.
    EXPECT_THROW(WorldMessages::EntityMove(1, {}, Direction::North, -1), ArgumentOutOfRangeError);
}

// These writers throw rather than shorten the list. The first five refuse 256 entries, one more
// than a one-byte count can hold; the blocked list is tried at 65536, one more than two bytes can
// hold.
TEST(MessageWriters, RefuseAListLongerThanItsCount) {
    EXPECT_EQ(
        Decode(PartyMessages::Update({.Members = Many<PartyMember>(255)}), PartyMessages::ReadUpdate).Members.size(),
        255U);
    EXPECT_THROW(PartyMessages::Update({.Members = Many<PartyMember>(256)}), ArgumentError);
    EXPECT_THROW(SpellMessages::PlayerInfo({.KnownSpells = Many<std::string>(256)}), ArgumentError);
    EXPECT_THROW(ItemMessages::InventoryUpdate({.Backpack = Many<ItemView>(256)}), ArgumentError);
    EXPECT_THROW(LootMessages::CorpseContents(1, "", Many<LootItem>(256)), ArgumentError);
    EXPECT_THROW(NpcMessages::Quests(Many<QuestView>(256)), ArgumentError);
    EXPECT_THROW(FriendMessages::List({.Blocked = Many<BlockedView>(65536)}), ArgumentError);
}

// Here the excess is dropped without an error. The count has to be cut together with the entries:
// 300 squeezed into one byte would read as 44, and the reader would take the remaining entries for
// the next fields.
TEST(MessageWriters, CutTheListsThatMayOverflow) {
    EXPECT_EQ(LootMessages::NearbyLoot(Many<LootItem>(300)), LootMessages::NearbyLoot(Many<LootItem>(255)));
    EXPECT_EQ(BuffMessages::Status(Many<ActiveEffect>(300)), BuffMessages::Status(Many<ActiveEffect>(255)));

    // Puts the long list inside a single outer entry, because inner lists need the same cut as
    // outer ones.
    const auto withInnerLists = [](std::size_t size) {
        return std::vector{
            BuffMessages::Status(std::vector<ActiveEffect>{{.Stats = Many<StatModifier>(size)}}),
            EventMessages::List(std::vector<EventView>{{.Quests = Many<std::string>(size)}}),
            PlanMessages::Gifts(1, std::vector<GiftView>{{.Rewards = Many<GiftReward>(size)}}),
            PlanMessages::Catalog(std::vector<CatalogEntry>{{.Plans = Many<std::string>(size)}}, {}),
        };
    };
    EXPECT_EQ(withInnerLists(300), withInnerLists(255));
}

TEST(MessageWriters, FitNumbersIntoTheirFields) {
    const auto quest = [](int n) {
        return NpcMessages::Quests(
            std::vector<QuestView>{{.Steps = {{.Count = n, .Progress = n}}, .RewardItems = {{.Quantity = n}}}});
    };
    const auto sheet = [](int n, int percent) {
        return ProgressionMessages::Sheet({{{.Value = n}}, {{.Level = n, .Percent = percent}}, {}, n, n, n, n, n});
    };
    const auto nearby = [](int n) { return LootMessages::NearbyLoot(std::vector<LootItem>{{.Quantity = n}}); };
    const auto inventory = [](int slot) { return ItemMessages::InventoryUpdate({.Backpack = {{.Slot = slot}}}); };
    const auto move = [](int ms) { return WorldMessages::EntityMove(1, {}, Direction::North, ms); };

    // Three policies appear here. Many numbers are clamped to their field, so 70000 becomes 65535
    // and -1 becomes 0. A bought quantity is held between 1 and 100. Percent and slot keep only
    // their low byte, so 300 becomes 300 - 256 = 44.
    const std::pair<Frame, Frame> sameOnTheWire[] = {
        {Messages::LogoutResult(true, -5), Messages::LogoutResult(true, 0)},
        {Messages::LogoutResult(true, 70000), Messages::LogoutResult(true, 65535)},
        {ItemMessages::FoodStatus("", -1, -1), ItemMessages::FoodStatus("", 0, 0)},
        {ItemMessages::FoodStatus("", 70000, 1LL << 40), ItemMessages::FoodStatus("", 65535, INT32_MAX)},
        {NpcMessages::Buy(1, "", 0), NpcMessages::Buy(1, "", 1)},
        {NpcMessages::Buy(1, "", 250), NpcMessages::Buy(1, "", 100)},
        {move(70000), move(65535)},
        {nearby(70000), nearby(65535)},
        {quest(70000), quest(65535)},
        {quest(-1), quest(0)},
        {sheet(70000, 300), sheet(65535, 44)},
        {sheet(-5, 0), sheet(0, 0)},
        {inventory(300), inventory(44)},
    };
    int row = 0;
    for (const auto& [given, fitted] : sameOnTheWire) EXPECT_EQ(given, fitted) << "row " << row++;
}

TEST(MessageWriters, RoundFractionsHalfToEven) {
    // Speeds are sent in hundredths: 2.125 gives 212.5 and goes down to 212, 2.375 gives 237.5 and
    // goes up to 238. Both fractions are exact in binary, so the ties are real. The result stops
    // at 60000, and negative or NaN input gives 0.
    const std::pair<double, int> speeds[] = {{2.125, 212},      {2.375, 238}, {1000, 60000},
                                             {INFINITY, 60000}, {-1, 0},      {NAN, 0}};
    for (const auto& [speed, encoded] : speeds) EXPECT_EQ(WorldMessages::EncodeSpeed(speed), encoded) << speed;

    // Stat values round at the third decimal: 0.0025 is 2.5 thousandths and becomes 2, while -0.5
    // thousandths becomes 0.
    const auto buff = [](double value) {
        return BuffMessages::Status(std::vector<ActiveEffect>{{.Stats = {{"", value}}}});
    };
    EXPECT_EQ(buff(0.0025), buff(0.002));
    EXPECT_EQ(buff(-0.0005), buff(0));

    // Plan bonuses keep four decimals: 0.5 ten-thousandths goes to 0 and 1.6 goes to 2.
    const auto plan = [](double bonus) { return PlanMessages::Config(std::vector<PlanBenefits>{{.XpBonus = bonus}}); };
    EXPECT_EQ(plan(0.00005), plan(0));
    EXPECT_EQ(plan(0.00016), plan(0.0002));

    // In single precision the product is exactly 101.5; in double precision it falls just short, and gives 101.
    const auto event = [](float bonus) { return EventMessages::List(std::vector<EventView>{{.XpBonus = bonus}}); };
    EXPECT_EQ(event(1.015F), event(1.02F));
}

// The second "a" overwrites the value of the first but not its position. With the -1 gone no
// negative stat is left, so the effect read back no longer counts as a debuff although the one
// sent did.
TEST(BuffMessages, ARepeatedStatKeepsItsFirstPlaceAndItsLastValue) {
    const std::vector<ActiveEffect> sent{{.Stats = {{"a", -1}, {"b", 0}, {"a", 3}}}};
    const ActiveEffect read = Decode(BuffMessages::Status(sent), BuffMessages::ReadStatus).at(0);

    EXPECT_EQ(read.Stats, (std::vector<StatModifier>{{"a", 3}, {"b", 0}}));
    EXPECT_TRUE(sent[0].IsDebuff());
    EXPECT_FALSE(read.IsDebuff());
}

// With a lifetime of 9000 a stage lasts 3000 ms and starts exactly on its boundary. Ages past the
// end stay at stage 2, and a lifetime of 0 gives stage 0.
TEST(CorpseSnapshot, DecaysByThirdsOfItsLifetime) {
    const std::pair<double, int> stages[] = {{2999, 0}, {3000, 1}, {5999, 1}, {6000, 2}, {99999, 2}};
    for (const auto& [ageMs, stage] : stages) EXPECT_EQ(CorpseSnapshot::StageAt(ageMs, 9000), stage) << ageMs;
    EXPECT_EQ(CorpseSnapshot::StageAt(5000, 0), 0);
}

// Runs of blanks and control characters collapse to one space and are trimmed at the ends, while
// invisible formatting characters vanish without leaving a space. The limit of 160 counts an emoji
// as two: 158 letters plus one fit exactly, but after 159 letters it is dropped whole rather than
// split. Trimming also follows the cut, so a space in place 160 disappears.
TEST(ChatMessages, SanitizeCleansAndCuts) {
    const auto letters = [](std::size_t count) { return std::string(count, 'x'); };
    const std::pair<std::string, std::string> cases[] = {
        {"  a \t\n b ", "a b"},
        {" \u00A0\u3000\x01", ""},
        {"a\x7F\u0085z", "a z"},
        {"a\u200D\u00AD\uFEFF\u2060\u2069z", "az"},
        {"\u200B a\u200B \u200F z", "a z"},
        {"a\xED\xB0\x80z \uFFFD", "az \uFFFD"},  // Half a surrogate pair goes; a real U+FFFD stays.
        {letters(200), letters(160)},
        {letters(158) + "😀x", letters(158) + "😀"},
        {letters(159) + "😀", letters(159)},
        {letters(159) + " x", letters(159)},
    };
    for (const auto& [raw, cleaned] : cases) EXPECT_EQ(ChatMessages::Sanitize(raw), cleaned);
}

}  // namespace
}  // namespace Tessaril::Shared
