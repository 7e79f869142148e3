#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/protocol/frame.h"
#include "shared/protocol/item_messages.h"
#include "shared/protocol/loot_messages.h"
#include "shared/protocol/npc_messages.h"
#include "shared/protocol/world_messages.h"
#include "tests/e2e/endurance.h"

namespace Tessaril::Testing {

/// What a broken or malicious game server might send: every message, with plausible and with extreme values, some of
/// them damaged afterwards.
class WildMessages {
public:
    static constexpr std::int64_t SelfId = 1;

    /// A whole frame with a sound length header. It never says goodbye, and never names a map that is not there.
    Base::Bytes Next();

private:
    using Names = std::initializer_list<const char*>;

    Shared::Frame Valid();
    Shared::Frame AboutTheWorld();
    Shared::Frame AboutThePlayer();
    Shared::Frame AboutTraders();
    Shared::Frame AboutOthers();
    void Damage(Base::Bytes& frame);

    int Int();
    std::int64_t Long();
    std::int64_t Id();
    std::string Word(Names plausible = {"Aria", "monster.rat.name", "npc.priest.name"});
    std::string ItemId();
    Shared::Position Tile();
    Shared::EntitySnapshot Entity(std::int64_t id);
    Shared::QuestView Quest();
    std::vector<Shared::ItemView> Items();
    std::vector<Shared::LootItem> Loot();

    template <class Enum>
    Enum Byte() {
        return static_cast<Enum>(_dice.Below(_dice.OneIn(5) ? 256 : 3));
    }

    template <class Make>
    auto Some(const Make& make) {
        std::vector<decltype(make())> list;
        for (int left = _dice.OneIn(30) ? 255 : _dice.Below(5); left > 0; --left) list.push_back(make());
        return list;
    }

    Dice _dice;
    bool _longWordUsed = false;
};

}  // namespace Tessaril::Testing
