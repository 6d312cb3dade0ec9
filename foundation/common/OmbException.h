#pragma once
// The game's own failure type, wrapping the failure that caused it when there is one.
#include <exception>
#include <stdexcept>
#include <string>

namespace ombrix::utilities::common {

class OmbException : public std::runtime_error {
public:
    OmbException() : std::runtime_error("Exception of type 'OmbException' was thrown.") {}
    explicit OmbException(const std::string& message) : std::runtime_error(message) {}
    OmbException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    const std::exception_ptr& innerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace ombrix::utilities::common
