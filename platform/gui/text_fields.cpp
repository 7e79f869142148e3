#include "platform/gui/text_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "base/unicode.h"
#include "platform/gui/context.h"
#include "platform/gui/draw.h"
#include "platform/gui/event.h"
#include "platform/gui/painter.h"
#include "platform/gui/scopes.h"
#include "platform/input/clipboard.h"
#include "platform/input/input.h"

namespace Tessaril::Platform::Gui {
namespace {

constexpr std::string_view Bullet = "•";
constexpr float CaretWidth = 1.5f;
constexpr double BlinkSeconds = 1;
constexpr float WheelLines = 3;
constexpr Color SelectionColor{0.3f, 0.5f, 0.9f, 0.55f};

enum class FieldKind : std::uint8_t { Line, Password, Area };

/// What a field accepts of typed or pasted text: no control characters, and line breaks only where it has lines.
std::string Typeable(std::string_view text, FieldKind kind) {
    std::string clean;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = Unicode::Next(text, offset);
        if (character == '\n' && kind == FieldKind::Area) {
            clean += '\n';
        } else if (character == '\n' || character == '\t') {
            // Copied lines often end in a break, which must not turn into a space at the end of a password.
            if (offset < text.size()) clean += ' ';
        } else if (!Unicode::IsControl(character)) {
            Unicode::Append(clean, character);
        }
    }
    return clean;
}

/// One field during one pass.
class Field {
public:
    Field(FieldKind kind, Rect rect, std::string& value, int maxLength, const Style& style)
        : _kind(kind), _rect(rect), _value(value), _maxLength(maxLength), _style(style) {}

    bool Run(std::string_view name);

private:
    void LayOut();
    void AppendShown(std::string_view text);
    /// Where the text's top left corner is, scrolled.
    Vec2 TextOrigin() const;
    Vec2 CaretAt(std::size_t position) const { return _run->Layout.CaretAt(position, _align.X); }

    void OnPointer(const Grip& grip);
    void OnEvent();
    void OnKey(Key key, KeyModifiers modifiers);
    void OnShortcut(Key key);
    std::optional<std::size_t> Destination(Key key, KeyModifiers modifiers) const;
    void Type(std::string_view text);

    void Paint();
    void KeepCaretInView();
    void PaintSpan(std::size_t begin, std::size_t end, float thickness, Color color) const;
    void PaintCaret() const;
    std::size_t ShownCaret() const { return _focus->Editor.Caret() + CharacterCount(_focus->Composition); }

    Context& _context = Context::Current();
    const FieldKind _kind;
    const Rect _rect;
    std::string& _value;
    const int _maxLength;
    const Style& _style;
    const Rect _content = Inside(_rect, _style.Padding);
    const Vec2 _align = AlignmentOf(_style.Align);
    FocusedField* _focus = nullptr;
    TextRun* _run = nullptr;
    bool _changed = false;
};

bool Field::Run(std::string_view name) {
    const Grip grip = _context.Track(_rect);
    if (grip.Pressed && !HasFocus(name)) Focus(name);
    if (CurrentEvent() == EventType::KeyDown && _context.Input->KeyCode == Key::Tab)
        _context.TabOrder.emplace_back(name);

    if (HasFocus(name)) {
        _focus = &*_context.Focus;
        _focus->SeenThisFrame = true;
        _focus->Editor.Fit(_value);
        if (grip.Pressed || grip.Dragged) OnPointer(grip);
        OnEvent();
    }
    if (_context.Canvas != nullptr && _context.Accepts(_rect)) Paint();
    return _changed;
}

void Field::LayOut() {
    const std::string_view value = _value;
    const std::size_t caret = _focus != nullptr ? ByteOffset(value, _focus->Editor.Caret()) : 0;
    _context.ShownText.clear();
    AppendShown(value.substr(0, caret));
    if (_focus != nullptr) AppendShown(_focus->Composition);
    AppendShown(value.substr(caret));
    _run = &_context.Texts.Get(_context.ShownText, _style, _kind == FieldKind::Area ? _rect.Width : NoWrap);
}

void Field::AppendShown(std::string_view text) {
    if (_kind != FieldKind::Password) {
        _context.ShownText += text;
        return;
    }
    for (std::size_t count = CharacterCount(text); count > 0; --count) _context.ShownText += Bullet;
}

Vec2 Field::TextOrigin() const {
    const TextLayout& layout = _run->Layout;
    const float spareHeight = _content.Height - layout.Height();
    const Vec2 aligned{std::max(0.0f, _content.Width - layout.Width()) * _align.X,
                       (_kind == FieldKind::Area ? std::max(0.0f, spareHeight) : spareHeight) * _align.Y};
    return _content.Origin() + aligned - (_focus != nullptr ? _focus->Scroll : Vec2{});
}

void Field::OnPointer(const Grip& grip) {
    _focus->Composition.clear();
    LayOut();
    TextEditor& editor = _focus->Editor;
    const std::size_t position = _run->Layout.PositionAt(Pointer() - TextOrigin(), _align.X);
    const int clicks = grip.Pressed ? _context.Input->Clicks : 1;
    if (clicks < 2) {
        editor.MoveTo(position, grip.Dragged || _context.Input->Modifiers.Shift);
    } else {
        // The words of a password are nobody's business.
        if (clicks == 2 && _kind != FieldKind::Password) {
            editor.SelectWordAt(_value, position);
        } else {
            editor.Select(0, CharacterCount(_value));
        }
        // A shaky second click must not undo the selection.
        _context.ReleaseHotControl();
    }
    _focus->NoteInput(_context.Time);
}

void Field::OnEvent() {
    const EventType event = CurrentEvent();
    const InputEvent* input = _context.Input;
    if (event == EventType::Wheel && _kind == FieldKind::Area && IsHovered(_rect)) {
        LayOut();
        _focus->Scroll.Y -= input->Scroll.Y * WheelLines * _run->Layout.LineHeight();
        UseEvent();
    } else if (event == EventType::Text) {
        const bool finished = input->Type == InputEvent::Kind::Text;
        const std::string text = Typeable(input->Text, _kind);
        if (!text.empty()) Type(finished ? std::string_view(text) : std::string_view());
        _focus->Composition = finished ? "" : text;
        _focus->NoteInput(_context.Time);
        UseEvent();
    } else if (event == EventType::KeyDown) {
        const bool isEnter = input->KeyCode == Key::Return || input->KeyCode == Key::KeypadEnter;
        if (input->KeyCode == Key::Tab || input->KeyCode == Key::Escape || (isEnter && _kind != FieldKind::Area))
            return;
        // While an input method is composing, the keys are its own.
        if (_focus->Composition.empty()) OnKey(isEnter ? Key::Return : input->KeyCode, input->Modifiers);
        _focus->NoteInput(_context.Time);
        UseEvent();
    }
}

void Field::OnKey(Key key, KeyModifiers modifiers) {
    LayOut();
    TextEditor& editor = _focus->Editor;
    if (const std::optional<std::size_t> destination = Destination(key, modifiers)) {
        editor.MoveTo(*destination, modifiers.Shift);
    } else if (key == Key::Backspace || key == Key::Delete) {
        const Key towards = key == Key::Backspace ? Key::LeftArrow : Key::RightArrow;
        if (!editor.HasSelection()) editor.MoveTo(Destination(towards, modifiers).value_or(0), true);
        Type({});
    } else if (key == Key::Return) {
        Type("\n");
    } else if (modifiers.Control) {
        OnShortcut(key);
    }
}

void Field::OnShortcut(Key key) {
    TextEditor& editor = _focus->Editor;
    if (key == Key::A) {
        editor.Select(0, CharacterCount(_value));
    } else if (key == Key::V) {
        if (const std::string pasted = Typeable(Clipboard::Text(), _kind); !pasted.empty()) Type(pasted);
    } else if ((key == Key::C || key == Key::X) && editor.HasSelection() && _kind != FieldKind::Password) {
        Clipboard::SetText(std::string(editor.Selected(_value)));
        if (key == Key::X) Type({});
    }
}

std::optional<std::size_t> Field::Destination(Key key, KeyModifiers modifiers) const {
    const TextEditor& editor = _focus->Editor;
    const TextLayout& layout = _run->Layout;
    const std::size_t line = layout.LineOf(editor.Caret());
    const std::size_t end = CharacterCount(_value);
    const bool collapses = editor.HasSelection() && !modifiers.Shift;
    const bool toEdge = modifiers.Control && _kind == FieldKind::Password;
    const auto linesDown = [&](float lines) {
        return layout.PositionAt(CaretAt(editor.Caret()) + Vec2{0, (lines + 0.5f) * layout.LineHeight()}, _align.X);
    };

    switch (key) {
        case Key::LeftArrow:
            if (toEdge) return 0;
            return collapses ? editor.SelectionBegin() : editor.Before(_value, modifiers.Control);
        case Key::RightArrow:
            if (toEdge) return end;
            return collapses ? editor.SelectionEnd() : editor.After(_value, modifiers.Control);
        case Key::UpArrow: return line == 0 ? 0 : linesDown(-1);
        case Key::DownArrow: return line + 1 == layout.Lines().size() ? end : linesDown(1);
        case Key::Home: return modifiers.Control ? 0 : layout.Lines()[line].First;
        case Key::End: return modifiers.Control ? end : layout.LineEnd(line);
        default: return std::nullopt;
    }
}

void Field::Type(std::string_view text) {
    _changed = _focus->Editor.Replace(_value, text, _maxLength);
}

void Field::Paint() {
    const bool isActive = _focus != nullptr && IsEnabled();
    const StyleState& idle = IsHovered(_rect) && !HasHotControl() ? _style.Hover : _style.Normal;
    const StyleState& state = isActive ? _style.Focused : idle;
    Painter painter(_context);
    painter.Background(_rect, _style, state);

    LayOut();
    if (_focus != nullptr) KeepCaretInView();
    // Glyphs and the caret reach a little past the text's own box, and a single line may be higher than the padding
    // leaves.
    const Rect window = _content.Inset(-CaretWidth, _kind == FieldKind::Area ? 0 : -_rect.Height);
    const ClipScope clip(window.Intersection(_rect));

    const Color color = TextColorOf(_style, state);
    if (isActive) {
        const TextEditor& editor = _focus->Editor;
        PaintSpan(editor.SelectionBegin(), editor.SelectionEnd(), _run->Layout.LineHeight(), SelectionColor);
        PaintSpan(editor.Caret(), ShownCaret(), 1, color);
    }
    painter.Run(_context.ShownText, *_run, _rect, {TextOrigin(), _align.X, color, false, _context.View.Clip});
    if (isActive) PaintCaret();
}

void Field::KeepCaretInView() {
    const TextLayout& layout = _run->Layout;
    Vec2& scroll = _focus->Scroll;
    if (std::exchange(_focus->RevealCaret, false)) {
        const Vec2 caret = CaretAt(ShownCaret());
        scroll.X = Clamp(scroll.X, caret.X - _content.Width, caret.X);
        scroll.Y = Clamp(scroll.Y, caret.Y + layout.LineHeight() - _content.Height, caret.Y);
    }
    scroll.X = Clamp(scroll.X, 0, layout.Width() - _content.Width);
    scroll.Y = _kind == FieldKind::Area ? Clamp(scroll.Y, 0, layout.Height() - _content.Height) : 0;
}

/// Fills a band at the bottom of the characters from `begin` to `end`, line by line.
void Field::PaintSpan(std::size_t begin, std::size_t end, float thickness, Color color) const {
    if (begin == end) return;
    const TextLayout& layout = _run->Layout;
    for (std::size_t line = layout.LineOf(begin); line <= layout.LineOf(end); ++line) {
        const Vec2 from = TextOrigin() + CaretAt(std::max(begin, layout.Lines()[line].First));
        const TextLayout::Line& current = layout.Lines()[line];
        const float right = end < current.End ? CaretAt(end).X : layout.Indent(current, _align.X) + current.Width;
        const float width = std::max(0.0f, TextOrigin().X + right - from.X);
        Fill({from.X, from.Y + layout.LineHeight() - thickness, width, thickness}, color);
    }
}

void Field::PaintCaret() const {
    const Vec2 top = TextOrigin() + CaretAt(ShownCaret());
    const Rect caret{top.X - CaretWidth / 2, top.Y, CaretWidth, _run->Layout.LineHeight()};
    Input::RequestText(ToScreen(caret));
    if (std::fmod(_context.Time - _focus->LastInputTime, BlinkSeconds) < BlinkSeconds / 2) {
        Fill(caret, TextColorOf(_style, _style.Focused));
    }
}

}  // namespace

bool TextField(Rect rect, std::string_view name, std::string& value, int maxLength, const Style& style) {
    return Field(FieldKind::Line, rect, value, maxLength, style).Run(name);
}

bool PasswordField(Rect rect, std::string_view name, std::string& value, int maxLength, const Style& style) {
    return Field(FieldKind::Password, rect, value, maxLength, style).Run(name);
}

bool TextArea(Rect rect, std::string_view name, std::string& value, int maxLength, const Style& style) {
    return Field(FieldKind::Area, rect, value, maxLength, style).Run(name);
}

void Focus(std::string_view name) {
    Context& context = Context::Current();
    context.Focus = FocusedField{.Name = std::string(name), .LastInputTime = context.Time};
}

void ClearFocus() {
    Context::Current().Focus.reset();
}

bool HasFocus(std::string_view name) {
    const std::optional<FocusedField>& focus = Context::Current().Focus;
    return focus && focus->Name == name;
}

bool AnyFieldHasFocus() {
    return Context::Current().Focus.has_value();
}

}  // namespace Tessaril::Platform::Gui
