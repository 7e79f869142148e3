#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tessaril::Shared {

/// A plan id. Every byte is a possible id: the server's table may define more than the named ones.
enum class PremiumPlan : std::uint8_t { None, Crescente, Meia, Cheia };

namespace PremiumPlans {

inline constexpr int MaxCharactersCap = 10;
inline constexpr int DepotSlotsCap = 500;

}  // namespace PremiumPlans

/// One premium plan and what it grants. Bonuses, reductions and discounts are shares from 0 to 1.
struct PlanBenefits {
    int Id = 0;
    std::string Key{};
    int Sort = 0;
    bool Archived = false;
    std::string BadgeColor{};  ///< "#rrggbb", or empty for no badge.
    double XpBonus = 0;
    double DeathPenaltyReduction = 0;
    double TravelDiscount = 0;
    int DepotSlots = 0;
    int MaxCharacters = 0;
    bool ExtraBag = false;
    int HotbarSlots = 0;
    double LumosFromHunting = 0;
    int LumosOnActivate = 0;
    int LumosDailyCap = 0;
    bool OnSale = true;
    std::string NamePt{};
    std::string NameEn{};
    std::string NameEs{};
    std::string DescriptionPt{};
    std::string DescriptionEn{};
    std::string DescriptionEs{};

    bool IsFree() const { return Id == 0; }
    const std::string& NameFor(std::string_view language) const;

    /// A copy with every field brought into its legal range.
    PlanBenefits Clamped() const;

    /// 2 to 24 of a-z, 0-9 and "_", beginning with a letter.
    static bool ValidKey(std::string_view key);
    /// "#" and six hexadecimal digits, once trimmed.
    static bool IsColor(std::string_view s);
    /// Not-a-number gives `min`.
    static double Clamp(double v, double min, double max);
    /// Trimmed, then cut to `max` characters.
    static std::string Text(std::string_view s, int max);

    friend bool operator==(const PlanBenefits&, const PlanBenefits&) = default;
};

}  // namespace Tessaril::Shared
