/*
 * Draws a carrier's window with one row for each route, and sends a travel request for the row
 * whose button was pressed. The press is only noted while the rows are drawn and is acted on
 * afterwards, because setting out drops the view that the rows are read from.
 */
#include "client/ui/trade/travel_panel.h"

#include "client/content/l10n.h"
#include "client/ui/common/rows.h"
#include "client/ui/common/window_text.h"
#include "client/ui/trade/gold_text.h"
#include "platform/gui/controls.h"
#include "platform/gui/scopes.h"

namespace Tessaril::Client {
namespace {

constexpr float RoutePitch = 72;

void DrawStruckThrough(Rect rect, std::string_view text) {
    constexpr Color Faded{0.6f, 0.6f, 0.62f};
    const Gui::Style style = PlainText(15, Gui::Anchor::MiddleRight);
    UiSkin::FitLabel(rect, text, style, Faded);

    // The label may have been fitted to its rectangle, so the line is measured from the fitted
    // text and font size. It starts at the right edge less that width, as the text is
    // right-aligned.
    const UiSkin::FittedText& shown = UiSkin::Fit(text, style, rect.Width);
    const float width = Gui::MeasureWidth(shown.Text, style.WithSize(shown.FontSize));
    Gui::Fill({rect.Right() - width, rect.Center().Y, width, 2}, Faded);
}

}  // namespace

void TravelPanel::Draw(float width, float height, std::int64_t gold, const Gui::Style& button,
                       const SendFunction& send) {
    if (!_current) return;
    const TravelView& travel = *_current;
    // The 220 covers what lies above and below the rows: three routes ask for 3 × 72 + 220 = 436.
    const Rect window = Window::Centered(width, height, {680, RoutePitch * travel.Routes.size() + 220}, {30, 30});
    Window::DrawTradeFrame(window, L10n::T(travel.NameKey), 260);
    DrawPurse(window, gold, _text);
    UiSkin::FitLabel(Inside(window, 28, 62, window.Width - 56, 30), L10n::T("ui.travel.where"), BoldText(19),
                     UiSkin::TextLight);

    // The window stops short of the screen's height, and the routes that it cannot hold scroll.
    const Rect list = Inside(window, 24, 104, window.Width - 48 + Gui::ScrollView::BarGrabWidth, window.Height - 220);
    // The rows are narrower than the list by the bar's grab width, which leaves the scroll bar
    // room beside them.
    const RowLayout layout{.Width = window.Width - 48, .Height = 64, .Pitch = RoutePitch};
    std::optional<std::size_t> chosen;
    ScrollingRows(list, _scroll, travel.Routes.size(), layout, [&](std::size_t index, Rect row) {
        if (Route(row, travel.Routes[index], gold, button)) chosen = index;
    });
    if (chosen) {
        // The request names the route by its place in the list. It must go out before the reset,
        // since `travel` refers into `_current`.
        send(BankMessages::Travel(travel.NpcId, static_cast<std::uint8_t>(*chosen)));
        _current.reset();
        return;
    }

    if (Window::TradeCloseButton(window, button)) _current.reset();
}

bool TravelPanel::Route(Rect row, const TravelRoute& route, std::int64_t gold, const Gui::Style& button) {
    DrawRowBackground(row);
    UiSkin::FitLabel(Inside(row, 16, 0, row.Width - 330, row.Height), L10n::T(route.DestinationKey), BoldText(19),
                     UiSkin::TextLight);
    // Only a reduced fare shows both sums: at 80 instead of 100, the 100 is struck through to the
    // left of the 80.
    if (route.Price < route.FullPrice) {
        DrawStruckThrough(Inside(row, row.Width - 330, 0, 80, row.Height),
                          _text.Fill(L10n::T("ui.shop.price"), route.FullPrice));
    }
    DrawPrice(Inside(row, row.Width - 240, 0, 100, row.Height), route.Price, UiSkin::Gold, _text);

    const Gui::EnabledScope affordable(gold >= route.Price);
    return UiSkin::FitButton(Inside(row, row.Width - 130, 8, 120, 48), L10n::T("ui.travel.go"), button);
}

}  // namespace Tessaril::Client
