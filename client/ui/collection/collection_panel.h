#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_fill.h"
#include "platform/graphics/sprite.h"
#include "platform/gui/style.h"
#include "shared/protocol/frame.h"
#include "shared/rules/catalog.h"

namespace Tessaril::Client {

/// The window in which the player picks a mount and an outfit, and the memory of both choices.
class CollectionPanel {
public:
    static constexpr int MountsTab = 0;
    static constexpr int OutfitsTab = 1;

    /// Why an entry cannot be chosen.
    struct Lock {
        std::string Tag;
        std::string Text;
        std::optional<Frame> DevRequest{};  ///< What a debug build offers to send all the same.
    };

    bool Open = false;
    int Tab = MountsTab;
    OwnedKeys Owned;

    static std::string SelectedMount();
    static void SetSelectedMount(std::string_view id);

    /// Valid as long as the entry.
    static std::string_view EntryName(const CatalogEntry& entry);
    bool Visible(const CatalogEntry& entry, PremiumPlan plan) const;
    std::optional<Lock> LockOf(const CatalogEntry& entry, PremiumPlan plan) const;

    /// Asks for the stored outfit, unless the player's sprite already shows it.
    static void RestoreOutfit(std::string_view spriteId, const SendFunction& send);

    /// So that one character's choice is not stored for the next.
    void ForgetPendingOutfit() { _pendingOutfit.reset(); }

    /// In every pass, open or not: an outfit is stored only once `spriteId` shows that the server granted it.
    void Draw(float width, float height, const Gui::Style& button, std::string_view spriteId, bool mounted,
              PremiumPlan plan, const SendFunction& send);

private:
    /// The cards from `First` up to `End`, side by side from `FirstCard`.
    struct Page {
        int First = 0;
        int End = 0;
        Rect FirstCard;

        Rect CardAt(int index) const;
    };

    /// An entry as its card shows it.
    struct Offer {
        Catalog::EntryRef Entry;  ///< Null for the class's own look.
        std::string Name;
        Sprite Picture;
        bool Chosen = false;
        std::optional<Lock> Locked{};
    };

    /// What the offers were made from: while it holds, they are shown as they are.
    struct Shelf {
        int Tab = MountsTab;
        PremiumPlan Plan = PremiumPlan::None;
        std::string Sprite;
        OwnedKeys Owned;
        std::uint64_t Catalog = 0;
        std::uint64_t Plans = 0;
        std::uint64_t Content = 0;  ///< New texts and art come with new content.
        std::string Locale;
    };

    void ConfirmOutfit(std::string_view spriteId);
    bool Stocked(PremiumPlan plan, std::string_view spriteId) const;
    void Restock(PremiumPlan plan, std::string_view spriteId);
    void StockMounts(PremiumPlan plan);
    void StockOutfits(PremiumPlan plan, std::string_view spriteId);

    Page Paging(Rect body, int count, const Gui::Style& button);
    void DrawOffers(Rect body, const Gui::Style& button, std::string_view spriteId, bool mounted, PremiumPlan plan,
                    const SendFunction& send);
    /// True when the player chose it.
    bool Card(Rect card, Rect spriteArea, const Offer& offer, const Gui::Style& button);
    void Choose(const Offer& offer, bool mounted, const SendFunction& send);
    void DrawExplain(Rect window, const Gui::Style& button, const SendFunction& send);

    int _page = 0;
    Text::Buffer _pageText;
    std::optional<Lock> _explain;
    std::string _explainName;
    std::optional<std::string> _pendingOutfit;
    std::optional<Shelf> _shelf;
    std::vector<Offer> _offers;
};

}  // namespace Tessaril::Client
