#pragma once

#include "base/fwd.h"

namespace Tessaril::StandIn {
using namespace Shared;
}
