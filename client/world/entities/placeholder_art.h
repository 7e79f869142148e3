#pragma once

#include "platform/graphics/sprite.h"
#include "shared/protocol/world_messages.h"

/// What stands in for an entity without a sheet. Each picture is made once.
namespace Tessaril::Client::PlaceholderArt {

/// A disc in the colour of the player's own entity, or else of the kind.
const Sprite& BodySprite(EntityKind kind, bool isSelf);

/// The white square that shows where the disc faces.
const Sprite& MarkerSprite();

}  // namespace Tessaril::Client::PlaceholderArt
