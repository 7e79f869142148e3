/*
 * Passes calls on to the bridge in force. Without one, asking for the activity gives null, while a
 * static call throws.
 */
#include "platform/android/android.h"

namespace Tessaril::Platform::Android {

AndroidObject CurrentActivity() {
    return AndroidBridge::Exists() ? AndroidBridge::Current().CurrentActivity() : nullptr;
}

void CallStatic(std::string_view className, std::string_view method, const AndroidArguments& arguments) {
    if (!AndroidBridge::Exists()) throw AndroidError("NotSupported", "Este aparelho não é Android.");
    AndroidBridge::Current().CallStatic(className, method, arguments);
}

}  // namespace Tessaril::Platform::Android
