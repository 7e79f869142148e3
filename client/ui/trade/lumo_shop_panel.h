#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text_fill.h"
#include "platform/gui/style.h"
#include "shared/definitions/enums.h"
#include "shared/protocol/lumo_messages.h"

namespace Tessaril::Client {

/// Items, mounts and outfits for lumos. The server answers a purchase with a fresh view.
class LumoShopPanel {
public:
    const std::optional<LumoShopView>& Current() const { return _current; }
    /// A fresh view keeps the scroll position.
    void SetCurrent(std::optional<LumoShopView> shop);
    bool Open() const { return _current.has_value(); }

    void Draw(float width, float height, const Gui::Style& button, const SendFunction& send);

    /// In any letter case; `Common` for an unknown name.
    static Rarity ParseRarity(std::string_view text);

private:
    void DrawOffer(Rect row, const LumoOfferView& offer);
    void DrawPurchase(Rect rect, const LumoOfferView& offer, const Gui::Style& button, const SendFunction& send) const;
    void DrawLumos(Rect rect, std::int64_t amount);
    std::string_view Name(const LumoOfferView& offer);
    std::string_view Note(const LumoOfferView& offer);

    std::optional<LumoShopView> _current;
    float _scroll = 0;

    Text::Buffer _text;
    std::string _note;
};

}  // namespace Tessaril::Client
