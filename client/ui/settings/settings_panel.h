#pragma once

#include "platform/gui/style.h"

namespace Tessaril::Client {

/// The settings window. Every choice takes effect and is stored at once.
class SettingsPanel {
public:
    void Draw(float width, float height, const Gui::Style& button);

    bool Open = false;
};

}  // namespace Tessaril::Client
