#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/common/ui_function.h"
#include "shared/protocol/buff_messages.h"

namespace Tessaril::Client {

/// The strip of status icons above the hotbar: fight, safe zone, food, buffs and debuffs. Holding one explains it.
class BuffBar {
public:
    static constexpr float IconSize = 40;
    static constexpr float Gap = 6;
    /// An icon and the time under it.
    static constexpr float Height = 56;
    static constexpr float TipLingerSeconds = 1.5f;

    struct Food {
        std::string_view ItemId{};
        int BonusPercent = 0;
        int SecondsLeft = 0;
    };

    // Set by the heads-up display in every pass.
    bool Safe = false;
    int FightSeconds = 0;
    bool Pvp = false;

    void OnStatus(std::vector<ActiveEffect> effects);
    /// What is left now of a time that the last status told.
    int SecondsLeft(int remainingMs) const;
    /// The icons that `Draw` would show.
    int Count(bool fed) const;

    void Draw(Vec2 origin, const Food& food, const UiFunction& ui);

    /// One line for each modifier.
    static std::string Describe(const ActiveEffect& effect);

private:
    struct Tip {
        Rect Icon;
        std::string_view Title;
        std::string Text;
        int SecondsLeft = 0;
    };

    // Each gives its tooltip while that is to be painted.
    std::optional<Tip> DrawFight(Rect icon);
    std::optional<Tip> DrawSafeZone(Rect icon);
    std::optional<Tip> DrawFood(Rect icon, const Food& food);
    std::optional<Tip> DrawEffect(Rect icon, const ActiveEffect& effect);
    static void DrawTip(const Tip& tip);

    /// Follows a press on the icon; true in the repaints that show its tooltip.
    bool Pressed(Rect icon, std::string_view id);

    std::vector<ActiveEffect> _effects;
    float _receivedAt = 0;
    std::optional<std::string> _shown;
    float _shownUntil = 0;
};

}  // namespace Tessaril::Client
