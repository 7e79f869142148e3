/*
 * A body's "error" is used only when it is a string or null; otherwise the network key stands in.
 */
#include "client/services/api_result.h"

namespace Tessaril::Client {

std::string ApiResult::ErrorKey() const {
    if (Status != 0 && Body.IsObject()) {
        const Json error = Body["error"];
        if (error.Exists() && (error.IsString() || error.IsNull())) return error.String();
    }
    return std::string(NetworkErrorKey);
}

}  // namespace Tessaril::Client
