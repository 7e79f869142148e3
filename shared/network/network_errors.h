#pragma once

#include "base/errors.h"

namespace Tessaril::Shared {

struct EndOfStreamError : IoError {
    EndOfStreamError() : IoError("Conexão encerrada no meio de um pacote.") {}
};

struct TimeoutError : IoError {
    using IoError::IoError;
};

/// The connection was closed on this side before the operation could finish.
struct OperationCanceledError : std::runtime_error {
    OperationCanceledError() : std::runtime_error("A operação foi cancelada.") {}
};

}  // namespace Tessaril::Shared
