/*
 * Draws the status icons in a row and the tooltip of the one that is held. `OnStatus` stores the
 * effects with the time of their arrival, and `SecondsLeft` counts down from there, so nothing has
 * to tick between two statuses. `Draw` hands each running icon its place; the icon's method paints
 * it, follows presses through `Pressed` and may return a tooltip. Since `Pressed` changes state in
 * passes other than repaints, `Draw` has to run for every event.
 */
#include "client/ui/hud/buff_bar.h"

#include <algorithm>
#include <limits>

#include "base/number_format.h"
#include "base/text.h"
#include "client/content/l10n.h"
#include "client/content/spell_catalog.h"
#include "client/kit/hud.h"
#include "client/kit/ui_skin.h"
#include "client/ui/character/spell_book_panel.h"
#include "client/ui/common/window_text.h"
#include "platform/app/time.h"
#include "platform/gui/gui.h"

namespace Tessaril::Client {
namespace {

constexpr Color HarmfulTime{1, 0.6f, 0.55f};

void DrawDisc(Rect icon, bool good) {
    // The coloured disc is 3 units larger on each side than the dark one above it, which leaves a
    // rim.
    Gui::DrawTexture(icon.Inset(-3), UiSkin::Circle(),
                     good ? Color(0.35f, 0.85f, 0.45f, 0.9f) : Color(0.95f, 0.3f, 0.25f, 0.95f));
    Gui::DrawTexture(icon, UiSkin::Circle(), {0.08f, 0.1f, 0.14f, 0.95f});
}

void DrawTime(Rect icon, int seconds, Color color) {
    if (!Gui::IsRepaint()) return;
    UiSkin::FitLabel({icon.X - 6, icon.Bottom(), 52, 16}, FormatDuration(seconds),
                     BoldText(12, Gui::Anchor::MiddleCenter), color);
}

std::string DescribeModifier(const StatModifier& stat) {
    // These two are fractions: a `moveSpeed` of -0.2 reads " −20%", while other values are shown
    // as they are. The sign is written apart from the absolute size.
    const bool percent = stat.Name == "moveSpeed" || stat.Name == "attackSpeed";
    const auto size = static_cast<float>(std::abs(stat.Value));
    return Text::Concat(L10n::T("ui.stat." + stat.Name), stat.Value >= 0 ? " +" : " −",
                        Number::Fixed(RoundHalfEven(percent ? size * 100 : size), 0), percent ? "%" : "");
}

}  // namespace

void BuffBar::OnStatus(std::vector<ActiveEffect> effects) {
    // Replaces the whole list, so an effect that the new status lacks is gone at once.
    _effects = std::move(effects);
    _receivedAt = Time::Now();
}

int BuffBar::SecondsLeft(int remainingMs) const {
    // Rounded up, so a running effect never reads 0: 4200 ms told 1.5 seconds ago leave 2.7, shown
    // as 3. Past the end it stays at 0.
    return std::max(0, CeilToInt(remainingMs / 1000.0f - (Time::Now() - _receivedAt)));
}

int BuffBar::Count(bool fed) const {
    // Effects that ran out stay in the list until the next status, so they are filtered here as in
    // `Draw`. To match it, `fed` must be true just when its food has seconds left.
    const auto running =
        std::ranges::count_if(_effects, [this](const ActiveEffect& e) { return SecondsLeft(e.RemainingMs) > 0; });
    return static_cast<int>(running) + (FightSeconds > 0 ? 1 : 0) + (fed ? 1 : 0) + (Safe ? 1 : 0);
}

std::string BuffBar::Describe(const ActiveEffect& effect) {
    if (effect.Stats.empty()) return L10n::T("ui.buff.no_stats");
    std::vector<std::string> lines;
    std::ranges::transform(effect.Stats, std::back_inserter(lines), DescribeModifier);
    return Text::Join(lines, "\n");
}

void BuffBar::Draw(Vec2 origin, const Food& food, const UiFunction& ui) {
    // Moves the local copy of `origin` on by 46 units for each call. It is called only for icons
    // that are shown, so the strip has no holes.
    const auto nextIcon = [&] {
        const Rect icon = ui({origin.X, origin.Y, IconSize, IconSize});
        origin.X += IconSize + Gap;
        return icon;
    };
    std::optional<Tip> shown;
    const auto keep = [&shown](std::optional<Tip> tip) {
        if (tip) shown = std::move(tip);
    };

    if (FightSeconds > 0) keep(DrawFight(nextIcon()));
    if (Safe) keep(DrawSafeZone(nextIcon()));
    if (food.SecondsLeft > 0) keep(DrawFood(nextIcon(), food));
    for (const ActiveEffect& effect : _effects) {
        if (SecondsLeft(effect.RemainingMs) > 0) keep(DrawEffect(nextIcon(), effect));
    }
    // Drawn after the last icon, so that the tooltip lies above the whole strip.
    if (shown) DrawTip(*shown);
}

std::optional<BuffBar::Tip> BuffBar::DrawFight(Rect icon) {
    DrawDisc(icon, false);
    Gui::DrawTexture(icon.Inset(7), Hud::IconSwords(), Pvp ? Color(1, 0.35f, 0.3f) : Color(1, 0.55f, 0.45f));
    DrawTime(icon, FightSeconds, HarmfulTime);

    if (!Pressed(icon, "fight")) return std::nullopt;
    return Tip{icon, L10n::T(Pvp ? "ui.buff.fight_pvp" : "ui.buff.fight"), L10n::T("ui.buff.fight_desc"), FightSeconds};
}

std::optional<BuffBar::Tip> BuffBar::DrawSafeZone(Rect icon) {
    DrawDisc(icon, true);
    Gui::DrawTexture(icon.Inset(7), Hud::IconDove(), {0.6f, 1, 0.65f});

    if (!Pressed(icon, "safe")) return std::nullopt;
    return Tip{icon, L10n::T("ui.buff.safe"), L10n::T("ui.buff.safe_desc")};
}

std::optional<BuffBar::Tip> BuffBar::DrawFood(Rect icon, const Food& food) {
    DrawDisc(icon, true);
    Gui::DrawTexture(icon.Inset(6), UiSkin::ItemIcon(food.ItemId));
    DrawTime(icon, food.SecondsLeft, UiSkin::TextLight);

    if (!Pressed(icon, "food")) return std::nullopt;
    return Tip{icon, L10n::T("ui.buff.fed"), L10n::T("ui.buff.fed_desc", food.BonusPercent), food.SecondsLeft};
}

std::optional<BuffBar::Tip> BuffBar::DrawEffect(Rect icon, const ActiveEffect& effect) {
    const bool debuff = effect.IsDebuff();
    const int seconds = SecondsLeft(effect.RemainingMs);
    // Null for an effect that is not in the catalog; it then gets a plain disc with an arrow and a
    // fallback title.
    const SpellInfo* spell = SpellCatalog::Get(effect.Id);
    const Gui::Style letters = BoldText(15, Gui::Anchor::MiddleCenter);

    DrawDisc(icon, !debuff);
    if (spell) {
        SpellBookPanel::DrawRune(icon.Inset(4), *spell, false, letters);
    } else {
        Gui::DrawTexture(icon.Inset(4), UiSkin::Circle(), {0.85f, 0.3f, 0.25f});
        Gui::OutlinedLabel(icon, "↓", letters, Colors::White);
    }
    DrawTime(icon, seconds, debuff ? HarmfulTime : UiSkin::TextLight);

    if (!Pressed(icon, effect.Id)) return std::nullopt;
    const std::string_view fallbackKey = debuff ? "ui.buff.slowed" : "ui.buff.unknown";
    return Tip{icon, L10n::T(spell ? spell->NameKey : fallbackKey), Describe(effect), seconds};
}

void BuffBar::DrawTip(const Tip& tip) {
    std::string text(UiSkin::Showable(tip.Text));
    if (tip.SecondsLeft > 0) text += "\n" + L10n::T("ui.buff.left", FormatDuration(tip.SecondsLeft));

    const Gui::Style title = BoldText(16);
    const Gui::Style body = PlainText(14);
    const float width =
        Clamp(std::max(Gui::MeasureWidth(text, body), Gui::MeasureWidth(tip.Title, title)) + 24, 180, 320);
    const float height = Gui::MeasureHeight(text, body, width - 24) + 34;
    // Stands 8 units above the icon, so it grows upwards with its text.
    const Rect panel(tip.Icon.X, tip.Icon.Y - height - 8, width, height);

    Hud::Panel(panel, true);
    UiSkin::FitLabel({panel.X + 12, panel.Y + 4, width - 24, 24}, tip.Title, title, UiSkin::Gold);
    Gui::Label({panel.X + 12, panel.Y + 28, width - 24, height - 30}, text, body);
}

bool BuffBar::Pressed(Rect icon, std::string_view id) {
    if (Gui::TakePress(icon)) {
        _shown = id;
        // No end while the press lasts; the release sets one.
        _shownUntil = std::numeric_limits<float>::max();
    }
    // One id is kept for the strip, so a press on another icon replaces the tooltip. Effect ids
    // must therefore differ from "fight", "safe" and "food".
    if (_shown != id) return false;

    // Disabled, the bar would never see the release.
    if (Gui::CurrentEvent() == Gui::EventType::PointerUp || !Gui::IsEnabled()) {
        // A release anywhere counts, as the icon is not tested. Released at 12.0, the tooltip ends
        // at 13.5. The minimum keeps that end: a disabled bar comes here in every pass and would
        // otherwise push it on without limit.
        _shownUntil = std::min(_shownUntil, Time::Now() + TipLingerSeconds);
    }
    if (Time::Now() > _shownUntil) _shown.reset();
    return _shown && Gui::IsRepaint();
}

}  // namespace Tessaril::Client
