#pragma once

#include <string_view>

#include "platform/gui/context.h"
#include "platform/gui/style.h"

namespace Tessaril::Platform::Gui {

/// 0 for left or upper, 0.5 for the middle, 1 for right or lower.
Vec2 AlignmentOf(Anchor anchor);
/// What is left of `rect` inside the padding, which may be negative.
Rect Inside(Rect rect, const Insets& padding);
/// The text colour of one of the style's states.
Color TextColorOf(const Style& style, const StyleState& state);

/// Turns rectangles and texts into the quads of the repaint pass, under the current scopes.
class Painter {
public:
    /// Where and how a laid-out text is shown.
    struct TextPlacement {
        Vec2 TopLeft = {};
        float Align = 0;
        Color Tint = {};
        bool Outlined = false;
        Box Clip = {};  ///< In screen pixels, inside the current clip.
    };

    /// `context.Canvas` must be set.
    explicit Painter(Context& context) : _context(context), _view(context.View), _canvas(*context.Canvas) {}

    /// `uv` is in 0..1 from the texture's bottom left corner.
    void Picture(Rect rect, const Texture& texture, Rect uv, Color tint);
    void Sliced(Rect rect, const Texture& texture, const Insets& border, Color tint);
    /// The background of one of the style's states.
    void Background(Rect rect, const Style& style, const StyleState& state);
    /// Places the text in `rect` as the style says.
    void Text(Rect rect, std::string_view text, const Style& style, Color color, bool outlined = false);
    /// Returns the text's record when records are kept and any of it shows.
    DrawnText* Run(std::string_view text, TextRun& run, Rect area, const TextPlacement& placement);

private:
    Color Faded(Color color) const;
    /// Whether any of `bounds` shows. If so the canvas is cut to `clip`, but only when it must, so that batches merge.
    bool Prepare(const Box& bounds, const Box& clip);
    /// Eight dark copies of the run around `at`, each at 0.9 of the text's opacity.
    void Outline(TextRun& run, const TextMesh::Look& look, const ViewTransform& at, float opacity, const Box& clip);
    void Mesh(const TextMesh& mesh, const ViewTransform& at, Color color, const Box& clip);

    Context& _context;
    const ViewState& _view;
    DrawList& _canvas;
};

}  // namespace Tessaril::Platform::Gui
