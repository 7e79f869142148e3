/*
 * Writes sums of gold as right-aligned, bold labels: the purse joins the amount to the translated
 * word for gold, and a price fills a translated template. Both build their text in the buffer the
 * caller lends.
 */
#include "client/ui/trade/gold_text.h"

#include "client/content/l10n.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"

namespace Tessaril::Client {

void DrawPurse(Rect window, std::int64_t gold, Text::Buffer& buffer) {
    UiSkin::FitLabel(Inside(window, window.Width - 250, 20, 222, 32), buffer.Concat(gold, " ", L10n::T("ui.shop.gold")),
                     BoldText(18, Gui::Anchor::MiddleRight), UiSkin::Gold);
}

void DrawPrice(Rect rect, std::int64_t price, Color color, Text::Buffer& buffer) {
    UiSkin::FitLabel(rect, buffer.Fill(L10n::T("ui.shop.price"), price), BoldText(18, Gui::Anchor::MiddleRight), color);
}

}  // namespace Tessaril::Client
