/*
 * Shows a window of buttons that each send a text command to the server. `Draw` builds the
 * sections anew in every pass, from the list of maps, fixed places and the player's state, so
 * captions and commands follow level and plan. `DrawSections` lays them out in a scrolling list,
 * and a press sends the command's text as it stands. The window opens and closes through flags in
 * `Panels`.
 */
#include "client/ui/hud/dev_panel.h"

#include <algorithm>
#include <array>

#include "base/json.h"
#include "client/content/content_store.h"
#include "client/content/l10n.h"
#include "client/kit/touch_scroll.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/ui/trade/plan_text.h"
#include "shared/protocol/messages.h"
#include "shared/rules/premium_plans.h"

namespace Tessaril::Client {
namespace {

constexpr int HighestLevel = 1000;
constexpr float TitleRoom = 34;
constexpr float RowPitch = 46;
constexpr float Gap = 10;

struct Command {
    std::string Caption;
    std::string Text;
};

struct Section {
    std::string_view TitleKey;
    std::vector<Command> Commands{};

    // Two commands share a row and an odd one gets its own: five make 3 rows, so 34 + 3 * 46 + 10
    // = 182. `DrawSection` uses the same constants, and the two must agree or sections overlap.
    float Height() const {
        const std::size_t rows = (Commands.size() + 1) / 2;
        return TitleRoom + rows * RowPitch + Gap;
    }
};

Command GoTo(std::string_view nameKey, std::string_view destination) {
    // The destination is a map's id, alone or followed by numbers as in `Places`.
    return {"→ " + L10n::T(nameKey), Text::Concat("goto ", destination)};
}

Section Places() {
    return {"ui.dev.places",
            {GoTo("ui.dev.fort_west", "lunaris 484 468 0"), GoTo("ui.dev.fort_east", "lunaris 674 468 0"),
             GoTo("ui.dev.gate_south", "lunaris 410 614 0"), GoTo("ui.dev.gate_west", "lunaris 369 572 0")}};
}

/// The plan after `current`, going round; the first for one that the table does not hold.
std::string NextPlanWord(PremiumPlan current) {
    const std::vector<PremiumPlan> plans = PremiumPlans::All();
    auto next = std::ranges::find(plans, current);
    // The order of the tests matters: `next` is advanced only when it is not yet the end. After
    // the last plan, or for an unknown one, it goes to the first.
    if (next == plans.end() || ++next == plans.end()) next = plans.begin();
    // In an empty table the first is also the end, so this is tested before `next` is read. The
    // plan `None` is sent as "off".
    return next == plans.end() || *next == PremiumPlan::None ? "off" : PremiumPlans::Key(*next);
}

Section PlayerSection(const PlayerState& player) {
    // The level is sent as a total, not as a step: 20 becomes "level 25", and 998 stops at 1000.
    return {"ui.dev.player",
            {{"+5 níveis", Text::Concat("level ", std::min(SaturatingAdd(player.Stats.Level, 5), HighestLevel))},
             {Text::Concat("Premium: ", PlanText::Name(player.Plan())), "premium " + NextPlanWord(player.Plan())},
             {"Em luta (15 s)", "fight"},
             {"Em luta PvP (60 s)", "fight pvp"}}};
}

void DrawSection(const Section& section, Rect area, const SendFunction& send) {
    UiSkin::FitLabel(Inside(area, 0, 0, area.Width, 28), L10n::T(section.TitleKey), PlainText(15), {0.7f, 0.85f, 1});
    const float width = (area.Width - Gap) / 2;
    for (int index = 0; const Command& command : section.Commands) {
        const int row = index / 2;
        // Even indexes go left and odd ones right. In an area 540 wide the columns are 265 wide
        // and start at 0 and 275, so index 3 is on the right of the second row.
        const Rect button = Inside(area, (index % 2) * (width + Gap), TitleRoom + row * RowPitch, width, 40);
        if (UiSkin::FitButton(button, command.Caption, UiSkin::Button(14))) send(Messages::DevCommand(command.Text));
        ++index;
    }
}

void DrawSections(std::span<const Section> sections, Rect view, float& scroll, const SendFunction& send) {
    // The view needs the full height before the first section is drawn, hence a loop of its own.
    float contentHeight = 0;
    for (const Section& section : sections) contentHeight += section.Height();

    // Held by name, so that it lasts while the sections are drawn; their area starts at 0, 0 and
    // not at the corner of `view`.
    const TouchScroll::View list(view, scroll, contentHeight);
    Rect area(0, 0, view.Width - 20, 0);
    for (const Section& section : sections) {
        DrawSection(section, area, send);
        area.Y += section.Height();
    }
}

}  // namespace

void DevPanel::Draw(const HudPass& hud) {
    Panels& panels = hud.Panels;
    if (!panels.DevOpen) return;

    const Rect window = Window::Centered(hud.Width, hud.Height, {620, 640}, {40, 40});
    UiSkin::DrawWoodPanel(window);
    UiSkin::OutlinedLabel(Inside(window, 0, 14, window.Width, 40), L10n::T("ui.menu.dev_tools"),
                          BoldText(36, Gui::Anchor::MiddleCenter), UiSkin::Gold);

    Section maps{"ui.dev.maps"};
    for (const MapEntry& map : DevMaps()) maps.Commands.push_back(GoTo(map.NameKey, map.Id));
    // `maps` is moved from here and must not be used afterwards.
    const std::array sections{std::move(maps), Places(), PlayerSection(hud.Player)};
    // Starts 64 units down and ends 84 above the window's bottom, which leaves 14 free over the
    // buttons at 70.
    DrawSections(sections, Inside(window, 30, 64, window.Width - 60, window.Height - 148), _scroll, hud.Send);

    // Back returns to the menu, while the close button leaves both closed.
    if (UiSkin::FitButton(Inside(window, 30, window.Height - 70, 160, 50), L10n::T("ui.menu.back"), hud.Button)) {
        panels.DevOpen = false;
        panels.MenuOpen = true;
    }
    if (Window::CloseButton(Inside(window, window.Width - 190, window.Height - 70, 160, 50), hud.Button)) {
        panels.DevOpen = false;
    }
}

const std::vector<DevPanel::MapEntry>& DevPanel::DevMaps() {
    if (_maps) return *_maps;
    // Filled before the text is looked up, so when there is none the empty list is kept and the
    // lookup is not repeated. Later calls return the same list, which belongs to the panel.
    std::vector<MapEntry>& maps = _maps.emplace();
    if (const std::optional<std::string> text = ContentStore::Text("Maps/maps")) {
        for (const Json& map : Json::Parse(*text).Items()) maps.push_back({map["id"].String(), map["name"].String()});
    }
    return maps;
}

}  // namespace Tessaril::Client
