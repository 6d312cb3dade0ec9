#pragma once
// The engine's error kinds that the standard library has no exact match for. Argument errors
// stay std::invalid_argument and std::out_of_range; these add the format error of a text that
// cannot be read and the error of an operation that the object's state does not allow.
#include <stdexcept>
#include <string>

namespace platform {

class FormatException : public std::runtime_error {
public:
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

// The text of an out-of-range error that names its parameter and the value it was given.
inline std::string argumentOutOfRangeMessage(const std::string& message, const std::string& parameter,
                                             const std::string& value) {
    return message + " (Parameter '" + parameter + "')\nActual value was " + value + ".";
}

}  // namespace platform
