#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "client/kit/skin_text.h"

namespace Tessaril::Client {

/// Guards what cannot be undone: the first press arms an action, and only a second press on the same one carries it
/// out. Arming one action disarms any other.
class Confirmation {
public:
    struct Action {
        std::string_view Name;    ///< A literal, such as "kick".
        std::int64_t Target = 0;  ///< Tells the rows of a list apart.

        bool operator==(const Action&) const = default;
    };

    bool IsArmed(Action action) const { return _armed == action; }
    void Disarm() { _armed.reset(); }

    /// True for the second press, which also disarms.
    bool Press(Action action);

    /// A button that asks to be confirmed while it is armed, in place of `caption`. True for the second press.
    bool Button(Rect rect, Action action, std::string_view caption, const Gui::Style& style,
                float minScale = UiSkin::FitMinScale);

private:
    std::optional<Action> _armed;
};

}  // namespace Tessaril::Client
