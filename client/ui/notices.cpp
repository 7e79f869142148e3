/*
 * Keeps short-lived messages and draws each from its age, which is the current time less the time
 * it was set. Nothing has to be switched off: a draw method simply shows nothing once the age
 * passes its limit, and start times long in the past keep everything hidden at first. Only toasts
 * form a queue, which DrawToasts prunes as it goes; a new banner, fade or death replaces the last.
 */
#include "client/ui/notices.h"

#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window_text.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/gui/gui.h"

namespace Tessaril::Client {
namespace {

/// The part of a fade for which the screen stays black.
constexpr float FadeHold = 0.2f;
constexpr float ToastWidth = 600;
constexpr float ToastHeight = 28;
constexpr float ToastGap = 2;
constexpr Color ToastColor{1, 0.93f, 0.65f};

/// A line, or as many as a long toast needs: a toast is never shrunk or cut.
float ToastRowHeight(std::string_view text, const Gui::Style& style) {
    return std::max(ToastHeight, Gui::MeasureHeight(text, style, ToastWidth));
}

}  // namespace

void Notices::Toast(std::string text) {
    // Only the newest toast is compared, so A, B, A keeps both A's. The new one goes to the back,
    // which keeps the queue in order of age.
    if (!_toasts.empty() && _toasts.back().Text == text) _toasts.pop_back();
    _toasts.push_back({std::move(text), Time::Now()});
    if (_toasts.size() > MaxToasts) _toasts.erase(_toasts.begin());
}

void Notices::ShowBanner(std::string text) {
    _banner = std::move(text);
    _bannerAt = Time::Now();
}

void Notices::StartFade(float seconds) {
    _fadeAt = Time::Now();
    _fadeLength = seconds;
}

void Notices::ShowDeath() {
    _diedAt = Time::Now();
}

void Notices::DrawFade() const {
    const float age = Time::Now() - _fadeAt;
    // Also guards the division below: a fade of zero seconds ends here.
    if (age >= _fadeLength) return;
    // For a fade of one second the screen is black until 0.2, half clear at 0.6 and clear at 1.
    // The cubic curve in the fill eases both ends.
    const float u = Clamp01((age / _fadeLength - FadeHold) / (1 - FadeHold));
    Gui::Fill(Rect(0, 0, Screen::Width(), Screen::Height()), Colors::Black.WithAlpha(1 - u * u * (3 - 2 * u)));
}

void Notices::DrawBanner(float width, float height) const {
    const float age = Time::Now() - _bannerAt;
    if (age > BannerSeconds || _banner.empty() || !Gui::IsRepaint()) return;

    const Gui::Style style = BoldText(22, Gui::Anchor::MiddleCenter);
    const std::string_view text = UiSkin::Showable(_banner);
    const float panelWidth = std::min(width - 40, 760.0f);
    // Measured at the width left by the inset of 20 on each side, so that the wrapped lines fit
    // the panel.
    const float panelHeight = std::max(Gui::MeasureHeight(text, style, panelWidth - 40) + 24, 64.0f);
    const Rect panel(width / 2 - panelWidth / 2, height * 0.2f, panelWidth, panelHeight);

    // Full until the last second, then fading: at 7.5 of the 8 seconds it is 0.5.
    const float opacity = Clamp01(BannerSeconds - age);
    const Gui::TintScope fading(Colors::White.WithAlpha(opacity));
    Hud::Panel(panel, true);
    Gui::OutlinedLabel(panel.Inset(20, 8), text, style, {1, 0.88f, 0.5f, opacity});
}

void Notices::DrawToasts(float width, float bottom) {
    // Runs in every pass, not just on a repaint, so old toasts go even when nothing is painted.
    std::erase_if(_toasts, [](const QueuedToast& toast) { return Time::Now() - toast.Time > ToastSeconds; });

    if (!Gui::IsRepaint()) return;

    // The newest lowest, the older ones above it.
    const Gui::Style style = BoldText(18, Gui::Anchor::MiddleCenter);
    float top = bottom;
    for (auto toast = _toasts.rbegin(); toast != _toasts.rend(); ++toast) {
        const std::string_view text = UiSkin::Showable(toast->Text);
        const float height = ToastRowHeight(text, style);
        // With bottom at 500, two toasts of one line start at 470 and 440; a taller one pushes
        // those above it further up.
        top -= height + ToastGap;
        Gui::OutlinedLabel({width / 2 - ToastWidth / 2, top, ToastWidth, height}, text, style, ToastColor);
    }
}

void Notices::DrawDeath(float width, float height) const {
    if (Time::Now() - _diedAt >= DeathSeconds) return;
    Gui::OutlinedLabel({0, height / 2 - 60, width, 60}, L10n::T("ui.game.died"),
                       BoldText(36, Gui::Anchor::MiddleCenter), {1, 0.35f, 0.3f});
}

}  // namespace Tessaril::Client
