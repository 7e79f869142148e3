/*
 * Gives tests the screen points to tap for HUD controls, either as constants or worked out from an
 * index.
 */
#pragma once

#include "base/geometry.h"

namespace Tessaril::Testing {

// The middles of controls at 1280 x 720.
inline constexpr Base::Vec2 AttackButton{1188, 628};
inline constexpr Base::Vec2 PotionButton{1062, 639};
inline constexpr Base::Vec2 ManaButton{1085, 556};
inline constexpr Base::Vec2 SwitchButton{1155, 506};
inline constexpr Base::Vec2 EatButton{1241, 514};
inline constexpr Base::Vec2 LootButton{1231, 427};
inline constexpr Base::Vec2 ModeButton{120, 160};
inline Base::Vec2 TopButton(int fromRight) {
    return {1241.0f - 62 * fromRight, 35};
}
// The row wraps after six places: slot 0 lies at x 737, slot 3 at 965 and slot 4 at 585.
inline Base::Vec2 SpellSlot(int slot) {
    return {585.0f + 76 * ((slot + 2) % 6), 669};
}

}  // namespace Tessaril::Testing
