/*
 * Draws the dot and the name of a player's row and builds the line of details, greying both dot
 * and name when the player is offline.
 */
#include "client/ui/social/roster.h"

#include "client/content/l10n.h"
#include "client/kit/skin_textures.h"
#include "client/ui/common/window_text.h"

namespace Tessaril::Client::Roster {

void DrawOnlineDot(Rect row, bool online) {
    // The dot spans 14 to 28, which leaves 12 before `TextLeft`.
    Gui::DrawTexture({row.X + 14, row.Center().Y - 7, 14, 14}, UiSkin::Circle(),
                     online ? Color(0.35f, 0.9f, 0.4f) : Color(0.45f, 0.45f, 0.45f));
}

void DrawName(Rect rect, std::string_view name, bool online) {
    UiSkin::FitLabel(rect, name, BoldText(19), online ? UiSkin::TextLight : Color(0.65f, 0.65f, 0.65f));
}

void AppendSummary(std::string& text, int level, std::string_view classId, bool online) {
    // Text already in `text` stays in front, so a caller that reuses its string has to empty it
    // first.
    Text::AppendFilled(text, L10n::T("ui.friends.level"), {level});
    // Without a class the separator goes too: "Level 12 · offline".
    if (!classId.empty()) {
        static Text::Buffer key;
        Text::AppendAll(text, {" · ", L10n::T(key.Concat("class.", UiSkin::Showable(classId), ".name"))});
    }
    if (!online) Text::AppendAll(text, {" · ", L10n::T("ui.friends.offline")});
}

}  // namespace Tessaril::Client::Roster
