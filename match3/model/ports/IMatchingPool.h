#pragma once
// The matching pool of the match rules as the gameplay uses it: an open ticket holds the board
// out of its matching-stable state until it is dropped. The rules put their pool into the
// field's context as the IMatchingPool argument.
#include <memory>
#include <string>

namespace ombrix::gameplay::match3 {

class IMatchingPool {
public:
    virtual ~IMatchingPool() = default;
    // Opens a ticket under the source's name; dropping the ticket closes it.
    virtual std::shared_ptr<void> Use(const std::string& source) = 0;
    virtual std::string GetDebugLog() = 0;
};

}  // namespace ombrix::gameplay::match3
