/*
 * Offers automatic layout as scopes and calls that forward to the context's LayoutPlan. An item is
 * noted in the layout pass and gets its rectangle when the same calls run again in the next pass,
 * so both passes should make them in the same order.
 */
#include "platform/gui/layout.h"

#include "platform/gui/context.h"
#include "platform/gui/controls.h"
#include "platform/gui/draw.h"

namespace Tessaril::Platform::Gui::Layout {
namespace {

LayoutPlan& Plan() {
    return Context::Current().Plan;
}

}  // namespace

Area::Area(Rect rect) {
    Plan().BeginArea(rect);
}

Area::~Area() {
    Plan().EndArea();
}

Row::Row() {
    Plan().SetInRow(true);
}

Row::~Row() {
    Plan().SetInRow(false);
}

void Space(float size) {
    // The plan reads the width inside a row and the height outside one, so both are set.
    Plan().Next(LayoutPlan::Kind::Space, {}, {}, {size, size});
}

void FlexibleSpace() {
    Plan().Next(LayoutPlan::Kind::FlexibleSpace, {}, {}, {});
}

Rect Reserve(std::string_view text, const Style& style, Size size) {
    const Vec2 fixed{size.Width > 0 ? size.Width : style.FixedWidth, size.Height > 0 ? size.Height : style.FixedHeight};
    // Without a rectangle from the plan, the control still runs, but with no size and at
    // `Nowhere`.
    return Plan().Next(LayoutPlan::Kind::Control, text, style, fixed).value_or(Rect{Nowhere.X, Nowhere.Y, 0, 0});
}

Rect Reserve(float height, const Style& style) {
    return Reserve({}, style, {.Height = height});
}

void Label(std::string_view text, const Style& style, Size size) {
    Gui::Label(Reserve(text, style, size), text, style);
}

bool Button(std::string_view text, const Style& style, Size size) {
    return Gui::Button(Reserve(text, style, size), text, style);
}

}  // namespace Tessaril::Platform::Gui::Layout
