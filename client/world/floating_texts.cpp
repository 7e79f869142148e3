/*
 * Keeps the list of live texts in order of their start, by adding at the back. Each text carries
 * its start time, from which its age is worked out when experience merges and when old texts are
 * dropped.
 */
#include "client/world/floating_texts.h"

#include <utility>

#include "base/text_fill.h"
#include "client/content/l10n_numbers.h"
#include "platform/app/time.h"

namespace Tessaril::Client {
namespace {

constexpr Vec3 TextLift{0, 0.5f, 0};
constexpr Vec3 XpLift{0, 0.95f, 0};
constexpr float XpMergeSeconds = 0.35f;

}  // namespace

void FloatingTexts::AddFloating(Vec3 creature, std::string text, Color color) {
    _texts.push_back({.WorldPos = creature + TextLift, .Text = std::move(text), .Color = color, .Start = Time::Now()});
}

void FloatingTexts::ShowXpGain(Vec3 player, std::int64_t amount) {
    if (amount <= 0) return;
    const float now = Time::Now();
    const auto merges = [now](const FloatingText& text) { return text.Xp && now - text.Start <= XpMergeSeconds; };
    for (const FloatingText& text : _texts) {
        // Gains of 5 and then 7 within 0.35 seconds show as one "+12 XP". The merged text starts
        // anew, so a steady run of gains keeps growing it.
        if (merges(text)) amount = SaturatingAdd(amount, text.Amount);
    }
    // The old text goes only after its amount has been added.
    std::erase_if(_texts, merges);
    _texts.push_back({.WorldPos = player + XpLift,
                      .Text = Text::Concat("+", L10n::Grouped(amount), " XP"),
                      .Color = XpColor,
                      .Start = now,
                      .Xp = true,
                      .Amount = amount});
}

void FloatingTexts::DropExpired() {
    std::erase_if(_texts, [now = Time::Now()](const FloatingText& text) { return now - text.Start > text.Seconds(); });
}

}  // namespace Tessaril::Client
