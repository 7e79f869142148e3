/*
 * Plain data for one NPC, whose dialogue is a graph of nodes held in a map and linked by name
 * rather than by pointer.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tessaril::Shared {

/// One answer offered at a node; `Goto` names the next node.
struct DialogOption {
    std::string Text;
    std::optional<std::string> Goto;
    std::optional<std::string> Action;
    std::optional<std::string> Condition;
};

struct DialogNode {
    std::string Text;
    std::vector<DialogOption> Options;
};

struct NpcShop {
    std::vector<std::string> Sells;
    bool Buys = true;
};

struct NpcTravelRoute {
    std::string To;
    std::string Name;
    int Price = 0;
    bool Premium = false;
};

struct NpcDefinition {
    std::string Id;
    std::string Name;
    std::string Sprite;
    int Wander = 0;
    // A node does not store its own name; the key here is the only one it has.
    std::map<std::string, DialogNode> Dialog;
    // Absent differs from a shop with an empty `Sells`, which still has `Buys` true by default.
    std::optional<NpcShop> Shop;
    std::optional<std::string> GreetsNewPlayersWith;
    std::vector<NpcTravelRoute> Travel;
};

}  // namespace Tessaril::Shared
