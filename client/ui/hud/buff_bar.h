#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/protocol/buff_messages.h"

namespace Tessaril::Client {

/// The strip of status icons above the hotbar. Holding one shows what it does.
class BuffBar {
public:
    void OnStatus(std::vector<ActiveEffect> effects);
};

}  // namespace Tessaril::Client
