/*
 * Supplies the skin's icons as references to textures that are made once. Built-in pictures are
 * painted from letter rows through `Cached`, or from a formula for the gear, and live in function
 * statics. `ItemIcon` looks for content art first, remembers the answer in `ItemArt`, and falls
 * back on `SlotIcon`, which maps a kind of item to a built-in picture.
 */
#include "client/kit/skin_icons.h"

#include "base/string_map.h"
#include "base/text_fill.h"
#include "client/content/content_store.h"
#include "client/content/item_catalog.h"
#include "client/kit/item_icon_art.h"
#include "client/kit/menu_icon_art.h"
#include "client/kit/skin_palette.h"
#include "platform/app/run_state.h"

namespace Tessaril::Client::UiSkin {
namespace {

constexpr Color32 Blue{110, 170, 240, 255};
constexpr Color32 DarkBlue{48, 92, 170, 255};
constexpr Color32 White{235, 238, 242, 255};

// Case matters: `B`, `R`, `S`, `U` and `V` are darker shades of their small letters. A new entry
// needs a higher array size; a size larger than the list would add entries for the zero character.
constexpr std::array<IconLetter, 18> Letters{{
    {'k', Outline},
    {'w', White},
    {'g', {160, 168, 178, 255}},
    {'d', {100, 106, 116, 255}},
    {'c', {176, 132, 84, 255}},
    {'b', {150, 100, 56, 255}},
    {'B', {96, 62, 34, 255}},
    {'p', {255, 170, 170, 255}},
    {'r', {214, 48, 52, 255}},
    {'R', {140, 24, 32, 255}},
    {'s', {236, 190, 150, 255}},
    {'S', {188, 132, 100, 255}},
    {'e', {120, 220, 230, 255}},
    {'u', Blue},
    {'U', DarkBlue},
    {'v', {150, 96, 210, 255}},
    {'V', {92, 56, 140, 255}},
    {'y', {232, 190, 80, 255}},
}};

struct ItemArt {
    // A stored texture that tests false records the miss, so the content is not asked again for
    // that item.
    StringMap<Texture> ById;  ///< None for an item that the content has no icon for.
};

// The parameter is a reference, so each array gets its own instantiation and its own static
// texture. Painting waits for the first call, and the reference stays good until the program ends.
template <const IconRows& Rows>
const Texture& Cached() {
    static const Texture texture = PaintIcon(Rows, Letters);
    return texture;
}

/// The health potion's flask with its reds turned blue; the first entry for a letter wins.
Texture ManaPotionTexture() {
    std::vector<IconLetter> letters{{'r', Blue}, {'R', DarkBlue}, {'p', White}};
    letters.insert(letters.end(), Letters.begin(), Letters.end());
    return PaintIcon(PotionPixels, letters);
}

Texture GearTexture() {
    return PaintAroundCenter(IconSize, Filter::Point, [](Vec2 offset, float) {
        const float radius = offset.Length();
        // The cosine peaks eight times around the circle, which gives eight teeth reaching 7.4
        // pixels, with gaps at 5.6. Offset (5.5, 2.5) has radius 6.04 but lies in a gap, so it
        // stays clear.
        const float outer = std::cos(8 * std::atan2(offset.Y, offset.X)) > 0.35f ? 7.4f : 5.6f;
        if (radius < 2.2f || radius > outer) return Clear;
        // A rim one pixel wide around both the hole and the outer edge. Offset (6.5, 0.5) lies in
        // a tooth with radius 6.52, beyond 7.4 - 1, and gets the outline; (5.5, 0.5) is filled.
        if (radius < 3.2f || radius > outer - 1) return Outline;
        // Positive y is the upper half, which gets the lighter grey.
        return offset.Y > 0 ? Color32{176, 182, 192, 255} : Color32{110, 116, 126, 255};
    });
}

}  // namespace

// clang-format off
const Texture& IconSword() { return Cached<SwordPixels>(); }
const Texture& IconBag() { return Cached<BagPixels>(); }
const Texture& IconPotion() { return Cached<PotionPixels>(); }
const Texture& IconFood() { return Cached<FoodPixels>(); }
const Texture& IconBook() { return Cached<BookPixels>(); }
const Texture& IconLock() { return Cached<LockPixels>(); }
const Texture& IconMenu() { return Cached<MenuPixels>(); }
const Texture& IconStar() { return Cached<StarPixels>(); }
const Texture& IconSkull() { return Cached<SkullPixels>(); }
const Texture& IconTarget() { return Cached<TargetPixels>(); }
const Texture& IconMount() { return Cached<MountPixels>(); }
const Texture& IconChat() { return Cached<ChatPixels>(); }
const Texture& IconScroll() { return Cached<ScrollPixels>(); }
const Texture& IconFort() { return Cached<FortPixels>(); }
const Texture& IconTemple() { return Cached<TemplePixels>(); }
const Texture& IconRespawn() { return Cached<RespawnPixels>(); }
const Texture& IconShop() { return Cached<ShopPixels>(); }
const Texture& IconQuestReady() { return Cached<QuestReadyPixels>(); }
const Texture& IconQuestTalk() { return Cached<QuestTalkPixels>(); }
// clang-format on

const Texture& IconManaPotion() {
    static const Texture texture = ManaPotionTexture();
    return texture;
}

const Texture& IconGear() {
    static const Texture texture = GearTexture();
    return texture;
}

const Texture& SlotIcon(EquipmentSlotIcon kind) {
    switch (kind) {
        case EquipmentSlotIcon::Head: return Cached<HeadPixels>();
        case EquipmentSlotIcon::Amulet: return Cached<AmuletPixels>();
        case EquipmentSlotIcon::Body: return Cached<BodyPixels>();
        case EquipmentSlotIcon::Weapon: return IconSword();
        case EquipmentSlotIcon::Shield: return Cached<ShieldPixels>();
        case EquipmentSlotIcon::Legs: return Cached<LegsPixels>();
        case EquipmentSlotIcon::Ring: return Cached<RingPixels>();
        case EquipmentSlotIcon::Feet: return Cached<FeetPixels>();
        case EquipmentSlotIcon::Ammo: return Cached<AmmoPixels>();
        case EquipmentSlotIcon::Potion: return IconPotion();
        case EquipmentSlotIcon::Staff: return Cached<StaffPixels>();
        case EquipmentSlotIcon::Bow: return Cached<BowPixels>();
        case EquipmentSlotIcon::Fist: return Cached<FistPixels>();
        case EquipmentSlotIcon::Robe: return Cached<RobePixels>();
        case EquipmentSlotIcon::Coin: return Cached<CoinPixels>();
        case EquipmentSlotIcon::ManaPotion: return IconManaPotion();
        case EquipmentSlotIcon::Food: return IconFood();
        // Also serves `EquipmentSlotIcon::Bag`, which has no case of its own.
        default: return IconBag();
    }
}

const Texture& ItemIcon(std::string_view itemId) {
    StringMap<Texture>& art = RunState<ItemArt>().ById;
    const Texture* own = Lookup(art, itemId);
    if (!own) own = &art.emplace(itemId, ContentStore::Texture(Text::Concat("ItemIcons/", itemId))).first->second;
    if (*own) return *own;

    // The fallback is worked out at every call and not stored, so it follows the catalog. The
    // catalog is asked before the test for "gold", so an entry of that name would decide its own
    // icon.
    if (const ItemInfo* info = ItemCatalog::Get(itemId)) return SlotIcon(info->Icon());
    return SlotIcon(itemId == "gold" ? EquipmentSlotIcon::Coin : EquipmentSlotIcon::Bag);
}

void ClearItemArt() {
    // Ends the life of content textures, so references to them must not be kept across this call.
    // Built-in icons are unaffected.
    RunState<ItemArt>().ById.clear();
}

}  // namespace Tessaril::Client::UiSkin
