#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>

#include "base/fwd.h"

namespace Tessaril::Platform {

/// Base of everything a `Handle` can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() { *_alive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Points at a scene object or component without owning it, and turns null when that is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    // NOLINTBEGIN(google-explicit-constructor): a handle stands in for a pointer.
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _alive(target ? static_cast<const Tracked*>(target)->_alive : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    // NOLINTEND(google-explicit-constructor)

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Throws `std::logic_error` when the handle is null.
    T& operator*() const {
        if (!*this) throw std::logic_error("Objeto da cena ausente ou já destruído.");
        return *_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace Tessaril::Platform
