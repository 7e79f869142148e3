#include "platform/gui/text/text_cache.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/text.h"

namespace Tessaril::Platform::Gui {
namespace {

constexpr std::size_t MaxMeshesPerRun = 4;
constexpr std::size_t MaxAtlasPages = 8;
/// Of memory that the runs no longer shown may hold before they are forgotten.
constexpr std::size_t SweepBytes = 1024 * 1024;
constexpr int MaxFontSize = 2000;
/// A rectangle as wide as a measured text must not wrap it over a rounding error.
constexpr float WrapSlack = 0.05f;

/// Roughly the bytes that a run holds: its key and node, its characters and lines, and its meshes' glyphs.
std::size_t WeightOf(std::string_view text, const TextLayout& layout) {
    constexpr std::size_t Node = 160;
    return Node + text.size() + layout.Characters().size_bytes() + layout.Lines().size_bytes();
}

std::size_t WeightOf(const TextMesh& mesh) {
    std::size_t bytes = sizeof(TextMesh);
    for (const TextMesh::Part& part : mesh.Parts) bytes += sizeof(part) + part.Glyphs.size() * sizeof(TextMesh::Piece);
    return bytes;
}

std::size_t WeightOf(std::string_view text, const TextRun& run) {
    std::size_t bytes = WeightOf(text, run.Layout);
    for (const TextMesh& mesh : run.Meshes) bytes += WeightOf(mesh);
    return bytes;
}

void LogFaults(std::string_view text) {
    if (text.size() > TextCache::MaxTextBytes) {
        Log::Error("[Tessaril] Texto longo demais para a interface; só o começo é mostrado.");
    } else if (!Text::IsValid(text)) {
        Log::Error("[Tessaril] Texto com UTF-8 inválido na interface.");
    }
}

/// `most` is the number of glyphs that the mesh may have, room for which a new part takes at once.
void AddGlyph(TextMesh& mesh, const Texture& page, const Box& at, const Box& uv, std::size_t most) {
    const bool isFirst = mesh.Parts.empty();
    mesh.Ink = isFirst ? at : mesh.Ink.Union(at);

    auto part = std::ranges::find(mesh.Parts, page, &TextMesh::Part::Page);
    if (part == mesh.Parts.end()) {
        part = mesh.Parts.insert(part, {page, {}});
        part->Glyphs.reserve(most);
    }
    part->Glyphs.push_back({at, uv});
}

}  // namespace

TextRun& TextCache::Get(std::string_view text, const Style& style, float width) {
    const Typeface typeface = _fonts.Get(style.Font, style.Bold);
    const int fontSize = style.FontSize > 0 ? std::min(style.FontSize, MaxFontSize) : Style::DefaultFontSize;
    // One byte over the limit is enough to tell that a text is too long.
    Key<std::string_view> key{text.substr(0, MaxTextBytes + 1), typeface.Main, fontSize, NoWrap};

    // Most texts fit their rectangle, and then share one run whatever its width.
    TextRun& unwrapped = Find(key, typeface);
    key.WrapWidth = std::max(0.0f, width - style.Padding.Horizontal()) + WrapSlack;
    return style.WordWrap && unwrapped.Layout.Width() > key.WrapWidth ? Find(key, typeface) : unwrapped;
}

Vec2 TextCache::Measure(std::string_view text, const Style& style, float width) {
    const TextLayout& layout = Get(text, style, width).Layout;
    return {layout.Width() + style.Padding.Horizontal(), layout.Height() + style.Padding.Vertical()};
}

TextRun& TextCache::Find(const Key<std::string_view>& key, const Typeface& typeface) {
    auto known = _runs.find(key);
    if (known == _runs.end()) {
        // Every text is laid out unwrapped first, and only once, so a bad one is not logged every frame.
        if (key.WrapWidth == NoWrap) LogFaults(key.Text);
        TextLayout layout(Text::LeftBytes(key.Text, MaxTextBytes), typeface, static_cast<float>(key.FontSize),
                          key.WrapWidth);
        Key<std::string> owned{std::string(key.Text), key.Main, key.FontSize, key.WrapWidth};
        _weight += WeightOf(key.Text, layout);
        known = _runs.emplace(std::move(owned), TextRun{std::move(layout), {}}).first;
    }
    known->second.LastFrame = _frame;
    return known->second;
}

const TextMesh& TextCache::MeshOf(TextRun& run, const TextMesh::Look& look) {
    const auto known = std::ranges::find(run.Meshes, look, &TextMesh::Appearance);
    if (known != run.Meshes.end()) return *known;

    if (run.Meshes.size() == MaxMeshesPerRun) {
        _weight -= std::min(_weight, WeightOf(run.Meshes.front()));
        run.Meshes.erase(run.Meshes.begin());
    }
    run.Meshes.reserve(2);  // Most texts are shown in one look or two.
    const TextMesh& mesh = run.Meshes.emplace_back(BuildMesh(run.Layout, look));
    _weight += WeightOf(mesh);
    return mesh;
}

TextMesh TextCache::BuildMesh(const TextLayout& layout, const TextMesh::Look& look) {
    const float wantedSize = layout.FontSize() * look.Scale;
    const float pixelSize = std::min(wantedSize, GlyphAtlas::MaxPixelSize);
    const float stretch = wantedSize / pixelSize;

    TextMesh mesh{look, {}, {}};
    float lineTop = 0;
    for (const TextLayout::Line& line : layout.Lines()) {
        const float baseline = std::round(lineTop * look.Scale);
        lineTop += layout.LineHeight();
        for (const TextLayout::Character& character : layout.Characters().subspan(line.First, line.End - line.First)) {
            if (character.Shape.Source == nullptr) continue;

            // Pens fall on half pixels: whole ones would space the letters of small text unevenly.
            const float pen = std::round((layout.Indent(line, look.Align) + character.X) * look.Scale * 2) / 2;
            const float x = std::floor(pen);
            const GlyphAtlas::Entry& glyph =
                _atlas.Get({character.Shape.Source, character.Shape.Index, pixelSize, pen - x, look.Outline / stretch});
            if (glyph.Pixels.IsEmpty()) continue;
            AddGlyph(mesh, _atlas.Page(glyph.Page), glyph.Pixels.Scaled(stretch).Moved({x, baseline}), glyph.Uv,
                     layout.Characters().size());
        }
    }
    return mesh;
}

void TextCache::EndFrame() {
    if (_atlas.PageCount() > MaxAtlasPages) {
        // Resizing the window leaves glyphs of every size passed on the way.
        _atlas = {};
        for (auto& [key, run] : _runs) run.Meshes.clear();
        Reweigh();
        _keptWeight = std::min(_keptWeight, _weight);
    }
    if (_weight > _keptWeight + SweepBytes) {
        std::erase_if(_runs, [this](const auto& entry) { return entry.second.LastFrame != _frame; });
        Reweigh();
        _keptWeight = _weight;
    }
    ++_frame;
}

void TextCache::Reweigh() {
    _weight = 0;
    for (const auto& [key, run] : _runs) _weight += WeightOf(key.Text, run);
}

}  // namespace Tessaril::Platform::Gui
