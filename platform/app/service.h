#pragma once

#include <stdexcept>

#include "base/fwd.h"

namespace Tessaril::Platform {

/// Base of a service that the runtime owns. The living instance is found through `Current`, which is what lets game
/// code write `Time::Now()` without carrying a context around. Main thread only.
template <class Derived>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return _current != nullptr; }

    /// Throws `std::logic_error` when no runtime is alive.
    static Derived& Current() {
        if (_current == nullptr) throw std::logic_error("Serviço da plataforma usado sem um Runtime.");
        return static_cast<Derived&>(*_current);
    }

protected:
    Service() {
        if (_current != nullptr) throw std::logic_error("Só pode haver um Runtime de cada vez.");
        _current = this;
    }
    ~Service() { _current = nullptr; }

private:
    static inline Service* _current = nullptr;
};

}  // namespace Tessaril::Platform
