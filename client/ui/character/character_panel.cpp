/*
 * Draws the character window and handles its clicks in the same pass. Attributes stand on the left
 * with the attack figures below them, skills on the right, and the explanation of the selected row
 * at the bottom. Rows and explanation are linked through _selected, which holds a text key:
 * SelectableRow sets or clears it, and DrawExplanation looks up the matching description.
 */
#include "client/ui/character/character_panel.h"

#include "base/number_format.h"
#include "client/content/l10n.h"
#include "client/kit/sound.h"
#include "client/ui/common/rows.h"
#include "client/ui/common/window_text.h"

namespace Tessaril::Client {
namespace {

// KeyOf gets just a type and this array, so a key's position ties it to its type. Keep the order
// in step with the type's values; the same holds for SkillKeys.
constexpr std::string_view AttributeKeys[] = {"ui.attribute.strength", "ui.attribute.dexterity",
                                              "ui.attribute.speed",    "ui.attribute.intelligence",
                                              "ui.attribute.vitality", "ui.attribute.spirit"};

constexpr std::string_view SkillKeys[] = {"ui.skill.fist",     "ui.skill.sword",  "ui.skill.axe",   "ui.skill.club",
                                          "ui.skill.distance", "ui.skill.shield", "ui.skill.magic", "ui.skill.forging"};

void DrawName(Rect rect, std::string_view key, Color color) {
    UiSkin::FitLabel(rect, L10n::T(key), BoldText(19), color);
}

void DrawValue(Rect rect, int value) {
    UiSkin::FitLabel(rect, Text::Concat(value), BoldText(20, Gui::Anchor::MiddleRight), UiSkin::Gold);
}

void DrawProgress(Rect bar, int percent) {
    Gui::Fill(bar, {0, 0, 0, 0.55f});
    // At 40 percent a bar 332 wide is filled for 132.8. Values beyond 0 to 100 are clamped, and at
    // 0 only the dark track shows.
    bar.Width *= Clamp01(percent / 100.0f);
    if (!bar.Empty()) Gui::Fill(bar, {0.45f, 0.8f, 0.4f});
}

}  // namespace

void CharacterPanel::Draw(const CharacterSheet* sheet, float width, float height, const Gui::Style& button) {
    if (!Open) return;

    // The offsets below are laid out for a window of 760 by 680.
    const Window::FitScope fit(width, height, {760, 680});
    const Rect window = fit.Bounds();
    Window::DrawFrame(window, Inside(window, 30, 18, 500, 40), L10n::T("ui.character.title"));
    // Without a sheet the frame and the close button are still drawn, so the window can be closed
    // while waiting.
    if (sheet == nullptr) {
        DrawName(Inside(window, 30, 80, 400, 30), "ui.common.wait", UiSkin::TextLight);
    } else {
        // DrawAttributes returns the Y below its last row, which places the attack block. Six
        // attributes end at 112 + 6 * 46 = 388 from the window's top, so the block starts at 396.
        DrawAttack({window.X + 30, DrawAttributes(window, *sheet) + 8}, *sheet);
        DrawSkills(window, *sheet);
        // Comes after the rows, so a click handled in this pass already shows or hides the
        // explanation.
        if (!_selected.empty()) DrawExplanation(Inside(window, 30, 540, 700, 56));
    }
    if (Window::CloseButton(Inside(window, 600, 606, 136, 50), button)) Open = false;
}

// Returns the colour for the row's name. Callers use it as an argument of DrawName, so the
// background is drawn before the text that lies on it.
Color CharacterPanel::SelectableRow(Rect row, std::string_view key, bool highlighted) {
    const bool selected = key == _selected;
    DrawRowBackground(row, selected || highlighted);
    // A second click on the selected row clears the selection. The colours still follow the state
    // from before the click and change with the next draw.
    if (Sound::Button(row)) _selected = selected ? "" : key;
    return selected || highlighted ? UiSkin::Gold : UiSkin::TextLight;
}

float CharacterPanel::DrawAttributes(Rect window, const CharacterSheet& sheet) {
    DrawName(Inside(window, 30, 74, 300, 30), "ui.character.attributes", UiSkin::Gold);
    Rect row = Inside(window, 30, 112, 300, 40);
    for (const AttributeView& attribute : sheet.Attributes) {
        const std::string_view key = KeyOf(attribute.Type, AttributeKeys);
        DrawName(Inside(row, 14, 0, 200, 40), key, SelectableRow(row, key, false));
        DrawValue(Inside(row, 210, 0, 76, 40), attribute.Value);
        row.Y += 46;
    }
    return row.Y;
}

void CharacterPanel::DrawAttack(Vec2 origin, const CharacterSheet& sheet) {
    const auto addLine = [this](std::string_view key, std::string_view value) {
        if (!_attack.empty()) _attack += '\n';
        Text::AppendFilled(_attack, L10n::T(key), {value});
    };
    _attack.clear();
    addLine("ui.character.damage", _text.Concat(sheet.DamageMin, "–", sheet.DamageMax));
    // The divisors are floating-point to keep the fraction: 1500 ms gives 1.5 s, and below, 125
    // permille gives 12.5 percent.
    addLine("ui.character.interval", Number::Fixed(sheet.AttackIntervalMs / 1000.0, 1));
    addLine("ui.character.crit", Number::Trimmed(sheet.CritPermille / 10.0, 1));
    addLine("ui.character.defense", _text.Concat(sheet.Defense));

    DrawName({origin.X, origin.Y, 300, 30}, "ui.character.attack", UiSkin::Gold);
    FitParagraph({origin.X + 4, origin.Y + 32, 300, 96}, _attack, PlainText(15, Gui::Anchor::UpperLeft),
                 UiSkin::TextLight);
}

void CharacterPanel::DrawSkills(Rect window, const CharacterSheet& sheet) {
    DrawName(Inside(window, 370, 74, 360, 30), "ui.character.skills", UiSkin::Gold);
    Rect row = Inside(window, 370, 112, 360, 44);
    for (const SkillView& skill : sheet.Skills) {
        const std::string_view key = KeyOf(skill.Type, SkillKeys);
        // The skill used for attacking is highlighted even when not selected, so two rows can be
        // gold at once.
        DrawName(Inside(row, 14, 2, 260, 28), key, SelectableRow(row, key, skill.Type == sheet.AttackSkill));
        DrawValue(Inside(row, 284, 2, 62, 28), skill.Level);
        DrawProgress(Inside(row, 14, 30, 332, 6), skill.Percent);
        row.Y += 50;
    }
    // By now row stands below the last skill, so the hint follows however many there are.
    FitParagraph(row.Moved(0, 2), L10n::T("ui.character.skills_hint"), PlainText(15, Gui::Anchor::UpperLeft),
                 HintColor);
}

void CharacterPanel::DrawExplanation(Rect box) {
    Gui::Fill(box, InkColor.WithAlpha(0.85f));
    Gui::Fill(Inside(box, 0, 0, 3, box.Height), GoldLineColor);
    // For "ui.skill.axe" this looks up "ui.skill.axe.desc", so each selectable key needs a second
    // text with that ending.
    FitParagraph(Inside(box, 14, 4, 676, 48), L10n::T(_text.Concat(_selected, ".desc")), PlainText(16),
                 UiSkin::TextLight);
}

}  // namespace Tessaril::Client
