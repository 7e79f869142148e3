#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"
#include "client/ui/support/support_screenshot.h"

/// The small pieces of which the support window's views are made.
namespace Tessaril::Client::SupportWidgets {

inline constexpr Color Muted{0.78f, 0.76f, 0.70f};
inline constexpr Color ErrorColor{1, 0.55f, 0.45f};

/// The name of a form's row.
void Label(Rect rect, std::string_view text);
/// One line of small print.
void Note(Rect rect, std::string_view text, Color color = Muted);
void ErrorLine(Rect rect, std::string_view text);

void Badge(Rect rect, std::string_view text, Color fill);
void DrawStatus(Rect rect, std::string_view status);

struct FieldSpec {
    std::string_view Id;
    std::string_view LabelKey;
    std::string_view HintKey;
    int MaxLength;
    bool Multiline;
};

/// Shows its hint while it is empty, on a desktop too.
void Field(Rect rect, const FieldSpec& field, std::string& value);

/// The box that attaches the screenshot, beside its thumbnail. Gives the new value, which is false without one.
[[nodiscard]] bool ShotToggle(Rect rect, const SupportScreenshot& shot, bool value, std::string_view key);

}  // namespace Tessaril::Client::SupportWidgets
