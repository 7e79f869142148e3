#pragma once

#include <stdexcept>
#include <string>

#include "base/fwd.h"

namespace Tessaril::Base {

/// A caller passed a value that the operation cannot take.
struct ArgumentError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// A number outside its legal range; the message names the argument.
struct ArgumentOutOfRangeError : ArgumentError {
    explicit ArgumentOutOfRangeError(const std::string& argument, const std::string& detail = "Valor fora da faixa.")
        : ArgumentError(detail + " (" + argument + ")"), Argument(argument) {}

    std::string Argument;
};

/// The call is not allowed in the object's present state.
struct InvalidOperationError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A file or a message is not in the format it should have.
struct InvalidDataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The disk or the network failed.
struct IoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Tessaril::Base
