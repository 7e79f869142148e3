#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/app/service.h"
#include "platform/input/input_event.h"

namespace Tessaril::Platform {

enum class KeyboardType : std::uint8_t { Default, EmailAddress, Url, NumberPad };
enum class KeyboardStatus : std::uint8_t { Visible, Done, Canceled, LostFocus };

struct KeyboardOptions {
    std::string Text{};
    KeyboardType Type = KeyboardType::Default;
    bool Autocorrection = false;
    /// Return starts a new line instead of finishing.
    bool Multiline = false;
    bool Secure = false;
    bool Alert = false;
    std::string Placeholder{};
    /// In UTF-16 units; 0 for no limit.
    int CharacterLimit = 0;
};

/// One opening of the on-screen keyboard. While it is visible, typing goes to it and not to the game or the toolkit.
/// Copies share the opening; when the last is gone the keyboard hides. A default-made one is "none".
class ScreenKeyboard {
public:
    static bool IsSupported();
    /// A keyboard that was still visible loses focus.
    static ScreenKeyboard Open(KeyboardOptions options);

    explicit operator bool() const { return _opening != nullptr; }

    const std::string& Text() const { return _opening->Text; }
    KeyboardStatus Status() const { return _opening->Status; }
    /// What it was opened with.
    const KeyboardOptions& Options() const { return _opening->Options; }

    /// A visible keyboard ends as `Done`.
    void Hide();

private:
    friend class KeyboardInput;

    struct Opening {
        KeyboardOptions Options;
        std::string Text;
        KeyboardStatus Status = KeyboardStatus::Visible;
    };

    std::shared_ptr<Opening> _opening;
};

/// Feeds the machine's key and text events to the visible on-screen keyboard.
class KeyboardInput : public Service<KeyboardInput> {
public:
    explicit KeyboardInput(bool supported) : _supported(supported) {}

    /// The keyboard that is showing, or "none".
    ScreenKeyboard Visible() const;

    /// True when the keyboard used the event up.
    bool Take(const InputEvent& event) const;
    /// Ends the visible keyboard, if there is one.
    void Finish(KeyboardStatus status) const;

private:
    friend class ScreenKeyboard;

    bool _supported;
    std::weak_ptr<ScreenKeyboard::Opening> _latest;
};

}  // namespace Tessaril::Platform
