#pragma once

#include <string>
#include <vector>

#include "base/color.h"

namespace Tessaril::Client {

/// What the client knows of one spell.
struct SpellInfo {
    std::string Id{};
    std::string NameKey{};
    std::string DescriptionKey{};
    int ManaCost = 0;  ///< At `MinLevel`; see `CostAt`.
    int CooldownMs = 0;
    std::string Target = "enemy";
    int Range = 1;
    std::string Effect = "projectile";  ///< The visual family, which picks the colour.
    std::string Element = "physical";
    std::string Visual{};  ///< An effect id; empty means the spell's own id.
    int MinLevel = 1;
    std::vector<std::string> Classes{};

    bool NeedsTarget() const { return Target == "enemy" || Target == "enemy_area"; }
    Base::Color Color() const;
    int CostAt(int level) const;
};

}  // namespace Tessaril::Client
