#pragma once

#include <string>
#include <string_view>

#include "client/content/spell_catalog.h"
#include "client/world/entities/entity_view.h"

namespace Tessaril::Client {

/// One frame of a class's sprite sheet; by default standing, and facing the player.
inline Sprite ClassFigure(std::string_view classId, bool female, int row = 0, int column = 0) {
    return EntityView::Frame(SpellCatalog::SpriteFor(classId) + (female ? "_f" : ""), row, column);
}

}  // namespace Tessaril::Client
