#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shared/definitions/enums.h"

namespace Tessaril::Shared {

/// The damage or healing of a spell.
struct SpellAmount {
    int Min = 0;
    int Max = 0;
    double PerLevel = 0;
};

/// The timed effect of a spell; both maps are keyed by stat name.
struct SpellBuff {
    int DurationMs = 10000;
    std::map<std::string, double> Stats;
    std::map<std::string, double> PerLevel;
};

struct SpellDefinition {
    std::string Id;
    std::string Name;
    std::string Description;
    std::vector<std::string> Classes;
    int MinLevel = 1;
    int ManaCost = 0;
    int CooldownMs = 2000;
    SpellTarget Target = SpellTarget::Enemy;
    int Range = 1;
    int Radius = 1;
    int Hits = 1;
    std::optional<SpellAmount> Damage;
    std::optional<SpellAmount> Heal;
    double LifeSteal = 0;
    int MaxAllies = 0;
    std::optional<SpellBuff> Buff;
    std::string Element = "physical";
    bool Charge = false;
    int Blink = 0;
    int StunMs = 0;
    double Slow = 0;
    int SlowMs = 0;
    int TauntMs = 0;
    std::string Effect = "projectile";
    std::optional<std::string> Visual;
};

}  // namespace Tessaril::Shared
