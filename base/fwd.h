#pragma once

// Each layer sees the names of the layers under it unqualified. A field named like its type needs the qualified
// type: `Base::Color Color;`.

namespace Tessaril::Base {}

namespace Tessaril::Shared {
using namespace Base;
}

namespace Tessaril::Platform {
using namespace Base;
}

namespace Tessaril::Client {
using namespace Shared;
using namespace Platform;
}  // namespace Tessaril::Client
