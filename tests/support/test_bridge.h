/*
 * Stands in for the Android side of the platform layer: static calls go in order into a list a
 * test can read back, or fail with an error the test has chosen.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/android.h"

namespace Tessaril::Testing {

/// An Android side that records what it is asked.
class TestBridge : public Platform::AndroidBridge {
public:
    struct Call {
        std::string Class;
        std::string Method;
        Platform::AndroidArguments Arguments;

        bool operator==(const Call&) const = default;
    };

    Platform::AndroidObject Activity = std::make_shared<int>();
    /// When set, every call raises it.
    std::optional<Platform::AndroidError> Failure;
    std::vector<Call> Calls;

    Platform::AndroidObject CurrentActivity() override { return Activity; }

    void CallStatic(std::string_view className, std::string_view method,
                    const Platform::AndroidArguments& arguments) override {
        // Raised before anything is recorded, so a call that fails leaves no entry in `Calls`.
        if (Failure) throw *Failure;
        Calls.push_back({std::string(className), std::string(method), arguments});
    }
};

}  // namespace Tessaril::Testing
