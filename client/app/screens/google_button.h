#pragma once

#include "base/geometry.h"

namespace Tessaril::Client {

/// The white "Sign in with Google" button, with its mark. True when pressed.
bool DrawGoogleButton(Rect rect);

}  // namespace Tessaril::Client
