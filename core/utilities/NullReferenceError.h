#pragma once
// Raised where the board reads a value that stands for "none" (a null coordinate, a null area):
// the caller made a mistake, as with a null reference.
#include <stdexcept>

namespace brintel {

class NullReferenceError : public std::logic_error {
public:
    NullReferenceError() : std::logic_error("Object reference not set to an instance of an object.") {}
};

}  // namespace brintel
