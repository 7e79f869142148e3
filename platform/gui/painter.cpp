#include "platform/gui/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tessaril::Platform::Gui {
namespace {

constexpr float DisabledOpacity = 0.5f;
/// A text may pass its rectangle by this many units, which a glyph's side bearing absorbs, and still count as fitting.
constexpr float FitSlack = 0.5f;
/// At a scale such as 1.5, pixel centres fall exactly between texels, where rounding noise would fray straight lines.
/// Sampling this many pixels to one side settles it.
constexpr float TieBreak = 1.0f / 32;

/// Half up on both sides of zero, unlike `std::round`, so that sizes do not change across the screen's edge.
float Snap(float pixels) {
    return std::floor(pixels + 0.5f);
}

/// Each edge of `uv` is the texture coordinate at that edge of `at`.
Quad QuadOf(const Box& at, const Box& uv, Color32 tint) {
    return {{{at.Left, at.Top, tint, uv.Left, uv.Top},
             {at.Right, at.Top, tint, uv.Right, uv.Top},
             {at.Right, at.Bottom, tint, uv.Right, uv.Bottom},
             {at.Left, at.Bottom, tint, uv.Left, uv.Bottom}}};
}

/// Moves the corners from pixels around the origin to the screen.
Quad Placed(Quad quad, const ViewTransform& transform) {
    for (Vertex& corner : quad) {
        const Vec2 point = transform.Place({corner.X, corner.Y});
        corner.X = point.X;
        corner.Y = point.Y;
    }
    return quad;
}

/// The four cuts of a 9-slice along one axis.
struct Cuts {
    std::array<float, 4> At;
    std::array<float, 4> Uv;
};

Cuts Slice(float start, float length, float before, float after, int texels, float scale) {
    // Borders that do not fit, in the rectangle or in the texture, give way in proportion.
    const auto share = [&](float room) { return before + after > room ? room / (before + after) : 1; };
    const auto size = static_cast<float>(texels);
    const auto inwards = [&](float border) { return Clamp01((border * share(size) + TieBreak / scale) / size); };
    const float end = start + length;
    return {{start, start + before * share(length), end - after * share(length), end},
            {inwards(0), inwards(before), 1 - inwards(after), 1 - inwards(0)}};
}

}  // namespace

Vec2 AlignmentOf(Anchor anchor) {
    const int row = static_cast<int>(anchor) / 3;
    const int column = static_cast<int>(anchor) % 3;
    return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

Rect Inside(Rect rect, const Insets& padding) {
    return {rect.X + padding.Left, rect.Y + padding.Top, rect.Width - padding.Horizontal(),
            rect.Height - padding.Vertical()};
}

Color TextColorOf(const Style& style, const StyleState& state) {
    return state.TextColor.value_or(style.TextColor());
}

Color Painter::Faded(Color color) const {
    if (!_view.Enabled) color.A *= DisabledOpacity;
    return color;
}

bool Painter::Prepare(const Box& bounds, const Box& clip) {
    if (clip.Contains(bounds)) {
        _canvas.SetClip(std::nullopt);
        return !bounds.IsEmpty();
    }
    if (clip.Intersection(bounds).IsEmpty()) return false;
    const auto whole = [](float edge) { return static_cast<int>(Snap(edge)); };
    _canvas.SetClip(ClipBox{whole(clip.Left), whole(clip.Top), whole(clip.Right), whole(clip.Bottom)});
    return true;
}

void Painter::Picture(Rect rect, const Texture& texture, Rect uv, Color tint) {
    if (!texture || !_context.Accepts(rect) || rect.Empty() || !Prepare(_view.Transform.Bounds(rect), _view.Clip))
        return;
    const float nudge = TieBreak / _view.Transform.Scale;
    uv = uv.Moved(nudge * uv.Width / rect.Width, nudge * uv.Height / rect.Height);
    const Box corners{Clamp01(uv.X), Clamp01(uv.Bottom()), Clamp01(uv.Right()), Clamp01(uv.Y)};
    const Quad quad = QuadOf(Box::Of(rect).Scaled(_view.Transform.Scale), corners, (tint * _view.Tint).ToColor32());
    _canvas.Append(texture, 1)[0] = Placed(quad, _view.Transform);
}

void Painter::Sliced(Rect rect, const Texture& texture, const Insets& border, Color tint) {
    const ViewTransform& transform = _view.Transform;
    if (!texture || !_context.Accepts(rect) || !Prepare(transform.Bounds(rect), _view.Clip)) return;

    Cuts columns = Slice(rect.X, rect.Width, border.Left, border.Right, texture.Width(), transform.Scale);
    Cuts rows = Slice(rect.Y, rect.Height, border.Top, border.Bottom, texture.Height(), transform.Scale);
    for (float& v : rows.Uv) v = 1 - v;
    // Whole pixels keep a frame's lines equally thick wherever it stands.
    const bool upright = transform.IsUpright();
    for (float& x : columns.At) x = upright ? Snap(x * transform.Scale + transform.Origin.X) : x * transform.Scale;
    for (float& y : rows.At) y = upright ? Snap(y * transform.Scale + transform.Origin.Y) : y * transform.Scale;

    const Color32 color = Faded(tint * _view.Tint).ToColor32();
    std::array<Quad, 9> pieces;  // NOLINT(cppcoreguidelines-pro-type-member-init): only the first `count` are read.
    std::size_t count = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Box at{columns.At[column], rows.At[row], columns.At[column + 1], rows.At[row + 1]};
            if (at.IsEmpty()) continue;
            const Box uv{columns.Uv[column], rows.Uv[row], columns.Uv[column + 1], rows.Uv[row + 1]};
            pieces[count++] = upright ? QuadOf(at, uv, color) : Placed(QuadOf(at, uv, color), transform);
        }
    }
    std::copy_n(pieces.begin(), count, _canvas.Append(texture, count).begin());
}

void Painter::Background(Rect rect, const Style& style, const StyleState& state) {
    Sliced(rect, state.Background ? state.Background : style.Normal.Background, style.Border, Colors::White);
}

void Painter::Text(Rect rect, std::string_view text, const Style& style, Color color, bool outlined) {
    if (text.empty() || !_context.Accepts(rect)) return;

    const Rect content = Inside(rect, style.Padding);
    TextRun& run = _context.Texts.Get(text, style, rect.Width);
    const TextLayout& layout = run.Layout;
    const Vec2 align = AlignmentOf(style.Align);
    const Rect block{content.X + (content.Width - layout.Width()) * align.X,
                     content.Y + (content.Height - layout.Height()) * align.Y, layout.Width(), layout.Height()};

    const bool tooWide = block.X < rect.X - FitSlack || block.Right() > rect.Right() + FitSlack;
    // Little of a line's height is ink at its very top and bottom.
    const float blank = layout.LineHeight() / 10;
    const bool tooHigh =
        layout.Lines().size() > 1 && (block.Y + blank < rect.Y || block.Bottom() - blank > rect.Bottom());

    Box clip = _view.Clip;
    if (style.Clip && (tooWide || tooHigh)) {
        const Rect strip{rect.X, block.Y - block.Height, rect.Width, 3 * block.Height};
        clip = clip.Intersection(_view.Transform.Bounds(tooHigh ? rect : strip));
    }
    if (DrawnText* record = Run(text, run, rect, {{block.X, block.Y}, align.X, color, outlined, clip})) {
        record->Overflows = tooWide || tooHigh;
        record->CutOff = record->Overflows && style.Clip;
    }
}

DrawnText* Painter::Run(std::string_view text, TextRun& run, Rect area, const TextPlacement& placement) {
    const TextLayout& layout = run.Layout;
    const Rect block{placement.TopLeft.X, placement.TopLeft.Y, layout.Width(), layout.Height()};
    const Box shown = placement.Clip.Intersection(_view.Transform.Bounds(block));
    if (shown.IsEmpty()) return nullptr;

    ViewTransform at = _view.Transform;
    at.Origin = at.Apply({block.X, block.Y + layout.Ascent()});
    if (at.IsUpright()) at.Origin = {Snap(at.Origin.X), Snap(at.Origin.Y)};

    const Color color = Faded(placement.Tint * _view.Tint);
    // A single line needs no mesh of its own for each alignment.
    const TextMesh::Look look{at.Scale, layout.Lines().size() > 1 ? placement.Align : 0, 0};
    if (placement.Outlined) Outline(run, look, at, color.A, placement.Clip);
    Mesh(_context.Texts.MeshOf(run, look), at, color, placement.Clip);

    if (!_context.DrawnTexts) return nullptr;
    return &_context.DrawnTexts->emplace_back(
        DrawnText{std::string(text), shown.ToRect(), _view.Transform.Bounds(area).ToRect(), color, _view.Enabled});
}

void Painter::Outline(TextRun& run, const TextMesh::Look& look, const ViewTransform& at, float opacity,
                      const Box& clip) {
    const float distance = std::clamp(at.Scale, 1.0f, 16.0f);
    if (opacity >= 1) {
        Mesh(_context.Texts.MeshOf(run, {look.Scale, look.Align, distance}), at, Colors::Black, clip);
        return;
    }
    // Where faint copies overlap, each darkens what the others left, which no one merged mask can show.
    const TextMesh& glyphs = _context.Texts.MeshOf(run, look);
    const Color copy{0, 0, 0, GlyphAtlas::OutlineCopyOpacity * opacity};
    for (const float dx : {-distance, 0.0f, distance}) {
        for (const float dy : {-distance, 0.0f, distance}) {
            if (dx == 0 && dy == 0) continue;
            ViewTransform moved = at;
            moved.Origin = at.Place({dx, dy});
            Mesh(glyphs, moved, copy, clip);
        }
    }
}

void Painter::Mesh(const TextMesh& mesh, const ViewTransform& at, Color color, const Box& clip) {
    const Box bounds = at.PlaceBox(mesh.Ink);
    if (!Prepare(bounds, clip)) return;

    const Color32 tint = color.ToColor32();
    const bool isPlain = at.IsUpright() && clip.Contains(bounds);
    for (const TextMesh::Part& part : mesh.Parts) {
        if (isPlain) {
            const Vec2 origin = at.Origin;
            Quad* out = _canvas.Append(part.Page, part.Glyphs.size()).data();
            for (const TextMesh::Piece& glyph : part.Glyphs) *out++ = QuadOf(glyph.At.Moved(origin), glyph.Uv, tint);
            continue;
        }
        for (const TextMesh::Piece& glyph : part.Glyphs) {
            if (clip.Intersection(at.PlaceBox(glyph.At)).IsEmpty()) continue;
            _canvas.Append(part.Page, 1)[0] = Placed(QuadOf(glyph.At, glyph.Uv, tint), at);
        }
    }
}

}  // namespace Tessaril::Platform::Gui
