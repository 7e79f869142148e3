/*
 * Runs one preview from set-up to exit as a coroutine: it fills the stage with samples, plays the
 * scene of the mode up to the moment worth showing, saves the frame and quits. Account modes end
 * the set-up early, while the others go on to build the world and its windows. The combat scenes
 * replay locally built messages into that world.
 */
#include "client/app/preview/preview.h"

#include <cstdlib>
#include <utility>

#include "base/log.h"
#include "client/app/preview/samples.h"
#include "client/app/support_hooks.h"
#include "client/content/l10n.h"
#include "client/kit/text_input.h"
#include "client/ui/panels.h"
#include "platform/app/application.h"
#include "platform/app/screen.h"
#include "platform/app/wait.h"
#include "shared/protocol/combat_messages.h"
#include "shared/protocol/spell_messages.h"
#include "shared/protocol/world_messages.h"

namespace Tessaril::Client::Preview {
namespace {

/// Long enough for whatever fades in to have done so.
constexpr double SettleSeconds = 2;

void SetupPreview(const Stage& stage, std::string_view mode) {
    FillAccount(stage);
    // Going on after an account screen would build the world and set the session's screen to
    // InGame, which would replace it.
    if (ShowAccountScreen(stage, mode)) return;
    ShowWorld(stage);
    OpenWindows(stage, mode);
}

// The stage is taken by value, so the coroutine's frame holds its own copy across the waits.
Task<> PlaySpells(Stage stage) {
    co_await Wait::Seconds(1.6);
    Replay(stage, SpellMessages::SpellEffect(SelfId, "whirlwind", 0));
    Replay(stage, SpellMessages::SpellEffect(SelfId, "shadow_bolt", WolfId));
    Replay(stage, SpellMessages::SpellEffect(OtherId, "power_strike", RatId));
    Replay(stage, SpellMessages::SpellEffect(OtherId, "heal_light", 0));
    // Sent after the bolt that targets the wolf, so the wolf is still there when that effect is
    // handled.
    Replay(stage, WorldMessages::EntityDespawn(WolfId));
    // The length of this wait picks the moment of the effects that the picture catches.
    co_await Wait::Seconds(0.45);
}

Task<> PlayAttacks(Stage stage) {
    co_await Wait::Seconds(1.8);
    Replay(stage, CombatMessages::AttackEffect(SelfId, WolfId, "spark"));
    Replay(stage, CombatMessages::AttackEffect(OtherId, RatId, "aimed_shot"));
    co_await Wait::Seconds(0.09);
}

Task<> PlaySupport(Stage stage, std::string mode) {
    co_await Wait::Seconds(SettleSeconds);
    // Captured before the support window opens, so the attached picture shows the game and not the
    // form.
    SupportScreenshot shot = co_await CaptureSupportScreenshot();
    Log::Info("[Tessaril] Prévia do suporte: print de {} KB", shot.Jpeg.size() / 1024);

    const bool typing = mode == "support_typing";
    stage.Panels.Support.ShowPreview(typing ? "support_new" : mode, std::move(shot));
    if (typing) {
        TextInput::PreviewOverlay(L10n::T("ui.support.message"), "Fiquei presa atrás do balcão do ferreiro.");
    }
    co_await Wait::Seconds(0.5);
}

// Not a coroutine itself: it hands on the task of the chosen scene. A mode without a scene just
// waits for fades to end.
Task<> PlayScene(const Stage& stage, const std::string& mode) {
    if (mode == "effects") return PlaySpells(stage);
    if (mode == "attack") return PlayAttacks(stage);
    if (mode.starts_with("support")) return PlaySupport(stage, mode);
    return Wait::Seconds(SettleSeconds);
}

}  // namespace

Task<> Run(Stage stage, std::string mode) {
    try {
        SetupPreview(stage, mode);
        co_await PlayScene(stage, mode);
    } catch (const std::exception& error) {
        Log::Error("[Tessaril] A prévia '{}' falhou: {}", mode, error.what());
        // The return after this matters: without it the coroutine would go on to save a picture
        // and quit a second time, with success.
        Application::Quit(EXIT_FAILURE);
        co_return;
    }

    co_await Wait::EndOfFrame();
    if (!Screen::SaveCapture(Application::Info().ArgumentAfter("-previewOut").value_or("ui-preview.png"))) {
        Application::Quit(EXIT_FAILURE);
        co_return;
    }
    co_await Wait::Seconds(1);
    Application::Quit();
}

}  // namespace Tessaril::Client::Preview
