#pragma once
// A service that bounds its own start-up work by a time-out in seconds.
namespace ombrix::utilities::common {

class IHasTimeout {
public:
    virtual ~IHasTimeout() = default;
    virtual double timeout() const = 0;
};

}  // namespace ombrix::utilities::common
