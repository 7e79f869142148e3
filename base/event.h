#pragma once

#include <functional>
#include <memory>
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

    void Raise(Args... args) const {
        const auto handlers = _handlers;
        for (const auto& entry : handlers) {
            if (const auto handler = entry.lock()) (*handler)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<const Handler>> _handlers;
    std::vector<Subscription> _permanent;
};

}  // namespace Tessaril::Base
