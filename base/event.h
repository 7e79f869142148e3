#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "base/fwd.h"

namespace Tessaril::Base {

/// Keeps a handler subscribed until it is destroyed; it may outlive the event.
using Subscription = std::shared_ptr<const void>;

/// Calls its handlers in the order in which they came. A handler may subscribe, unsubscribe or destroy the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// For as long as the event lives.
    void Add(Handler handler) { _permanent.push_back(Subscribe(std::move(handler))); }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        std::erase_if(_handlers, [](const auto& entry) { return entry.expired(); });
        auto owned = std::make_shared<const Handler>(std::move(handler));
        _handlers.push_back(owned);
        return owned;
    }

    /// Calls the handlers that were there when it began. They are copied first, so that they may change the event;
    /// on the stack when they are few, as nearly all are, so that an event raised every frame allocates nothing.
    void Raise(Args... args) const {
        const std::size_t count = _handlers.size();
        if (count > FewHandlers) {
            const auto handlers = _handlers;
            Call(handlers, args...);
            return;
        }
        std::array<std::weak_ptr<const Handler>, FewHandlers> handlers;
        std::copy_n(_handlers.begin(), count, handlers.begin());
        Call(std::span(handlers.data(), count), args...);
    }

private:
    static constexpr std::size_t FewHandlers = 8;

    static void Call(std::span<const std::weak_ptr<const Handler>> handlers, const Args&... args) {
        for (const auto& entry : handlers) {
            if (const auto handler = entry.lock()) (*handler)(args...);
        }
    }

    std::vector<std::weak_ptr<const Handler>> _handlers;
    std::vector<Subscription> _permanent;
};

}  // namespace Tessaril::Base
