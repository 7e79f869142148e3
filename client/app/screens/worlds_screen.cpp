/*
 * Lists the game worlds with their badges, region, characters, population and ping, and starts the
 * flow for the one that is pressed. Each row is painted in the repaint pass from its WorldInfo,
 * while the press is tested in every pass. The right end of a row is kept for population and ping,
 * and the widths of the name and the details are reckoned from what that leaves. Colours and texts
 * are chosen here from the raw numbers.
 */
#include "client/app/screens/worlds_screen.h"

#include <algorithm>
#include <array>

#include "client/app/screens/screen_styles.h"
#include "client/kit/sound.h"
#include "client/ui/common/rows.h"
#include "client/ui/common/window_text.h"
#include "platform/gui/gui.h"

namespace Tessaril::Client {
namespace {

using namespace ScreenStyles;

// Shared by population and ping, so that both use the same colours for good and fair.
constexpr Color Good{0.45f, 0.85f, 0.45f};
constexpr Color Fair{0.95f, 0.85f, 0.35f};
constexpr float BadgeGap = 8;
/// What the population and the ping take at the right of a row.
constexpr float FiguresWidth = 230;

struct Badge {
    bool Shown;
    std::string_view Key;
    Color Ground;
};

// The order here is the order on the row. A world that cannot be played shows neither the
// recommended badge nor the one for closed registration, but may still be marked new: a new,
// recommended world in maintenance gets two badges.
std::array<Badge, 4> BadgesOf(const WorldInfo& world) {
    const bool playable = world.Playable();
    return {{{!playable, "ui.worlds.maintenance", {0.85f, 0.3f, 0.25f}},
             {playable && world.Recommended, "ui.worlds.recommended", {0.78f, 0.6f, 0.2f}},
             {world.IsNew, "ui.worlds.new", {0.3f, 0.62f, 0.32f}},
             {playable && !world.AcceptsNew, "ui.worlds.no_new", {0.35f, 0.38f, 0.5f}}}};
}

Gui::Style BadgeStyle() {
    return BoldText(13, Gui::Anchor::MiddleCenter).WithWrap(false);
}

float WidthOf(const Badge& badge) {
    // Leaves 8 on both sides of the centred text.
    return Gui::MeasureWidth(L10n::T(badge.Key), BadgeStyle()) + 16;
}

void DrawNameAndBadges(Rect row, const WorldInfo& world) {
    const Gui::Style style = BoldText(26).WithWrap(false);
    // What is left between the margin of 18 and the figures: 552 in a row 800 wide. A longer name
    // is fitted into it.
    const float nameRoom = row.Width - FiguresWidth - 18;
    const float nameWidth = std::min(Gui::MeasureWidth(UiSkin::Showable(world.Name), style), nameRoom);
    UiSkin::FitLabel(Inside(row, 18, 10, nameWidth + 4, 34), world.Name, style, UiSkin::TextLight);

    // The name starts at 18, so the first badge follows 14 after its end.
    float x = nameWidth + 32;
    for (const Badge& badge : BadgesOf(world)) {
        // A hidden badge takes no room; x moves on only for those drawn.
        if (!badge.Shown) continue;
        const Rect rect = Inside(row, x, 16, WidthOf(badge), 22);
        Gui::Fill(rect, badge.Ground);
        UiSkin::OutlinedLabel(rect, L10n::T(badge.Key), BadgeStyle(), Colors::White);
        x += rect.Width + BadgeGap;
    }
}

void DrawFigure(Rect rect, std::string_view text, Color color) {
    UiSkin::FitLabel(rect, text, BoldText(16, Gui::Anchor::MiddleRight), color);
}

}  // namespace

void WorldsScreen::DrawWorlds(Rect area) {
    DrawTitle(area, L10n::T("ui.worlds.title"));

    const Rect view = ListView(area);
    const std::vector<WorldInfo>& worlds = _session.Worlds.Worlds();
    if (worlds.empty()) UiSkin::OutlinedLabel(view, L10n::T("ui.worlds.empty"), Label(), UiSkin::TextLight);
    const RowLayout layout{.Width = view.Width - 20, .Height = 112, .Pitch = 122};
    ScrollingRows(view, _scroll, worlds.size(), layout, [&](std::size_t i, Rect row) {
        if (Gui::IsRepaint()) DrawWorld(row, worlds[i]);
        // The button is called first because it has to run for every row in every pass; with the
        // operands swapped, worlds that cannot be played would skip it. Pressing such a world does
        // nothing.
        if (Sound::Button(row) && worlds[i].Playable()) _flows.Start(_flows.ChooseWorld(worlds[i]));
    });

    if (Pressed(Footer(area), "ui.game.logout")) _flows.Logout();
}

void WorldsScreen::DrawWorld(Rect row, const WorldInfo& world) {
    // The tint lasts to the end of the method and so fades the badges and figures along with the
    // background.
    const Gui::TintScope faded(Colors::White.WithAlpha(world.Playable() ? 1 : 0.55f));
    DrawRowBackground(row, world.Id == _session.WorldId);
    DrawNameAndBadges(row, world);
    DrawDetails(row, world);
    DrawPopulation(Inside(row, row.Width - FiguresWidth, 24, 212, 30), world);
    DrawPing(Inside(row, row.Width - FiguresWidth, 58, 212, 28), world.PingMs);
}

void WorldsScreen::DrawDetails(Rect row, const WorldInfo& world) {
    constexpr std::string_view RegionPrefix = "world.region.";
    std::string_view region = L10n::T(_text.Concat(RegionPrefix, world.Region));
    // A result that still begins with the prefix is taken for a key without a text, and the region
    // is then shown as the world gives it.
    if (region.starts_with(RegionPrefix)) region = world.Region;
    const std::string& pvp = L10n::T(_text.Concat("ui.worlds.pvp.", world.PvpType));
    // Ends the texts 20 before the figures: they start at 18 and stop at the row's width less 250.
    const float width = row.Width - 268;
    UiSkin::FitLabel(Inside(row, 18, 50, width, 26), _text.Concat(region, "  ·  ", pvp), PlainText(16), UiSkin::Gold);

    // Zero has a text of its own instead of a count.
    const std::string& characters = L10n::T(world.Characters > 0 ? "ui.worlds.characters" : "ui.worlds.no_characters");
    UiSkin::FitLabel(Inside(row, 18, 78, width, 24), _text.Fill(characters, world.Characters), PlainText(14),
                     {0.78f, 0.82f, 0.92f});
}

void WorldsScreen::DrawPopulation(Rect rect, const WorldInfo& world) {
    struct Level {
        // The upper limit of the level, itself excluded. The levels must stay in rising order for
        // the search below.
        double Below;
        std::string_view Key;
        Color Tint;
    };
    static constexpr std::array<Level, 4> Levels{{
        {0.25, "ui.worlds.pop.low", Good},
        {0.6, "ui.worlds.pop.medium", Fair},
        {0.9, "ui.worlds.pop.high", {1, 0.6f, 0.25f}},
        {std::numeric_limits<double>::infinity(), "ui.worlds.pop.full", {0.95f, 0.3f, 0.25f}},
    }};
    const double share = static_cast<double>(world.Online) / world.Capacity;
    // Finds the first level whose limit lies above the share: 450 of 1000 is medium, and exactly
    // 0.6 is already high. The infinite limit at the end catches finite shares of 0.9 and more,
    // even those over 1.
    const Level& level = *std::ranges::upper_bound(Levels, share, {}, &Level::Below);
    DrawFigure(rect, _text.Fill(L10n::T("ui.worlds.pop"), L10n::T(level.Key)), level.Tint);
}

void WorldsScreen::DrawPing(Rect rect, int pingMs) {
    // Negative values are not times: one means that the answer is still awaited, the rest that
    // there is none.
    if (pingMs < 0) {
        const bool waiting = pingMs == WorldInfo::PingPending;
        DrawFigure(rect, L10n::T(waiting ? "ui.worlds.ping_wait" : "ui.worlds.ping_none"), {0.75f, 0.75f, 0.8f});
        return;
    }
    Color color = Good;
    // The tests build on each other, so the higher limit must come last: 200 passes both and ends
    // up red, 80 is already fair.
    if (pingMs >= 80) color = Fair;
    if (pingMs >= 150) color = {0.95f, 0.4f, 0.3f};
    DrawFigure(rect, _text.Fill(L10n::T("ui.worlds.ping"), pingMs), color);
}

}  // namespace Tessaril::Client
