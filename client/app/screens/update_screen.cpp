/*
 * Shows how far the content update has come: a notice if it is blocked, a progress bar while it
 * downloads, and otherwise a line that says it is checking. The state is read from _flows.Update
 * in each pass and not kept here; the buttons call back into it to retry, open the store or skip.
 */
#include "client/app/screens/update_screen.h"

#include <algorithm>

#include "base/number_format.h"
#include "client/app/screens/screen_styles.h"
#include "platform/app/application.h"
#include "platform/app/time.h"

namespace Tessaril::Client {
namespace {

using namespace ScreenStyles;

/// Megabytes with one decimal, written as the device writes numbers, whatever language the texts are in.
std::string Mb(std::int64_t bytes) {
    // 1572864 bytes give "1.5", which becomes "1,5" on a device with a decimal comma.
    std::string text = Number::Fixed(static_cast<float>(bytes) / (1024 * 1024), 1);
    std::ranges::replace(text, '.', Application::Info().DecimalMark);
    return text;
}

void DrawHeading(Rect area, std::string_view text) {
    UiSkin::OutlinedLabel(Inside(area, 0, 20, area.Width, 80), text, Subtitle(), UiSkin::Gold);
}

void DrawNotice(Rect area, std::string_view titleKey, std::string_view textKey) {
    DrawHeading(area, L10n::T(titleKey));
    UiSkin::OutlinedLabel(Inside(area, 0, 100, area.Width, 120), L10n::T(textKey), Label(), UiSkin::TextLight);
}

}  // namespace

void UpdateScreen::DrawUpdate(Rect area) {
    UpdateCheck& check = _flows.Update;
    const ContentUpdater* updater = check.Updater();

    // A block is tested before the download, so its notice wins even if an updater is at work.
    if (check.Block() == ContentUpdater::Outcome::ServerBehind) {
        DrawNotice(area, "ui.update.server_title", "ui.update.server_text");
        if (Pressed(Footer(area), "ui.update.retry")) check.Start();
    } else if (check.Block() == ContentUpdater::Outcome::AppTooOld) {
        DrawNotice(area, "ui.update.app_title", "ui.update.app_text");
        if (Pressed(Footer(area), "ui.update.store")) check.OpenStore();
        // Debug builds can go on regardless. The button sits 66 higher than the footer, which is
        // 54 high, so 12 stay free between them.
        if (Application::Info().IsDebug && Pressed(Footer(area).Moved(0, -66), "ui.update.skip")) check.Skip();
    } else if (updater && updater->Downloading) {
        // The updater may be null, hence the test before Downloading is read; without one the
        // checking text below is shown.
        DrawHeading(area, L10n::T("ui.update.downloading"));
        DrawProgress(area, *updater);
    } else {
        // One to three dots, changing every half second: at 1.2 seconds floor(2.4) is 2, which
        // gives three.
        const std::size_t dots = FloorToInt<std::size_t>(2 * Time::Now()) % 3 + 1;
        DrawHeading(area, _text.Concat(L10n::T("ui.update.checking"), std::string_view("...", dots)));
    }
}

void UpdateScreen::DrawProgress(Rect area, const ContentUpdater& updater) {
    const Rect bar = Inside(area, 0, 150, area.Width, 30);
    UiSkin::Draw9(bar, UiSkin::StoneSlot(false), 8);
    // The fill keeps 5 clear of the slot's edge. At a Progress of 0.5, a bar 410 wide gets 200 of
    // gold.
    Gui::Fill(Inside(bar, 5, 5, (bar.Width - 10) * updater.Progress, 20), UiSkin::Gold);

    const std::string_view figures = _text.Fill("{0}%  ·  {1} / {2} MB", RoundToInt(updater.Progress * 100),
                                                Mb(updater.BytesDone), Mb(updater.BytesTotal));
    UiSkin::OutlinedLabel(bar.Moved(0, 40), figures, Small(), UiSkin::TextLight);
}

}  // namespace Tessaril::Client
