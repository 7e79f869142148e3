#pragma once

#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "base/random.h"

namespace Tessaril::Testing {

/// How much an endurance test does: little in every run, and a lot when TESSARIL_LONG is set.
inline int Amount(int usual, int inLongRun) {
    return std::getenv("TESSARIL_LONG") ? inLongRun : usual;
}

/// Seeded choices, so that a failure can be repeated.
class Dice {
public:
    int Below(int limit) { return _random.Next(0, limit); }
    bool OneIn(int odds) { return Below(odds) == 0; }

    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Below(static_cast<int>(choices.size()))];
    }

private:
    Base::Random _random{2026};
};

}  // namespace Tessaril::Testing
