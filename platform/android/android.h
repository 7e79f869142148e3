#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/app/service.h"

namespace Tessaril::Platform {

/// An object of the Android side, released with its last handle. Only the bridge knows what it points at.
using AndroidObject = std::shared_ptr<void>;

using AndroidArguments = std::vector<std::variant<AndroidObject, std::string, std::int32_t>>;

/// A failure on the Android side.
struct AndroidError : std::runtime_error {
    AndroidError(std::string typeName, const std::string& message)
        : std::runtime_error(message), TypeName(std::move(typeName)) {}

    std::string TypeName;
};

/// The way into the app's Android classes, in force for as long as one lives. A desktop has none. The classes answer on
/// the main thread, through `Scene::SendMessage`.
class AndroidBridge : public Service<AndroidBridge> {
public:
    virtual ~AndroidBridge() = default;

    virtual AndroidObject CurrentActivity() = 0;
    virtual void CallStatic(std::string_view className, std::string_view method, const AndroidArguments& arguments) = 0;
};

/// Both may raise `AndroidError`.
namespace Android {

/// Null when there is none, as on a desktop.
AndroidObject CurrentActivity();

void CallStatic(std::string_view className, std::string_view method, const AndroidArguments& arguments);

}  // namespace Android
}  // namespace Tessaril::Platform
