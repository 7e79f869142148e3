/*
 * Edits the text of the latest opened on-screen keyboard from key and text events. The handles own
 * the shared opening and KeyboardInput only watches it through a weak pointer, so dropping the
 * last handle also stops the typing from being taken.
 */
#include "platform/input/screen_keyboard.h"

#include <utility>

#include "base/text.h"
#include "base/unicode.h"

namespace Tessaril::Platform {
namespace {

void Type(std::string& text, const KeyboardOptions& options, std::string_view typed) {
    std::string added = Text::Sanitize(typed);
    // SDL cannot ask for a particular keyboard, so a number pad is a full one that only takes digits.
    if (options.Type == KeyboardType::NumberPad) std::erase_if(added, [](char c) { return c < '0' || c > '9'; });
    text += added;
    // The limit applies to the whole text, so a starting text that is too long is cut at the first
    // typing.
    if (options.CharacterLimit > 0) text.resize(Text::Left(text, options.CharacterLimit).size());
}

}  // namespace

bool ScreenKeyboard::IsSupported() {
    return KeyboardInput::Current()._supported;
}

ScreenKeyboard ScreenKeyboard::Open(KeyboardOptions options) {
    KeyboardInput& input = KeyboardInput::Current();
    // Must come before `_latest` is replaced, or the older keyboard would stay `Visible` for its
    // holders.
    input.Finish(KeyboardStatus::LostFocus);
    // Copied before `options` is moved from below.
    std::string text = options.Text;
    ScreenKeyboard keyboard;
    keyboard._opening = std::make_shared<Opening>(Opening{std::move(options), std::move(text)});
    input._latest = keyboard._opening;
    return keyboard;
}

void ScreenKeyboard::Hide() {
    // Only a visible keyboard changes, so an earlier `Canceled` or `LostFocus` is kept.
    if (_opening && _opening->Status == KeyboardStatus::Visible) _opening->Status = KeyboardStatus::Done;
}

ScreenKeyboard KeyboardInput::Visible() const {
    ScreenKeyboard keyboard;
    keyboard._opening = _latest.lock();
    return keyboard && keyboard.Status() == KeyboardStatus::Visible ? keyboard : ScreenKeyboard();
}

bool KeyboardInput::Take(const InputEvent& event) const {
    using Kind = InputEvent::Kind;
    // Key releases pass through, so a key held since before the opening can still come up
    // elsewhere.
    if (event.Type != Kind::Text && event.Type != Kind::Composition && event.Type != Kind::KeyDown) return false;
    const ScreenKeyboard keyboard = Visible();
    if (!keyboard) return false;

    std::string& text = keyboard._opening->Text;
    const KeyboardOptions& options = keyboard.Options();
    if (event.Type == Kind::Text) Type(text, options, event.Text);
    switch (event.KeyCode) {
        case Key::Backspace: text.resize(Unicode::Previous(text, text.size())); break;
        case Key::Escape: Finish(KeyboardStatus::Canceled); break;
        case Key::Return:
        case Key::KeypadEnter: options.Multiline ? Type(text, options, "\n") : Finish(KeyboardStatus::Done); break;
        default: break;
    }
    // Keys without an effect here, such as arrows, are used up too.
    return true;
}

void KeyboardInput::Finish(KeyboardStatus status) const {
    if (const ScreenKeyboard keyboard = Visible()) keyboard._opening->Status = status;
}

}  // namespace Tessaril::Platform
