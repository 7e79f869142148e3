#pragma once

#include <string_view>

#include "client/content/item_info.h"
#include "platform/graphics/texture.h"

// The skin's 16 x 16 pixel-art icons. Each is generated on first use and kept.
namespace Tessaril::Client::UiSkin {

const Texture& IconSword();
const Texture& IconBag();
const Texture& IconPotion();
const Texture& IconManaPotion();
const Texture& IconFood();
const Texture& IconBook();
const Texture& IconLock();
const Texture& IconMenu();
const Texture& IconGear();
const Texture& IconStar();
const Texture& IconSkull();
const Texture& IconTarget();
const Texture& IconMount();
const Texture& IconChat();
const Texture& IconScroll();
const Texture& IconFort();
const Texture& IconTemple();
const Texture& IconRespawn();
const Texture& IconShop();
const Texture& IconQuestReady();
const Texture& IconQuestTalk();

/// The built-in picture of a kind of item; the bag for a kind without one.
const Texture& SlotIcon(EquipmentSlotIcon kind);

/// The item's own icon from the content, else the built-in one of its kind. Valid until `ClearItemArt`.
const Texture& ItemIcon(std::string_view itemId);

/// Forgets the icons read from the content, and which were missing.
void ClearItemArt();

}  // namespace Tessaril::Client::UiSkin
