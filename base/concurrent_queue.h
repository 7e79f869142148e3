#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "base/fwd.h"

namespace Tessaril::Base {

/// First in, first out, from any thread.
template <class T>
class ConcurrentQueue {
public:
    void Enqueue(T item) {
        const std::lock_guard lock(_mutex);
        _items.push_back(std::move(item));
    }

    /// The oldest item, or none when the queue is empty.
    std::optional<T> TryDequeue() {
        const std::lock_guard lock(_mutex);
        if (_items.empty()) return std::nullopt;
        std::optional<T> oldest = std::move(_items.front());
        _items.pop_front();
        return oldest;
    }

    bool Empty() const {
        const std::lock_guard lock(_mutex);
        return _items.empty();
    }

private:
    mutable std::mutex _mutex;
    std::deque<T> _items;
};

}  // namespace Tessaril::Base
