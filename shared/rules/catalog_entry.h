#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Tessaril::Shared {

/// One mount or outfit, and the rules of who may use it.
struct CatalogEntry {
    static constexpr std::string_view MountKind = "mount";
    static constexpr std::string_view OutfitKind = "outfit";
    static constexpr std::array<std::string_view, 6> Rarities{"common", "uncommon",  "rare",
                                                              "epic",   "legendary", "mythic"};
    static constexpr std::array<std::string_view, 3> Unlocks{"plan", "quest", "event"};

    std::string Kind{MountKind};
    std::string Id{};
    std::string Sprite{};
    std::string BaseSprite{};  ///< The character sheet that an outfit replaces; empty for a mount.
    std::string NamePt{};
    std::string NameEn{};
    std::string NameEs{};
    std::string Rarity = "rare";
    int Sort = 0;
    bool InCollection = true;  ///< Shown in the collection even to those who may not use it.
    bool Archived = false;
    std::vector<std::string> Plans{};  ///< Keys of the plans that grant it.
    bool NeedsPlan = true;             ///< Even its owner needs some active plan.
    std::string Unlock = "plan";

    std::string Key() const { return Kind + ':' + Id; }
    bool IsMount() const { return Kind == MountKind; }
    bool IsOutfit() const { return Kind == OutfitKind; }
    const std::string& NameFor(std::string_view language) const;

    /// A copy with every field in its canonical form. Its ids may still be invalid.
    CatalogEntry Clamped() const;

    /// 2 to 48 of a-z, 0-9 and "_", beginning with a letter.
    static bool ValidId(std::string_view id);
    /// Trimmed, then cut to the length of a name.
    static std::string Text(std::string_view s);

    friend bool operator==(const CatalogEntry&, const CatalogEntry&) = default;
};

}  // namespace Tessaril::Shared
