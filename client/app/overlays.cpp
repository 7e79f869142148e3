/*
 * Draws two things over the rest of the interface: a dimmed reconnect panel whose button result
 * goes straight back to the caller, and a strip that appears when the application identifier ends
 * in ".hml". The caller decides on each pass whether to draw them.
 */
#include "client/app/overlays.h"

#include "base/text_fill.h"
#include "client/app/screens/screen_styles.h"
#include "client/content/l10n.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"
#include "platform/app/application.h"

namespace Tessaril::Client {
namespace {

bool IsHomologacao() {
    return Application::Info().Identifier.ends_with(".hml");
}

}  // namespace

bool DrawReconnecting(float width, float height, int secondsLeft) {
    Gui::Fill({0, 0, width, height}, {0, 0, 0, 0.55f});

    // The offsets below count from this panel: the button's 110 on the left plus its 240 leaves
    // 110 on the right of 460, which centres it.
    const Rect panel = Window::Centered(width, height, {460, 200});
    UiSkin::DrawWoodPanel(panel);
    UiSkin::FitLabel(Inside(panel, 20, 26, 420, 40), L10n::T("ui.game.reconnecting"), ScreenStyles::Subtitle(),
                     UiSkin::Gold);
    static Text::Buffer hint;
    UiSkin::FitLabel(Inside(panel, 20, 70, 420, 30), hint.Fill(L10n::T("ui.game.reconnecting_hint"), secondsLeft),
                     ScreenStyles::Message(), ScreenStyles::MessageColor);
    return Sound::Button(Inside(panel, 110, 124, 240, 54), L10n::T("ui.game.reconnecting_cancel"),
                         ScreenStyles::Button());
}

void DrawEnvironmentBadge(float width) {
    if (!IsHomologacao()) return;
    // At a width of 1280 the strip runs from 470 to 810.
    const Rect strip{width / 2 - 170, 0, 340, 26};
    Gui::Fill(strip, {0.91f, 0.69f, 0, 0.95f});
    Gui::Label(strip, "HOMOLOGAÇÃO · servidor de teste",
               UiSkin::Label(15, {0.13f, 0.09f, 0}, Gui::Anchor::MiddleCenter, true));
}

}  // namespace Tessaril::Client
