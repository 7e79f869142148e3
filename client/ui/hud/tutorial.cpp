/*
 * Leads a new character through a few hints, showing one at a time beside the control it concerns.
 * Before each Draw, callers report where the controls are and which hints fit the moment. On a
 * repaint Draw picks the step from those reports and then wipes them, so they must be made again
 * for the next frame. Finished steps are kept by name in the preferences, under the key given to
 * Begin.
 */
#include "client/ui/hud/tutorial.h"

#include <algorithm>

#include "base/text.h"
#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window_text.h"
#include "platform/app/time.h"
#include "platform/gui/gui.h"
#include "platform/storage/preferences.h"

namespace Tessaril::Client {
namespace {

struct StepText {
    std::string_view StoredName;
    std::string_view HintKey;
};

// Indexed by the number of the step, so the rows must keep the order of Step. Saved progress is
// matched by the stored names: after renaming one, a step saved under the old name counts as not
// done.
constexpr std::array<StepText, Tutorial::StepCount> Steps{{
    {"Move", "tutorial.move"},
    {"Potion", "tutorial.potion"},
    {"Attack", "tutorial.attack"},
    {"Loot", "tutorial.loot"},
    {"Spell", "tutorial.spell"},
    {"Bag", "tutorial.bag"},
}};

/// What is stored once the tutorial is over.
constexpr std::string_view AllDone = "all";
/// A character first seen at this level needs no hints.
constexpr int VeteranLevel = 3;
constexpr int TileChangesToLearn = 4;
constexpr float PanelWidth = 330;

std::size_t IndexOf(Tutorial::Step step) {
    return static_cast<std::size_t>(step);
}

/// Above the ring where there is room, else below it.
Rect PlacePanel(Rect ring, float panelHeight, float width, float height) {
    // For a panel 100 high, a ring at 200 puts the panel at 86. A ring at 100 would give -14, so
    // the panel goes 14 below the ring instead, kept 8 clear of the lower edge.
    const float above = ring.Y - panelHeight - 14;
    return {Clamp(ring.Center().X - PanelWidth / 2, 8, width - PanelWidth - 8),
            above > 8 ? above : std::min(ring.Bottom() + 14, height - panelHeight - 8), PanelWidth, panelHeight};
}

}  // namespace

void Tutorial::Begin(std::string_view key, int level) {
    if (_key == key) return;
    _key = key;
    _done.clear();
    _showing.reset();

    // The level matters only while nothing is stored under the key. The Save at the end writes the
    // outcome down, so a veteran is settled at once.
    const std::string stored = Preferences::GetString(key, level >= VeteranLevel ? AllDone : "");
    _active = stored != AllDone;
    for (const std::string_view name : Text::Split(stored, ',')) {
        // Unknown names and repeats are dropped: "Move,Move,Jump" leaves one Move. This relies on
        // _active being set already, as IsDone is true of every step while inactive.
        const auto* const known = std::ranges::find(Steps, name, &StepText::StoredName);
        const auto step = static_cast<Step>(known - Steps.begin());
        if (known != Steps.end() && !IsDone(step)) _done.push_back(step);
    }
    Save();
}

void Tutorial::Reset() {
    _key.reset();
    _active = false;
    _showing.reset();
    _lastTile.reset();
}

bool Tutorial::IsDone(Step step) const {
    return !_active || std::ranges::find(_done, step) != _done.end();
}

void Tutorial::Complete(Step step) {
    if (IsDone(step)) return;
    _done.push_back(step);
    // The sound is only for a step whose hint was on show; one done unprompted is just recorded.
    if (_showing == step) {
        _showing.reset();
        Sound::Play("quest_ready", 0.6f, 0);
    }
    _active = _done.size() < StepCount;
    Save();
}

void Tutorial::SkipAll() {
    _active = false;
    _showing.reset();
    Save();
}

void Tutorial::SeeTile(Position tile) {
    // The first tile seen is only a starting point. The tiles A, B, B, A, C, D make four changes,
    // so D completes the step; going back counts too.
    if (_lastTile && *_lastTile != tile && ++_tileChanges >= TileChangesToLearn) Complete(Step::Move);
    _lastTile = tile;
}

void Tutorial::Anchor(Step step, Rect rect) {
    if (_active) _anchors[IndexOf(step)] = rect;
}

void Tutorial::AnchorFirst(Step step, Rect rect) {
    if (!_anchors[IndexOf(step)]) Anchor(step, rect);
}

void Tutorial::Want(Step step, bool condition) {
    if (_active && condition) _wanted.set(IndexOf(step));
}

void Tutorial::HandleSkipLink() {
    if (_active && _skipLink && Sound::Button(*_skipLink)) SkipAll();
}

void Tutorial::Draw(float width, float height, bool blocked, const UiFunction& ui) {
    _skipLink.reset();
    if (_active) {
        // Choosing only on a repaint keeps the same hint, and with it the skip link, through the
        // input passes in between.
        if (Gui::IsRepaint()) ChooseStep();
        if (_showing && !blocked) DrawHint(*_showing, width, height, ui);
    }
    if (!_active || Gui::IsRepaint()) {
        _wanted.reset();
        _anchors = {};
    }
}

bool Tutorial::CanShow(Step step) const {
    return !IsDone(step) && _wanted[IndexOf(step)] && _anchors[IndexOf(step)];
}

void Tutorial::ChooseStep() {
    // A hint on show stays while it still fits, even if an earlier step now fits too.
    if (_showing && CanShow(*_showing)) return;
    _showing.reset();
    for (std::size_t index = 0; index < StepCount && !_showing; ++index) {
        if (const auto step = static_cast<Step>(index); CanShow(step)) _showing = step;
    }
    _shownAt = Time::Now();
}

void Tutorial::DrawHint(Step step, float width, float height, const UiFunction& ui) {
    const std::optional<Rect> anchor = _anchors[IndexOf(step)];
    if (!anchor) return;

    const float pulse = std::sin((Time::Now() - _shownAt) * 2.4f * Pi) * 0.5f + 0.5f;
    // A negative inset grows the rect: around a control of 100 by 60, the ring reaches 18 to 30
    // beyond each side as it pulses.
    const Rect ring = anchor->Inset(-std::max(anchor->Width, anchor->Height) * (0.18f + 0.12f * pulse));
    Gui::DrawTexture(ring, UiSkin::JoystickBase(), {1, 0.82f, 0.3f, 0.35f + 0.4f * pulse});

    constexpr float TextWidth = PanelWidth - 28;
    const Gui::Style body = PlainText(17);
    const std::string& text = L10n::T(Steps[IndexOf(step)].HintKey);
    const float textHeight = Gui::MeasureHeight(text, body, TextWidth);
    const Rect panel = ui(PlacePanel(ring, textHeight + 62, width, height));
    Hud::Panel(panel, true);

    const Gui::Style title = BoldText(15);
    const bool above = panel.Bottom() < ring.Y;
    const float arrowX = Clamp(ring.Center().X, panel.X + 20, panel.Right() - 20);
    Gui::OutlinedLabel({arrowX - 12, above ? panel.Bottom() - 6 : panel.Y - 22, 24, 26}, above ? "▼" : "▲", title,
                       UiSkin::Gold);
    Gui::OutlinedLabel({panel.X + 14, panel.Y + 6, TextWidth, 22}, L10n::T("tutorial.title"), title, UiSkin::Gold);
    Gui::Label({panel.X + 14, panel.Y + 28, TextWidth, textHeight + 4}, text, body);

    _skipLink = Rect(panel.X + 180, panel.Bottom() - 30, 138, 26);
    UiSkin::FitLabel(*_skipLink, L10n::T("tutorial.skip"), PlainText(14, Gui::Anchor::MiddleRight),
                     {0.75f, 0.78f, 0.9f});
}

void Tutorial::Save() const {
    if (!_key) return;
    // The views point into the constant Steps table, so they stay valid until they are joined.
    std::vector<std::string_view> names(_done.size());
    std::ranges::transform(_done, names.begin(), [](Step step) { return Steps[IndexOf(step)].StoredName; });
    Preferences::SetString(*_key, _active ? Text::Join(names, ",") : std::string(AllDone));
    Preferences::Save();
}

}  // namespace Tessaril::Client
